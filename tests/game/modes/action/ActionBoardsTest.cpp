/*
 * Plays the boards that action games are built on, and checks their physics, scoring and continues
 * frame by frame. MixTest's bot plays a board up to a wanted score or loses it on purpose, and the
 * tests then read the board's own state. Two pure rules, how a brick fits the tower and which hop
 * a swipe means, are checked by tables without opening a game. Many expected values are per frame,
 * at 60 frames a second, so the number of steps between two readings matters.
 */
#include "game/modes/action/boards/BrickTowerMode.h"
#include "game/modes/action/boards/PillarFlightMode.h"
#include "game/modes/action/boards/PlatformJumpMode.h"
#include "game/modes/action/boards/RoadCrossingMode.h"
#include "game/modes/action/boards/SquareLane.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/mix/MixBase.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using ActionBoardsTest = MixTest;

constexpr Vec2 thumb{100, 100};

// A continue on each board

/// A board in a game of its own that may be continued, as the games that will stand on it can be.
template <class Board, bool startsAtOnce = false>
class Continued final : public MixBase<Board> {
public:
    // Grants the continues that the board itself is not given here.
    Continued() { this->relivesLeft = ModeBase::relivesPerGame; }

private:
    // The board must be built before it can be started. The flag is for the road, which is started
    // here and not left to wait for a first touch.
    void buildBoard() override {
        Board::buildBoard();
        if (startsAtOnce)
            this->start();
    }
};

TEST_F(ActionBoardsTest, EachBoardIsContinuedTwiceAndWaitsForATouchBeforeItPlaysOn) {
    struct Row {
        const char* name;
        ModeBase::Maker make;
        /// The mix whose pictures and result it borrows.
        int mix;
    };
    const Row boards[] = {
        {"pillars", makeMode<Continued<PillarFlightMode>>, 4},
        {"platforms", makeMode<Continued<PlatformJumpMode>>, 7},
        {"tower", makeMode<Continued<BrickTowerMode>>, 8},
        {"road", makeMode<Continued<RoadCrossingMode, true>>, 10},
    };
    bootOnce();
    for (const Row& board : boards) {
        SCOPED_TRACE(board.name);
        showScene(ModeBase::scene(board.make, board.mix, 1));
        const auto& game = get<ActionMode>();
        playTill(game, [&] { return game.score >= 2; });
        loseRun(game);
        stepUntil([&] { return !game.isUnderWay(); });
        // Levels the device again, because a run can be lost by tilting and that tilt would carry
        // over into the continued one.
        tilt(0, 0, -1);
        ASSERT_TRUE(continueIsOffered());
        takeContinue();
        const int kept = game.score;
        // A second without a touch: the board must still be waiting, yet ready to take one.
        step(60);
        EXPECT_TRUE(game.resumePending);
        EXPECT_FALSE(game.isUnderWay());
        EXPECT_TRUE(game.isTouchEnabled());

        // Counted from the kept score, since a continue does not start again from 0.
        playTill(game, [&] { return game.score >= kept + 2; });
        EXPECT_FALSE(game.reliveOffered) << "lost again while the bot played well";
        loseRun(game);
        stepUntil([&] { return !game.isUnderWay(); });
        tilt(0, 0, -1);
        ASSERT_TRUE(continueIsOffered());
        // Already 0 while the second offer is showing. The offer is then left untaken, and the
        // result must bear the score of the lost run.
        EXPECT_EQ(game.relivesLeft, 0);
        EXPECT_EQ(awaitResult().score, game.score);
    }
}

// The pillars

TEST_F(ActionBoardsTest, AFlapLiftsTheBallAndThePairScoresOnceAsItsMiddlePasses) {
    auto& game = openMix<PillarFlightMode>(4);
    // No pillars come before the first tap, however long the player waits.
    stepSeconds(3);
    EXPECT_TRUE(game.pairs().empty());
    const float start = game.ball().y();
    tap(thumb);
    stepUntil([&] { return game.flight().isFalling; });
    // The flap peaks 106 points up, but the wait ends on the first falling frame, which is already
    // 1.7 below the peak.
    EXPECT_NEAR(game.ball().y(), start + 106 - 1.7f, 1);

    ASSERT_EQ(game.pairs().size(), 1u);
    const PillarPair& first = *game.pairs().front();
    playTill(game, [&] { return game.score > 0; });
    // The point falls on the frame in which the middle passes the ball, so the two can be up to
    // one frame's scroll apart.
    EXPECT_NEAR(first.opening().centre().x, game.ball().x(), game.scrollSpeed());
    EXPECT_EQ(first.children().front()->color(), Color(150, 150, 150));
    playTill(game, [&] { return game.score == 9; });
    EXPECT_EQ(heard("sfx_point.mp3"), 9);
    // Nine pairs have been passed by now, so the old ones must have been taken away.
    EXPECT_LE(game.pairs().size(), 4u);
}

