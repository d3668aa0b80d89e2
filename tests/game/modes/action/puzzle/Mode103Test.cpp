/*
 * Plays the path-drawing boards of Mode103 as a player would, with touches and stepped frames, and
 * checks the clock, the levels, the kept progress and the price of a continue. The fixture draws a
 * solution that comes from the board's own solver but holds one path back, so that a test chooses
 * the moment of the win. Kept values go into the settings before a board opens. Times are stepped
 * at sixty frames a second and compared with a bar that counts in percent.
 */
#include "game/modes/action/puzzle/Mode103.h"

#include "engine/draw/Progress.h"
#include "engine/io/Settings.h"
#include "game/data/GameIds.h"
#include "game/data/KeptScore.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Cell = FlowBoard::Cell;
using Cells = std::vector<Cell>;

constexpr int pipes = 20006;
constexpr int pipesUnlisted = 300006;
constexpr Color barBlue{21, 158, 219};
/// From the win to the slide.
constexpr double winPause = 0.5;

// The cases fit a window that starts at 30 * (level / 6) + 1: level 35 gives 35 / 6 = 5 and so
// 151. At levels 36 and 90 it is 160 to 199, which overlaps the one before.
TEST(FlowLevelsTest, SixLevelsShareAWindowOfIdsThatMovesUpUntilTheLastBoards) {
    struct Case {
        int level;
        std::pair<int, int> window;
    };
    const Case cases[] = {{1, {1, 29}},     {5, {1, 29}},     {6, {31, 59}},   {12, {61, 89}},
                          {35, {151, 179}}, {36, {160, 199}}, {90, {160, 199}}};
    for (const Case& c : cases) {
        EXPECT_EQ(FlowLevels::window(c.level), c.window) << c.level;
        const std::vector<int> batch = FlowLevels::drawBatch(c.level);
        EXPECT_EQ(std::set(batch.begin(), batch.end()).size(), 6u) << "six different ids";
        EXPECT_TRUE(std::ranges::all_of(batch, [&](int id) { return id >= c.window.first && id <= c.window.second; }));
    }
    EXPECT_EQ(FlowLevels::randomWindow(19), std::pair(1, 20));
    EXPECT_EQ(FlowLevels::randomWindow(20), std::pair(1, 39));
}

class Pipes : public MixTest {
protected:
    // The tap also starts the clock, so a test that needs an untouched bar calls openBoard itself.
    Mode103& open(int game = pipes, int subMode = 1) {
        auto& mode = openBoard<Mode103>(game, subMode);
        // The help lines stand over the board until the first touch.
        tap({320, 60});
        return mode;
    }

    /// One cell a frame, from the first ball to its partner.
    void drawPath(const Mode103& game, const Cells& cells) {
        // The first cell takes the finger down, so the moves begin at index 1. The path must not
        // be empty, as its front and back are read.
        fingerDown(game.cellCentre(cells.front()));
        step();
        for (std::size_t i = 1; i < cells.size(); ++i) {
            fingerMove(game.cellCentre(cells[i]));
            step();
        }
        fingerUp(game.cellCentre(cells.back()));
        step();
    }

    /// Draws every path of a way through the board but the shortest, which it answers.
    Cells solveAllButOne(const Mode103& game) {
        // The solver gives each colour its path. The strict comparison keeps the first of equally
        // short paths, and holding back the shortest makes the closing stroke as quick as the plan
        // allows.
        const auto plan = game.board().solve();
        EXPECT_TRUE(plan);
        auto last = plan->begin();
        for (auto path = plan->begin(); path != plan->end(); ++path)
            if (path->second.size() < last->second.size())
                last = path;
        for (const auto& [colour, cells] : *plan)
            if (colour != last->first)
                drawPath(game, cells);
        return last->second;
    }

    // The time left is a percentage of the limit in seconds: 50 left of a limit of 20 is 10
    // seconds.
    static float secondsLeft(const Mode103& game) { return game.timeLeft() * game.timeLimit() / 100; }
    static Color barColour() { return findAll<BarProgress>().back()->color(); }
};

