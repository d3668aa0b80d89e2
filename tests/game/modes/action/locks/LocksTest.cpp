/*
 * Checks two lock games in which a tap must fall while a moving marker is over its target: a
 * pointer on a round dial, and a runner on a square track with rounded corners. The first tests
 * check the geometry on its own with worked values. The others play whole boards, mostly through
 * playUntil, which taps when the game's own nextMove offers a point. The level is stored in the
 * settings under one key for each sub mode, and is written before a board opens so that the board
 * starts there.
 */
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "game/modes/action/boards/LevelLadder.h"
#include "game/modes/action/locks/Mode75.h"
#include "game/modes/action/locks/Mode75b.h"
#include "tests/support/TileBot.h"

#include <cmath>

namespace nivaro {
namespace {

TEST(LockDialTest, ATapHitsStrictlyInsideTheWindowWithoutWrappingRound) {
    struct Case {
        float target;
        float pointer;
        bool hits;
    };
    // The window reaches 12 degrees to each side with its ends left out: 88.01 is 11.99 from 100
    // and hits, 88 is exactly 12 away and misses. The angles are compared as plain numbers, so 370
    // against 365 is 5 apart. A pointer at 114.4, where a swing past 100 ends, is a miss.
    const Case cases[] = {{100, 88.01f, true}, {100, 88, false}, {100, 112, false},   {-40, -51.99f, true},
                          {10, 358, false},    {370, 365, true}, {100, 114.4f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(LockDial::isOver(c.target, c.pointer), c.hits) << c.target << " against " << c.pointer;
}

TEST(LockDialTest, ThePointerTurnsTheWayItGoesEvenWhenTheEndLiesMoreThanHalfARoundAway) {
    struct Case {
        float from;
        float target;
        bool clockwise;
        float turn;
    };
    // A swing ends 14.4 degrees beyond the target in its own direction. From 114.4 to a target at
    // -60 the end is -74.4, so the turn is -188.8. The shorter way would be 171.2 clockwise, away
    // from the ball, which is why the direction is passed along.
    const Case cases[] = {
        // At the start of a level.
        {0, 100, true, 114.4f},
        {0, -160, false, -174.4f},
        // After a swing past the target at 100 (the pointer stopped at 114.4), the target lands 160 behind.
        {114.4f, -60, false, -188.8f},
        {-114.4f, 60, true, 188.8f},
        // A late hit, 12 past the target, and a leap of 160 back.
        {112, -60, false, -186.4f},
        {350, 400, true, 64.4f},
    };
    for (const Case& c : cases) {
        const float end = LockDial::swingEnd(c.target, c.clockwise);
        EXPECT_NEAR(LockDial::turn(c.from, end, c.clockwise), c.turn, 1e-3) << c.from << " to " << c.target;
    }
}

TEST(SquareTrackTest, EachStretchOfTheLockBelongsToOneSegment) {
    // Even segments are the straight edges and odd ones the corners, counted clockwise from the
    // top edge. The top edge holds x above 96 up to 273, so 273 is still segment 0 and 273.01 is
    // already in corner 1.
    const std::pair<Vec2, int> cases[] = {
        {{184.5f, 336}, 0}, {{273, 336}, 0},   {{273.01f, 336}, 1}, {{336, 273.1f}, 1}, {{336, 273}, 2},
        {{336, 96}, 3},     {{273, 33}, 4},    {{96, 33}, 5},       {{33, 96}, 5},      {{33, 96.1f}, 6},
        {{33, 273}, 6},     {{33, 273.1f}, 7}, {{96, 336}, 7},      {{97, 336}, 0},
    };
    for (const auto& [point, segment] : cases)
        EXPECT_EQ(SquareTrack::getRandBoxIndex(point), segment) << point.x << ", " << point.y;
    // The segments form a closed ring: each is the predecessor of its successor, and its end is
    // the start of the next. The runner crosses these joints both ways, so a mismatch would make
    // it leap.
    for (const SquareTrack::RoteData& segment : SquareTrack::segments) {
        EXPECT_EQ(SquareTrack::segments[static_cast<std::size_t>(segment.nextId)].prevId, segment.id);
        EXPECT_EQ(SquareTrack::segments[static_cast<std::size_t>(segment.nextId)].from, segment.to);
    }
}

TEST(SquareTrackTest, ANewBallOnTheRunnersEdgeGoesToTheHalfAwayFromTheOldOne) {
    struct Case {
        int edge;
        int runner;
        Vec2 old;
        float u;
        Vec2 at;
    };
    // The middle of an edge is 184.5, and places run from 121 to 248 as u goes from 0 to 1. With
    // the runner on another edge, u 0.5 simply gives the middle. On the runner's edge an old ball
    // at x 200 sends the new one below the middle, to 150, and one at 150 sends it to 220. A ball
    // exactly in the middle has no far half, so the next straight edge is used.
    const Case cases[] = {
        {0, 2, {336, 200}, 0.5f, {184.5f, 336}}, {4, 4, {200, 33}, 1, {150, 33}},      {4, 4, {150, 33}, 0, {220, 33}},
        {0, 0, {200, 336}, 1, {140, 336}},       {2, 2, {336, 130}, 0, {336, 210}},    {6, 6, {33, 190}, 1, {33, 180}},
        {6, 6, {33, 184.5f}, 0, {121, 336}},     {0, 0, {184.5f, 336}, 1, {336, 248}},
    };
    for (const Case& c : cases) {
        const Vec2 at = SquareTrack::getRandPosition(c.edge, c.runner, c.old, c.u);
        EXPECT_NEAR(at.x, c.at.x, 1e-3) << "edge " << c.edge;
        EXPECT_NEAR(at.y, c.at.y, 1e-3) << "edge " << c.edge;
    }
}

class Locks : public TileBot {
protected:
    /// Plays the lock's own good taps until the condition holds.
    void playUntil(const LockMode& game, const std::function<bool()>& condition, double seconds = 30) {
        // The limit is counted in frames, 60 to a second, so it does not depend on how fast the
        // test runs.
        const int end = director().frame() + static_cast<int>(seconds * 60);
        while (!condition()) {
            // A failed ASSERT leaves only this helper; the test that called it runs on.
            ASSERT_LT(director().frame(), end) << "the lock was not played through in time";
            // A move without points means that this is no moment to tap, so one frame passes
            // instead.
            const Move move = game.nextMove();
            move.points.empty() ? step() : tap(move.points.front());
        }
    }
    void tapReset() { tap(find<ResetButton>()->worldBox().centre()); }
};

TEST_F(Locks, ALevelNeedsAsManyHitsAsItsNumberAndTheNextLockSlidesIn) {
    settings().setInt("mode75_max_number", 2);
    auto& game = openBoard<Mode75>(10069);
    EXPECT_EQ(game.hitsLeft(), 2);
    tap({320, 300});
    EXPECT_EQ(game.score, 0) << "the first tap of a level only starts the pointer";
    ASSERT_FALSE(game.isWaitingForStart());

    // After a hit the ball lands behind the pointer, which turns back.
    playUntil(game, [&] { return game.score == 1; });
    const float after = game.pointerAngle();
    step(10);
    // Both differences have the same sign when the pointer moves towards the ball. From 100 to 80
    // with the ball at -60 they are -20 and -160, and their product is positive.
    const bool turnsBack = (game.pointerAngle() - after) * (game.targetAngle() - after) > 0;
    EXPECT_TRUE(turnsBack);
    EXPECT_EQ(game.hitsLeft(), 1);

    playUntil(game, [&] { return game.score == 2; });
    // The next level is stored with the last hit, before the new lock has slid in.
    EXPECT_EQ(settings().getInt("mode75_max_number"), 3);
    const Node& lock = *findPicture("image/ModeLock75/lock01.png")->parent();
    // The lock stands in the middle to begin with, so it has to be seen beyond the left edge
    // before its arrival in the middle means anything.
    stepUntil([&] { return lock.x() < 0; });
    stepUntil([&] { return lock.x() == windowSize().width / 2 && heard("perfectScore.mp3"); });
    EXPECT_TRUE(findText("LEVEL:3"));
    EXPECT_EQ(game.hitsLeft(), 3);
    EXPECT_TRUE(game.isWaitingForStart());
    EXPECT_EQ(game.score, 2) << "the score carries over";
}

TEST_F(Locks, AKeptLevelOutOfRangeOpensAtTheNearestThatTheLockCounts) {
    constexpr int top = LevelLadder::highestLevel;
    // Stored values are pulled into the range from 1 to the highest level, the extremes of int
    // included. The number of hits left shows which level was really opened.
    const std::pair<int, int> levels[] = {{INT_MIN, 1}, {-5, 1}, {0, 1}, {top + 1, top}, {INT_MAX, top}};
    for (const auto& [subMode, key] : {std::pair{1, "mode75_max_number"}, std::pair{2, "Mode75b_max_number"}})
        for (const auto& [stored, level] : levels) {
            SCOPED_TRACE(testing::Message() << key << " " << stored);
            settings().setInt(key, stored);
            auto& game = openBoard<LockMode>(10069, subMode);
            EXPECT_EQ(game.hitsLeft(), level);
            EXPECT_TRUE(findText("LEVEL:" + std::to_string(level)));
        }
}

TEST_F(Locks, ASwingPastLosesAndTheContinueTurnsTheWayToTheMovedBall) {
    // Level 9 needs nine hits, so the lock is still the same one when the fifth point is scored.
    settings().setInt("mode75_max_number", 9);
    auto& game = openBoard<Mode75>(10069);
    tap({320, 300});
    // The continue is offered from 5 points.
    playUntil(game, [&] { return game.score == 5; });
    const float first = game.targetAngle();
    ASSERT_TRUE(continueIsOffered(5));
    // Nobody taps after the fifth hit, so the pointer runs through the ball and stops 14.4 degrees
    // past its centre.
    EXPECT_NEAR(std::abs(game.pointerAngle() - first), 14.4f, 0.5f);
    takeContinue();
    // The ball leaps and the pointer pops back.
    step(30);
    EXPECT_NE(game.targetAngle(), first);
    EXPECT_FALSE(game.resumePending) << "play goes on by itself";
    // Whatever the leap, the pointer reaches the ball before it can stop.
    stepUntil([&] { return game.isCollide() || !game.isUnderWay(); }, 3);
    EXPECT_TRUE(game.isCollide());
}

TEST_F(Locks, TheResetQuestionHoldsTheGameAndItsYesGoesBackToLevelOne) {
    settings().setInt("mode75_max_number", 4);
    auto& game = openBoard<Mode75>(10069);
    tap({320, 300});
    playUntil(game, [&] { return game.score == 1; });
    tapReset();
    step();
    const float held = game.pointerAngle();
    // A full second passes with the question open, and the pointer must not move at all.
    step(60);
    EXPECT_EQ(game.pointerAngle(), held);
    EXPECT_TRUE(game.nextMove().points.empty()) << "the bot waits for the answer";
    tapText("CANCEL");
    step(5);
    EXPECT_NE(game.pointerAngle(), held);
    EXPECT_EQ(game.level(), 4);

    tapReset();
    tapText("RESET");
    step(2);
    EXPECT_EQ(game.level(), 1);
    EXPECT_EQ(game.hitsLeft(), 1);
    EXPECT_EQ(game.pointerAngle(), 0);
    EXPECT_EQ(game.score, 1) << "the score of the game stays";
    EXPECT_EQ(settings().getInt("mode75_max_number"), 1);
    // The reset touches the level of this sub mode and leaves the other ladder at its start.
    EXPECT_EQ(settings().getInt("Mode75b_max_number", 1), 1);
}

TEST_F(Locks, TheRunnerGoesRoundTheTrackWithoutStoppingAndTurnsBackAtEachHit) {
    // Level 6 is not finished by five hits, so no change of lock moves the runner during the
    // checks.
    settings().setInt("Mode75b_max_number", 6);
    auto& game = openBoard<Mode75b>(10069, 2);
    tap({320, 300});
    int segment = SquareTrack::getRandBoxIndex(game.runnerPosition());
    int stillFrames = 0;
    playUntil(game, [&] {
        const int now = SquareTrack::getRandBoxIndex(game.runnerPosition());
        const SquareTrack::RoteData& was = SquareTrack::segments[static_cast<std::size_t>(segment)];
        // From one look to the next the runner may stay in its segment or enter a neighbour on
        // either side, since it turns back at each hit. Any other segment would be a leap.
        EXPECT_TRUE(now == segment || now == was.nextId || now == was.prevId) << segment << " to " << now;
        segment = now;
        return game.score == 5;
    });
    // Over the last hits it never stood still while it ran.
    for (int frame = 0; frame < 120 && game.isUnderWay(); ++frame) {
        const Vec2 before = game.runnerPosition();
        step();
        // One frame without movement is allowed, as at a turn; two in a row are a stop.
        stillFrames = game.runnerPosition() == before ? stillFrames + 1 : 0;
        EXPECT_LT(stillFrames, 2);
    }
}

TEST_F(Locks, OnTheSquareTrackPassingTheBallEndsTheGameWithoutAContinue) {
    auto& game = openBoard<Mode75b>(10069, 2);
    tap({320, 300});
    stepUntil([&] { return game.isCollide(); }, 3);
    // No tap is made on the ball, so the game is lost when the runner leaves it, not when it
    // arrives.
    stepUntil([&] { return !game.isCollide(); }, 1);
    EXPECT_FALSE(game.isUnderWay()) << "lost on the first frame off the ball";
    EXPECT_FALSE(continueIsOffered(3));
    EXPECT_EQ(awaitResult().diamonds, 0);
}

TEST_F(Locks, AResetOnTheSquareTrackStopsTheRunnerUntilTheNextStart) {
    settings().setInt("Mode75b_max_number", 3);
    auto& game = openBoard<Mode75b>(10069, 2);
    tap({320, 300});
    stepUntil([&] { return game.isCollide(); }, 3);
    // The reset comes while the runner is on the ball. Leaving a ball without a tap loses, so the
    // meeting must be forgotten when the runner is put back.
    tapReset();
    tapText("RESET");
    step(2);
    const Vec2 start = game.runnerPosition();
    step(120);
    EXPECT_EQ(game.runnerPosition(), start);
    EXPECT_TRUE(game.isUnderWay()) << "the ball that it had met is forgotten";
    EXPECT_TRUE(game.isWaitingForStart());
    EXPECT_EQ(game.level(), 1);
    tap({320, 300});
    // Level 1 takes a single hit, after which level 2 is stored.
    playUntil(game, [&] { return game.score == 1; });
    EXPECT_EQ(settings().getInt("Mode75b_max_number"), 2);
}

} // namespace
} // namespace nivaro