TEST_F(ActionBoardsTest, APillarShakesTheGameButTheGroundDoesNotAndTheTopHoldsTheBall) {
    for (const bool climbs : {true, false}) {
        auto& game = openMix<PillarFlightMode>(4);
        tap(thumb);
        float highest = 0;
        while (game.isUnderWay()) {
            // Tapping without pause carries the ball to the top edge and then into a pillar; after
            // the single tap alone it drops to the ground.
            climbs ? tap(thumb) : step();
            highest = std::max(highest, game.ball().y());
        }
        // An exact comparison: the ball is held at the window's height and does not overshoot it.
        EXPECT_EQ(highest == windowSize().height, climbs);
        step(2);
        EXPECT_EQ(game.y() != 0, climbs);
        EXPECT_EQ(awaitResult().score, 0);
        EXPECT_NEAR(game.ball().y(), 215, 1);
    }
}

// The platforms

TEST_F(ActionBoardsTest, TheBallBouncesByItselfAndTiltingCarriesItRoundTheWindow) {
    auto& game = openMix<PlatformJumpMode>(7);
    // stepUntil() returns the frames it took, here about one second.
    EXPECT_NEAR(stepUntil([&] { return game.score == 1; }), 60, 2);
    stepUntil([&] { return game.flight().isFalling; });
    const int passed = game.score;
    EXPECT_EQ(passed, 6);
    EXPECT_EQ(game.ball().x(), 320);

    tilt(-0.5f, 0, -0.8f);
    step(10);
    const float x = game.ball().x();
    step();
    EXPECT_NEAR(game.ball().x(), x - 15, 0.1f);
    EXPECT_LT(findPicture("ball_eye.png")->worldBox().centre().x, game.ball().x());
    // The ball moves left by 15 points a frame, so it can get beyond 600 only by leaving on the
    // left and coming in again on the right.
    stepUntil([&] { return game.ball().x() > 600; }, 0.3);
}

TEST_F(ActionBoardsTest, EachBoostThrowsTheBallAndAFlightLastsThreeSeconds) {
    std::map<std::string, float> launches;
    const auto isFlying = [](const PlatformJumpMode& game) { return game.flight().damping == 1; };
    // One run may not meet all four kinds of launch, so up to ten are played, until each has been
    // recorded.
    for (int run = 0; run < 10 && launches.size() < 4; ++run) {
        auto& game = openMix<PlatformJumpMode>(7);
        while (game.score < 200 && (game.isUnderWay() || !game.gameStarted)) {
            // Events are cleared before each single frame, so a sound that is heard belongs to
            // this frame and the rise speed read beside it is that launch's.
            forgetEvents();
            play(game, 1);
            for (const char* sound : {"jumpSmall.mp3", "jumpBig.mp3", "swing.mp3", "rocket.mp3"})
                if (heard(sound))
                    launches[sound] = game.flight().riseSpeed;
            if (isFlying(game)) {
                EXPECT_NEAR(stepUntil([&] { return !isFlying(game); }), 180, 1);
            }
            ASSERT_EQ(game.platforms().size(), 15u);
            for (const int kind : {1, 2, 3})
                ASSERT_LE(std::ranges::count(game.platforms(), kind, &Platform::kind), 1);
        }
    }
    const std::map<std::string, float> speeds{
        {"jumpSmall.mp3", 60}, {"jumpBig.mp3", 160}, {"swing.mp3", 30}, {"rocket.mp3", 42}};
    EXPECT_EQ(launches, speeds);
}

// The tower