TEST_F(Pipes, TheBarDrainsFromTheFirstTouchTurnsRedAtAFifthAndEndsTheRunWhenEmpty) {
    auto& game = openBoard<Mode103>(pipes);
    stepSeconds(2);
    EXPECT_EQ(game.timeLeft(), 100) << "no touch yet";
    EXPECT_EQ(game.timeLimit(), 20) << "a board of five by five";
    // A continue needs some points, so the first board is solved; the second is left to run out.
    playTill(game, [&] { return game.score > 0 && !game.isChanging(); });
    // Of 20 seconds, 15.8 leave 21 percent and 0.7 more leave 17.5, so the two colour checks stand
    // on either side of a fifth.
    stepSeconds(15.8);
    EXPECT_GT(game.timeLeft(), 20);
    EXPECT_EQ(barColour(), barBlue);
    stepSeconds(0.7);
    EXPECT_EQ(barColour(), colors::red);
    stepUntil([] { return findText("TIME OUT!") != nullptr; }, 4);
    EXPECT_TRUE(heard("error_piano.mp3"));

    ASSERT_TRUE(continueIsOffered(3));
    ModeBaseData& player = ModeBaseData::GetInstance();
    player.setCurCoinNum(500);
    takeContinue();
    EXPECT_EQ(player.getCurCoinNum(), 500 - ModeConfig::GetInstance().getdataByID(pipes)->record->continuePrice);
    EXPECT_FALSE(findText("TIME OUT!"));
    stepSeconds(1);
    EXPECT_NEAR(game.timeLeft(), 95, 0.5) << "the bar is full again and drains at once";
    EXPECT_EQ(barColour(), barBlue);
    // With the second above that makes 18 of 20 seconds, so about 10 percent is left, well under
    // the fifth that turned the bar red before.
    stepSeconds(17);
    EXPECT_EQ(barColour(), barBlue) << "it warns once a board";
}

TEST_F(Pipes, TheUnlistedGameContinuesAtTheUsualPrice) {
    ASSERT_EQ(ModeConfig::GetInstance().getdataByID(pipesUnlisted), nullptr) << "the game has no mode record";
    open(pipesUnlisted);
    ASSERT_TRUE(continueIsOffered(25));
    ModeBaseData& player = ModeBaseData::GetInstance();
    player.setCurCoinNum(500);
    takeContinue();
    // With no record of its own, the game is charged the price in the race game's record.
    EXPECT_EQ(player.getCurCoinNum(), 500 - ModeConfig::GetInstance().getdataByID(games::race)->record->continuePrice);
}

TEST_F(Pipes, ABoardSolvedInItsLastMomentIsWonAndTheNextSlidesIn) {
    auto& game = open();
    const int firstId = game.levelId();
    const Cells last = solveAllButOne(game);
    ASSERT_FALSE(game.isChanging());
    // Lands on the first ball, and draws the rest just before the bar runs out.
    fingerDown(game.cellCentre(last.front()));
    // The strokes still to come take a frame for each cell after the first and one for the lift,
    // so a path of 5 cells needs 5 frames. The formula allows 7 / 60 s, and the 0.1 s on top keeps
    // the bar from emptying first.
    const float drawing = static_cast<float>(last.size() + 2) / 60;
    stepUntil([&] { return secondsLeft(game) < drawing + 0.1f; });
    for (std::size_t i = 1; i < last.size(); ++i) {
        fingerMove(game.cellCentre(last[i]));
        step();
    }
    fingerUp(game.cellCentre(last.back()));
    step();
    ASSERT_TRUE(game.isChanging());
    ASSERT_GT(game.timeLeft(), 0);

    // This is longer than the time that was left, so a clock still running would have ended the
    // game by now.
    stepSeconds(1);
    EXPECT_FALSE(findText("TIME OUT!"));
    EXPECT_EQ(game.score, 10) << "the level's own points";
    stepUntil([&] { return !game.isChanging(); });
    EXPECT_EQ(game.level(), 2);
    EXPECT_TRUE(findText("LEVEL:2"));
    EXPECT_TRUE(heard("perfectScore.mp3"));
    EXPECT_NE(game.levelId(), firstId) << "a batch holds six different boards";
    EXPECT_GT(game.timeLeft(), 99) << "a full bar";
    stepSeconds(1);
    EXPECT_LT(game.timeLeft(), 100) << "the clock runs on the new board";
}

