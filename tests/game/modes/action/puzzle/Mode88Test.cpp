/*
 * Plays the falling-blocks game through taps, flicks and drags, and checks its rows, its levels,
 * its kept game and its continues. A test writes cells, the falling piece and the score into the
 * settings, opens the game and taps once to start it; from there the piece moves as frames are
 * stepped. A piece that fills a row starts a pause before the row goes, and several tests act
 * within that pause, so the order and length of their steps matter.
 */
#include "game/modes/action/puzzle/Mode88.h"

#include "engine/io/Settings.h"
#include "game/data/KeptScore.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/framework/Relive.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

#include <gmock/gmock.h>

namespace nivaro {
namespace {

using Cell = FallingBlocks::Cell;
constexpr int fallingGame = 20004;
constexpr int standingBar = 3;

struct Mode88Test : MixTest {
    /// Keeps a game with these cells filled, and a standing bar falling in column 0.
    static void keep(const std::vector<Cell>& filled, int score) {
        for (const Cell cell : filled) {
            // The cell key is joined to a suffix, as in 0piece0mode88_Isfull. Only the listed
            // cells are written; the others keep what the settings already hold.
            settings().setBool(FallingBlocks::cellKey(cell) + "mode88_Isfull", true);
            settings().setString(FallingBlocks::cellKey(cell) + "mode88_Color", "120|120|120");
        }
        settings().setBool("CurMove_88MonsterExist", true);
        settings().setInt("CurMove_88MonsterType", standingBar);
        // Column and row, joined by a bar. A test that needs another place overwrites this key
        // after calling keep.
        settings().setString("CurMove_88MonsterPosition", "0|10");
        settings().setInt("mode_88_cur_score", score);
    }

    /// The bottom row full but for column 0.
    static std::vector<Cell> bottomRowBut0() {
        std::vector<Cell> cells;
        for (int x = 1; x < FallingBlocks::columns; ++x)
            cells.push_back({x, 0});
        return cells;
    }

    Mode88& openAndStart(int subMode = 1) {
        auto& game = openGame<Mode88>(fallingGame, subMode);
        // The starting tap has to wait until the game takes touches.
        stepUntil([&] { return game.isTouchEnabled(); });
        tap({320, 500});
        step(3);
        return game;
    }

    void flickDown() {
        // No frame passes between the touch and the lift, which makes these 160 points a flick and
        // not a slow drag.
        fingerDown({320, 600});
        fingerMove({320, 440});
        fingerUp({320, 440});
        step(2);
    }