TEST(BrickFitTest, TenPointsOffIsPerfectAndFiveOfOverlapIsAMiss) {
    using enum BrickFit::Kind;
    // Each row gives the brick's left edge, then the kept and the lost piece as left edge and
    // width, over a tower brick from 200 to 300. At 189 the brick spans 189 to 289: 89 points from
    // 200 on are kept and the 11 before them fall. At 294 an overlap of 6 is still a cut; at 295
    // only 5 remain, which is a miss. A perfect brick snaps to 200.
    const std::vector<std::pair<float, BrickFit>> cases{
        {190, {perfect, {200, 100}, {}}},   {210, {perfect, {200, 100}, {}}},  {189, {cut, {200, 89}, {189, 11}}},
        {211, {cut, {211, 89}, {300, 11}}}, {106, {cut, {200, 6}, {106, 94}}}, {294, {cut, {294, 6}, {300, 94}}},
        {105, {miss, {}, {105, 100}}},      {295, {miss, {}, {295, 100}}},     {0, {miss, {}, {0, 100}}},
    };
    for (const auto& [x, expected] : cases) {
        const BrickFit fit = fitBrick(x, 200, 100);
        EXPECT_TRUE(fit.kind == expected.kind && fit.kept == expected.kept && fit.lost == expected.lost) << x;
    }
}

TEST_F(ActionBoardsTest, ACutNarrowsAndQuickensTheBricksAndTheViewFollowsTheTower) {
    auto& game = openMix<BrickTowerMode>(8);
    // Measures by stepping one frame, so each call also moves the game on.
    const auto speed = [&] {
        const float x = game.movingBrick()->x();
        step();
        return std::abs(game.movingBrick()->x() - x);
    };
    EXPECT_EQ(game.movingBrick()->y(), 293);
    playTill(game, [&] { return game.score > 0; });
    // A perfect brick earns two points and keeps the full width of 340; the cut below earns one.
    EXPECT_EQ(game.score, 2);
    EXPECT_GT(findText("PERFECT!")->opacity(), 200);
    EXPECT_EQ(game.topBrick().boundingBox(), Rect(150, 293, 340, 62));
    EXPECT_EQ(speed(), 4);

    // Read just before the tap, while the brick is still off the tower's left edge at 150. What
    // sticks out is what the cut takes from the width.
    const float overhang = std::abs(game.movingBrick()->x() - 150);
    tap(thumb);
    EXPECT_EQ(game.score, 3);
    EXPECT_EQ(game.movingBrick()->width(), 340 - overhang);
    EXPECT_EQ(speed(), 4.5f);

    playTill(game, [&] { return game.score >= 30; });
    stepSeconds(0.5);
    // Rows are 67 points apart. However tall the tower grows, the view sinks with it, so that its
    // top rests six rows above the first brick, at 293 + 402 = 695.
    EXPECT_NEAR(game.topBrick().worldBox().y, 293 + 6 * 67, 0.1f);
}

// The squares

class SquaresTest : public MixTest {
protected:
    /// Opens the game and waits until the squares are that far apart.
    const ModeBase& approach(float distance) {
        const ModeBase& game = openMix(9);
        lane = &get<SquareLane>();
        // The big square may stand on either side, so its side is found by its width.
        big = lane->square(SquareLane::left).width() == SquareLane::bigSize ? SquareLane::left : SquareLane::right;
        stepUntil([&] { return lane->square(SquareLane::right).x() - lane->square(SquareLane::left).x() <= distance; });
        return game;
    }
    // Ten points to either side of the middle at 320.
    static Vec2 halfOf(bool isLeft) { return {isLeft ? 310 : 330, 900}; }

    const SquareLane* lane = nullptr;
    SquareLane::Side big = SquareLane::left;
};

TEST_F(SquaresTest, TheBigSquareClearsTheStoneAndLandsOnTheGroundWhateverIsTappedMeanwhile) {
    const ModeBase& game = approach(280);
    const Node& square = lane->square(big);
    float highest = 0;
    for (int frame = 0; frame < 36; frame += 2) {
        // A tap takes two frames, as the step does. The first tap starts the jump, the twelve
        // after it fall within the flight and must change nothing, and the last ten frames are for
        // the landing.
        frame < 26 ? tap(halfOf(big == SquareLane::left)) : step(2);
        highest = std::max(highest, square.y());
    }
    EXPECT_NEAR(highest, 150, 2);
    // One and a half turns, in opposite directions for the two sides.
    EXPECT_NEAR(square.rotation(), big == SquareLane::left ? 540 : -540, 0.01f);
    EXPECT_NEAR(square.boundingBox().y, 0, 0.01f);
    EXPECT_EQ(game.score, 1);
    EXPECT_FALSE(heard("break2.mp3"));
}