TEST_F(Pipes, ASolvedBoardTakesNoTouchWhileItSlidesAway) {
    auto& game = open();
    const Cells last = solveAllButOne(game);
    drawPath(game, last);
    ASSERT_TRUE(game.isChanging());
    // Once the board begins to slide, a tap beside an end ball would draw the path to it anew and win again.
    stepSeconds(winPause);
    // The cell next to the end ball belongs to the finished path. If one of these taps counted,
    // the win would be scored again and the totals below would be higher than one board's.
    for (int tries = 0; tries < 3; ++tries) {
        tap(game.cellCentre(last[last.size() - 2]));
        step(3);
    }
    stepUntil([&] { return !game.isChanging(); });
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(game.level(), 2);
}

TEST_F(Pipes, AKeptLevelOutOfRangeOpensAtTheNearestAndAHighOnePlaysTheLastBoards) {
    constexpr int top = LevelLadder::highestLevel;
    struct Case {
        int stored;
        int level;
    };
    // The cases sit on both bounds, one step past the top and at the ends of the int range, where
    // arithmetic done before the clamp could overflow.
    const Case cases[] = {{-430'000'000, 1},  {-5, 1},        {0, 1},      {1, 1}, {top, top}, {top + 1, top},
                          {430'000'000, top}, {INT_MAX, top}, {INT_MIN, 1}};
    for (const int game : {pipes, pipesUnlisted})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << game << " " << c.stored);
            settings().setInt(Mode103::levelKey, c.stored);
            auto& mode = open(game);
            EXPECT_EQ(mode.level(), c.level);
            EXPECT_TRUE(findText("LEVEL:" + std::to_string(c.level)));
            const auto [first, last] = FlowLevels::window(c.level);
            EXPECT_GE(mode.levelId(), c.level > 1 ? 160 : 1);
            EXPECT_GE(mode.levelId(), first);
            EXPECT_LE(mode.levelId(), last);
        }
}

TEST_F(Pipes, AKeptScoreOutOfRangeGoesOnFromTheNearestThatTheGameCounts) {
    for (const int stored : {INT_MIN, -5}) {
        settings().setInt(Mode103::scoreKey, stored);
        EXPECT_EQ(open().score, 0) << stored;
    }
    settings().setInt(Mode103::scoreKey, INT_MAX);
    auto& game = open();
    EXPECT_EQ(game.score, highestKeptScore);
    drawPath(game, solveAllButOne(game));
    stepUntil([&] { return !game.isChanging(); });
    // The limit applies to the score as it is read back, not to points won afterwards.
    EXPECT_EQ(game.score, highestKeptScore + 10);
}

TEST_F(Pipes, LeavingAsksFirstHoldsTheClockAndForgetsTheLevel) {
    settings().setInt(Mode103::levelKey, 3);
    auto& game = open();
    EXPECT_TRUE(findText("LEVEL:3"));
    stepSeconds(1);
    tapPicture("fuseBallz_BackBt.png");
    const float held = game.timeLeft();
    stepSeconds(2);
    EXPECT_EQ(game.timeLeft(), held);
    tapText("NO");
    stepSeconds(1);
    EXPECT_LT(game.timeLeft(), held);

    // A score that is not zero is put in by hand, so that the zero read below proves that leaving
    // wrote it.
    settings().setInt(Mode103::scoreKey, 40);
    tapPicture("fuseBallz_BackBt.png");
    tapText("YES");
    stepUntil([&] { return screen() == Screen::vipModes; });
    EXPECT_EQ(settings().getInt(Mode103::levelKey), 1);
    EXPECT_EQ(settings().getInt(Mode103::scoreKey), 0);
}

TEST_F(Pipes, TheRandomBoardsShowNeitherBackNorLevelAndAreSmallWhileTheScoreIs) {
    auto& game = open(pipes, 2);
    EXPECT_FALSE(findPicture("fuseBallz_BackBt.png"));
    EXPECT_FALSE(findText("LEVEL:1"));
    EXPECT_LE(game.levelId(), 20);
    // Waiting for the change to end makes sure that the id read next belongs to a board dealt at
    // 20 points or more, whose window ends at 39.
    playTill(game, [&] { return game.score >= 20 && !game.isChanging(); });
    EXPECT_LE(game.levelId(), 39);
}

} // namespace
} // namespace nivaro
