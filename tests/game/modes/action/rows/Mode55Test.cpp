/*
 * Drives a running game through synthetic touches and checks its steering, its gate draws and its
 * first walls. Steering is read back through sideVelocity, heldCounts and ballX after a few
 * frames, so touches and steps alternate. The gate draw is tested without a game, on a seeded
 * generator.
 */
#include "game/modes/action/rows/Mode55.h"

#include "engine/core/Random.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class GateRun : public MixTest {
protected:
    // Waits until the game takes touches, since fingers put down earlier could go uncounted.
    const Mode55& open() {
        const auto& game = openGame<Mode55>(10053, 1);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    static constexpr Vec2 left{100, 300};
    static constexpr Vec2 right{540, 300};
};

TEST_F(GateRun, EachFingerHoldsItsHalfAndTheLastOneDownOrTheOneStillHeldSteers) {
    const Mode55& game = open();
    fingerDown(left, 1);
    step(2);
    EXPECT_LT(game.sideVelocity(), 0);
    fingerDown(right, 2);
    step(2);
    EXPECT_GT(game.sideVelocity(), 0) << "the half touched last";
    fingerUp(right, 2);
    step(2);
    EXPECT_LT(game.sideVelocity(), 0) << "towards the half still held";
    fingerUp(left, 1);
    step(2);
    EXPECT_EQ(game.sideVelocity(), 0);
    EXPECT_EQ(game.heldCounts(), (std::array{0, 0}));

    // 320 is half of the 640 width, so this one finger is counted in both halves and its lift must
    // clear both counts.
    fingerDown({320, 300}, 3);
    step(2);
    EXPECT_GT(game.sideVelocity(), 0) << "the middle line counts for both halves and ends moving right";
    fingerUp({320, 300}, 3);
    step(2);
    EXPECT_EQ(game.heldCounts(), (std::array{0, 0}));
}

TEST_F(GateRun, AFingerLiftedInTheOtherHalfLetsGoOfTheHalfWhereItCameDown) {
    const Mode55& game = open();
    fingerDown(left, 1);
    step(2);
    // Stops on the middle line first, so that the finger crosses in two moves.
    fingerMove({320, 300}, 1);
    step(1);
    fingerMove(right, 1);
    step(1);
    fingerUp(right, 1);
    step(2);
    EXPECT_EQ(game.heldCounts(), (std::array{0, 0}));
    const float x = game.ballX();
    step(10);
    EXPECT_EQ(game.ballX(), x) << "no finger is down, and the ball stands";
}

TEST(GateRunGates, ANewGateNeverTakesTheSlotOfTheWallBelow) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        seedRand31(seed);
        // Runs through the five possible slots, so a repeat would show up wherever the last gate
        // was.
        for (int previous = 1; previous <= 5; ++previous)
            for (int draw = 0; draw < 20; ++draw) {
                const int gate = Mode55::getGateNum(previous);
                ASSERT_NE(gate, previous);
                ASSERT_TRUE(gate >= 1 && gate <= 5);
            }
    }
}

TEST_F(GateRun, TheFirstGateIsRightAboveTheBallAndTheWallsScoreAsTheyPass) {
    const Mode55& game = open();
    const Mode55::Wall& first = game.rows().rows.front();
    EXPECT_EQ(first.gate, 3);
    // Three quarters of the 1136 height less 20, which is 832.
    EXPECT_NEAR(first.y(), 0.75f * 1136 - 20, 0.01f);
    EXPECT_TRUE(first.hasRails());
    playTill(game, [&] { return game.score >= 6; });
    EXPECT_EQ(game.rows().rows.size(), 5u) << "a wall that leaves makes one on top";
}

} // namespace
} // namespace nivaro