TEST_F(SquaresTest, TheStoneNeverClearsTheBigSquare) {
    // Twelve distances from 100 to 474, so that the small square is sent up early and late. The
    // tap is on its half, away from the big one.
    for (float distance = 100; distance < 500; distance += 34) {
        forgetEvents();
        approach(distance);
        tap(halfOf(big != SquareLane::left));
        EXPECT_EQ(awaitResult(2).score, 0) << distance;
        EXPECT_EQ(heard("break2.mp3"), 1);
    }
}

// The road

TEST(HopTest, OnlyAClearLastMoveIsASwipe) {
    // Three points sideways are too short and hop forward, while four are a hop to the side. Six
    // down beats five across and hops back, but five down is too short, and the tie of nine and
    // nine goes forward.
    const std::vector<std::pair<Vec2, Hop>> cases{
        {{0, 0}, Hop::forward}, {{3, 0}, Hop::forward}, {{0, -5}, Hop::forward}, {{9, 30}, Hop::forward},
        {{-4, 3}, Hop::left},   {{4, -3}, Hop::right},  {{5, -6}, Hop::back},    {{9, -9}, Hop::forward},
    };
    for (const auto& [move, hop] : cases)
        EXPECT_EQ(hopFor(move), hop) << move.x << ", " << move.y;
}

TEST_F(ActionBoardsTest, ThreeHopsBackAreAllowedUntilThreeForwardMakeUpForThem) {
    auto& game = openMix<RoadCrossingMode>(10);
    const float height = game.ball().worldBox().y;
    const auto swipe = [&](Vec2 way, int times) {
        for (int i = 0; i < times; ++i) {
            drag({320, 500}, Vec2{320, 500} + way * 100, 4);
            step(10);
        }
        return game.score;
    };
    // The fourth hop back is refused, so the score stops at -3.
    EXPECT_EQ(swipe({0, -1}, 4), -3);
    EXPECT_EQ(swipe({0, 1}, 2), -1);
    // Refused as well: only two of the three hops back have been made up for. After one more hop
    // forward the next one back is allowed.
    EXPECT_EQ(swipe({0, -1}, 1), -1);
    EXPECT_EQ(swipe({0, 1}, 1), 0);
    EXPECT_EQ(swipe({0, -1}, 1), -1);
    EXPECT_NEAR(game.ball().worldBox().y, height, 0.1f);

    swipe({-1, 0}, 5);
    // Hops to the side end at 80 and 560, 240 points from the middle; further ones change neither
    // the place nor the score.
    EXPECT_NEAR(game.ball().x(), 80, 0.1f);
    EXPECT_EQ(swipe({1, 0}, 8), -1);
    EXPECT_NEAR(game.ball().x(), 560, 0.1f);
}

TEST_F(ActionBoardsTest, CarsComeRoundAgainAndPassABallInTheNextLane) {
    auto& game = openMix<RoadCrossingMode>(10);
    const RoadCar& car = *game.cars().front();
    // Up to the grass beside the first road.
    while (game.ball().boundingBox().centre().y + RoadCrossingMode::laneHeight < car.y() - 1) {
        tap(thumb);
        // Lets the hop land before the loop reads the ball's place again.
        step(12);
    }
    for (int lap = 0; lap < 2; ++lap) {
        stepUntil([&] { return std::abs(car.x() - 320) < 10; });
        // More than 400 points from the middle the car is out of sight, so the second lap can
        // begin only if it comes round again.
        stepUntil([&] { return std::abs(car.x() - 320) > 400; });
    }
    EXPECT_TRUE(game.isUnderWay());

    // A finger that is down when the car strikes does not hop when it lifts.
    tap(thumb);
    // A hop is made when the finger lifts, so this one is held over the crash and must not add to
    // the score afterwards.
    fingerDown(thumb);
    stepUntil([&] { return !game.isUnderWay(); });
    const int score = game.score;
    fingerUp(thumb);
    EXPECT_EQ(awaitResult().score, score);
}

} // namespace
} // namespace nivaro
