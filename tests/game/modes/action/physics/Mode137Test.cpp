/*
 * Checks a game in which a physics ball is thrown through a row of hoops. The pay for clean shots
 * is worked out through CleanCatch alone; the other tests open the board and move the ball by taps
 * or by throwFrom, then step until the score or the end of the game shows the outcome. The front
 * of the hoop list is the hoop in play, and scoring replaces it, so a second throw aims at the
 * next one.
 */
#include "game/modes/action/physics/Mode137.h"

#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/modes/action/boards/CleanCatch.h"
#include "tests/support/MixTest.h"

#include <algorithm>
#include <cstdlib>

namespace nivaro {
namespace {

TEST(HoopRules, CleanShotsInARowPayTwoThreeAndFourAtMostAndARimShotPaysOne) {
    int run = 0;
    std::vector<int> paid;
    for (const bool clean : {true, true, true, true, true, false, true}) {
        const CleanCatch shot = CleanCatch::after(clean, run, Mode137::mostPerShot);
        paid.push_back(shot.points);
        // The run is fed back into the next shot. Clean shots pay 2, 3 and 4 and then stay at 4;
        // the rim shot pays 1 and starts the run again, so the last clean shot pays 2.
        run = shot.run;
    }
    EXPECT_EQ(paid, (std::vector<int>{2, 3, 4, 4, 4, 1, 2}));
}

using Hoops = MixTest;

/// Sets the ball moving from that point by the hoop in play, with the world's gravity on.
void throwFrom(const Mode137& game, Vec2 offset, Vec2 velocity) {
    // The game hands out its ball as const, so the test casts that away to place it.
    auto& ball = const_cast<Sprite&>(game.ballSprite());
    ball.setPosition(game.hoops().front().startPos + offset);
    physicsBody(ball)->setVelocity(velocity);
}

TEST_F(Hoops, TheHoopsStandInARowAndOnlyTheFirstIsClear) {
    const auto& game = openBoard<Mode137>(10108);
    // Stepping starts half a second in, and adds a hoop a frame.
    stepSeconds(1);
    ASSERT_EQ(game.hoops().size(), 4u);
    // The first hoop has a fixed place; the others vary within the limits below, each measured
    // across from the one before.
    EXPECT_EQ(game.hoops().front().startPos, Vec2(600, windowSize().height / 2));
    for (std::size_t i = 1; i < game.hoops().size(); ++i) {
        const Mode137::Mode137circleData& hoop = game.hoops()[i];
        EXPECT_GE(hoop.startPos.x - game.hoops()[i - 1].startPos.x, 480);
        EXPECT_LE(hoop.startPos.x - game.hoops()[i - 1].startPos.x, 500);
        EXPECT_LE(std::abs(hoop.startPos.y - windowSize().height / 2), 250);
        EXPECT_EQ(hoop.back->opacity(), 120);
        EXPECT_EQ(hoop.step, Vec2()) << "still and level below twenty points";
        EXPECT_EQ(hoop.tilt, 0);
    }
    EXPECT_EQ(game.hoops().front().back->opacity(), 255);
}

TEST_F(Hoops, PastTwentyPointsTheSeedAloneDecidesWhichWayTheHoopsMove) {
    const auto movesAfter = [&](unsigned libraryState) {
        // The C library's generator is the process's, and no seed of the game's reaches it.
        restart();
        std::srand(libraryState);
        // Seeded alike before each opening, so the C library's state is the only thing that
        // differs between the runs.
        seedRandom(5);
        auto& game = const_cast<Mode137&>(openBoard<Mode137>(10108));
        // The score must be in place before the stepping that adds the hoops, because they get
        // their movement according to it.
        game.score = 25;
        stepSeconds(1);
        std::vector<Vec2> moves;
        for (const Mode137::Mode137circleData& hoop : game.hoops())
            moves.push_back(hoop.step);
        return moves;
    };
    const std::vector<Vec2> moves = movesAfter(1);
    // Without this, rows of hoops that all stand still would compare equal and prove nothing.
    ASSERT_TRUE(std::ranges::any_of(moves, [](Vec2 step) { return step != Vec2(); })) << "some hoops move";
    for (const unsigned state : {2u, 3u, 4u})
        EXPECT_EQ(movesAfter(state), moves);
}

TEST_F(Hoops, ADropThroughTheHoopScoresAndARiseIntoItFromBelowEndsTheRun) {
    const auto& game = openBoard<Mode137>(10108);
    tap({320, 300});
    const Vec2 firstHoop = game.hoops().front().startPos;
    // The place and speed set here replace whatever the tap gave the ball. It starts at rest 150
    // points above the hoop, so it enters from the top.
    throwFrom(game, {0, 150}, {});
    stepUntil([&] { return game.score > 0 || game.isOverNow(); }, 3);
    EXPECT_EQ(game.score, 2) << "a clean shot";
    EXPECT_FALSE(game.hasPassedTop());
    EXPECT_NE(game.hoops().front().startPos, firstHoop) << "the scored hoop has gone";
    EXPECT_EQ(game.hoops().front().back->opacity(), 255);

    // From 150 points below at 900 upwards, the ball meets the new front hoop from underneath; the
    // score stays at 2.
    throwFrom(game, {0, -150}, {0, 900});
    stepUntil([&] { return game.isOverNow(); }, 1);
    EXPECT_TRUE(game.isOverNow());
    EXPECT_EQ(game.score, 2);
}

TEST_F(Hoops, AContinuedBallFloatsBeforeTheHoopUntilTheTapThatThrowsIt) {
    const auto& game = openBoard<Mode137>(10108);
    playTill(game, [&] { return game.score >= 5; });
    // Left alone, the ball falls to the floor.
    stepUntil([&] { return game.isOverNow(); });
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    stepSeconds(1);
    const Vec2 at = game.ballSprite().position();
    // The ball waits 350 points left of the hoop. With no gravity it is still exactly there after
    // a second.
    EXPECT_EQ(at, game.hoops().front().startPos - Vec2(350, 0));
    EXPECT_EQ(game.world()->gravity(), Vec2());
    tap({320, 300});
    EXPECT_FALSE(game.resumePending);
    step(3);
    EXPECT_GT(game.ballSprite().x(), at.x) << "the tap that resumes throws";
    EXPECT_GT(game.ballSprite().y(), at.y);
}

} // namespace
} // namespace nivaro