    /// Quickly, well within the pause before full rows go.
    void answer(const std::string& button, const std::string& reply) {
        tapPicture(button);
        stepSeconds(0.2);
        tapText(reply);
        stepSeconds(0.1);
    }
};

TEST_F(Mode88Test, AGameLeftWhileItsRowsWaitIsKeptWithThemRemovedAndScoredAndResumesInAnySubMode) {
    bootOnce();
    keep(bottomRowBut0(), 0);
    auto& game = openAndStart();
    flickDown();
    // The bar has landed in column 0 and closed the bottom row, which is still waiting to go.
    ASSERT_TRUE(game.isRemovingRows());
    answer(BackButton::roundPicture, "YES");
    EXPECT_TRUE(settings().getBool("0piece0mode88_Isfull")) << "the bar came down a row";
    EXPECT_FALSE(settings().getBool("1piece0mode88_Isfull")) << "the full row went";
    // The standing bar filled rows 0 to 3; with the bottom row gone its top is at row 2, so row 3
    // is empty.
    EXPECT_FALSE(settings().getBool("0piece3mode88_Isfull"));
    EXPECT_EQ(settings().getInt("mode_88_cur_score"), 45);
    EXPECT_EQ(settings().getInt("mode_88_cur_goal"), 4);
    EXPECT_FALSE(settings().getBool("CurMove_88MonsterExist"));

    auto& resumed = openAndStart(2);
    EXPECT_EQ(resumed.score, 45);
    EXPECT_TRUE(resumed.rules().at({0, 2}).filled);
    EXPECT_FALSE(resumed.rules().at({5, 0}).filled);
    EXPECT_TRUE(resumed.rules().takesMoves()) << "a new piece from the queue";
    EXPECT_EQ(resumed.rules().piece().anchor.y, 19);
}

TEST_F(Mode88Test, AKeptLevelOrGoalOutOfRangeOpensAtTheNearestThatTheGameShows) {
    bootOnce();
    struct Case {
        int level;
        int goal;
        /// As the label shows them.
        const char* shownLevel;
        const char* shownGoal;
    };
    const Case cases[] = {
        {-430'000'000, 5, "1", "5"},
        {-5, 5, "1", "5"},
        {0, 5, "1", "5"},
        {10, 5, "10", "5"},
        {FallingBlocks::topLevel, 5, "MAX", "MAX"},
        {12, 5, "MAX", "MAX"},
        {INT_MAX, 5, "MAX", "MAX"},
        {INT_MIN, 5, "1", "5"},
        {3, INT_MAX, "3", "55"},
        // A goal at or below nothing is one met: the next level begins with its own.
        {3, INT_MIN, "4", "20"},
        {3, -5, "4", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.goal);
        keep({}, 300);
        // The helper writes neither level nor goal, so both are set for each case before the game
        // opens.
        settings().setInt("mode_88_cur_Level", c.level);
        settings().setInt("mode_88_cur_goal", c.goal);
        auto& game = openAndStart();
        EXPECT_GE(game.rules().level, 1);
        EXPECT_LE(game.rules().level, FallingBlocks::topLevel);
        EXPECT_THAT(texts(), testing::AllOf(testing::Contains(c.shownLevel), testing::Contains(c.shownGoal)));
        // A negative value taken over as it is would show up as a label with a minus sign.
        EXPECT_THAT(texts(), testing::Each(testing::Not(testing::StartsWith("-"))));
        if (game.rules().isTopLevel()) {
            EXPECT_EQ(game.rules().fallThreshold, 0) << "the top level's speed";
        }
    }
}

TEST_F(Mode88Test, AKeptScoreOutOfRangeGoesOnFromTheNearestThatTheGameCounts) {
    bootOnce();
    keep(bottomRowBut0(), INT_MAX);
    auto& game = openAndStart();
    EXPECT_EQ(game.rules().score, highestKeptScore);
    flickDown();
    stepUntil([&] { return !game.rules().isRemoving(); });
    // The bound is for the score read back; the row's 45 points still count above it.
    EXPECT_EQ(game.rules().score, highestKeptScore + 45);

    keep(bottomRowBut0(), -5);
    settings().setInt("mode_88_cur_Level", 4);
    auto& fresh = openAndStart();
    EXPECT_EQ(fresh.rules().score, 0);
    // The kept level 4 is dropped along with a score below zero.
    EXPECT_EQ(fresh.rules().level, 1) << "a game begun afresh";
}

TEST_F(Mode88Test, AResetWhileRowsWaitStartsAfreshAndNoGoesOn) {
    bootOnce();
    keep(bottomRowBut0(), 300);
    auto& game = openAndStart();
    answer("Icon_reset.png", "NO");
    // Copied, since the piece moves on while time is stepped.
    const Cell before = game.rules().piece().anchor;
    stepSeconds(1);
    EXPECT_LT(game.rules().piece().anchor.y, before.y) << "the piece falls again";

    flickDown();
    ASSERT_TRUE(game.isRemovingRows());
    answer("Icon_reset.png", "YES");
    // Outlasts the pause, so a removal still pending from the old game would show in the score or
    // the goal.
    stepSeconds(2);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.rules().level, 1);
    EXPECT_EQ(game.rules().goal, 5);
    for (int x = 0; x < FallingBlocks::columns; ++x)
        EXPECT_EQ(game.rules().height(x), 0) << x;
    EXPECT_TRUE(game.rules().takesMoves());
    EXPECT_EQ(settings().getInt("mode_88_cur_score"), 0);
}

TEST_F(Mode88Test, EachContinueChargesItsOwnDiamondsAndTheThirdLossEndsTheGame) {
    bootOnce();
    // The middle columns stand one row short of the top, so that every new piece ends the game.
    std::vector<Cell> tower;
    for (int x = 3; x <= 6; ++x)
        for (int y = 0; y < 19; ++y)
            tower.push_back({x, y});
    keep(tower, 10);
    // Replaces the place that keep wrote: the bar now starts in the top row, right over the tower.
    settings().setString("CurMove_88MonsterPosition", "4|19");
    ModeBaseData::GetInstance().setCurCoinNum(2500);
    scriptedHost().setVideoReady(true);
    auto& game = openAndStart();
    // The screen is passed with a video and not with diamonds, so the balance shows just the
    // continue's own charge: 1000 first, which leaves 1500, and then 1500.
    for (const int left : {1500, 0}) {
        ASSERT_TRUE(continueIsOffered(60));
        stepSeconds(0.5);
        tapName("video");
        scriptedHost().endVideo(true);
        stepUntil([] { return !find<Relive>(); }, 3);
        EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), left);
        stepSeconds(0.3);
        EXPECT_LE(game.rules().height(4), 16) << "the top four rows went";
    }
    stepUntil([&] { return !game.isUnderWay(); }, 60);
    stepSeconds(0.2);
    EXPECT_EQ(find<Relive>(), nullptr);
    EXPECT_THAT(texts(), testing::Contains("GAME OVER!"));
    const gameOverParam& result = awaitResult();
    // The division drops the remainder: 125 ticks would give 10 diamonds.
    EXPECT_EQ(result.diamonds, game.playTicks / 12);
    EXPECT_FALSE(settings().getBool("4piece0mode88_Isfull")) << "a finished game is not kept";
}

TEST_F(Mode88Test, ATapTurnsADragMovesAColumnEach45PointsAndASlowDragDownHurries) {
    bootOnce();
    keep({}, 0);
    settings().setString("CurMove_88MonsterPosition", "4|15");
    auto& game = openAndStart();
    const auto& piece = game.rules().piece();
    tap({320, 500});
    step(2);
    EXPECT_EQ(piece.type, 2) << "the standing bar lies down";
    const int column = piece.anchor.x;
    fingerDown({300, 500});
    // The finger ends 100 points from where it went down. 45 goes into 100 twice, so the piece
    // moves two columns and 10 points are left over.
    for (const float x : {330.0f, 350.0f, 380.0f, 400.0f}) {
        fingerMove({x, 500});
        step();
    }
    fingerUp({400, 500});
    step();
    EXPECT_EQ(piece.anchor.x, column + 2) << "100 points, two columns";
    EXPECT_EQ(piece.type, 2) << "a drag does not turn";

    // Held a little, then drawn slowly down: a row every four frames until the finger lifts.
    fingerDown({400, 700});
    step(22);
    fingerMove({400, 630});
    step();
    const int row = piece.anchor.y;
    // 16 frames at a row every four are 4 rows.
    step(16);
    EXPECT_EQ(piece.anchor.y, row - 4);
    fingerUp({400, 630});
    step(16);
    // After the 4 hurried rows, these 16 frames may add one more at most.
    EXPECT_GE(piece.anchor.y, row - 5) << "at its own pace again";
}

} // namespace
} // namespace nivaro
