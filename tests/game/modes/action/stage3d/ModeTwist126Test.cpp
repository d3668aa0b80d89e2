/*
 * Checks the rule that tells which slot of a turned column lies at the bottom, then plays the mode
 * by taps. The fixture opens the game and hands it over once it takes touches; each test drives it
 * with taps and frame steps and reads bricks, score and queued taps back. The first tap starts the
 * column, so a test must spend that one before a tap can mean a hop.
 */
#include "game/modes/action/stage3d/ModeTwist126.h"

#include "engine/draw/Sprite3D.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Twist = ModeTwist126;

// A turn of 45 degrees takes one off the slot, counted round in eighths: slot 2 at 405 degrees is
// 2 - 9 = -7, which comes round to 1. Part of an eighth does not count, so 44.9 degrees leaves
// slot 1 where it is.
TEST(TwistRules, ABrickIsAtTheBottomWhereItsSlotLessTheColumnsEighthsIsOne) {
    const struct {
        int slot;
        float rotation;
        int bottomSlot;
    } cases[] = {{1, 0, 1},   {2, 0, 2},     {8, 0, 0},   {2, 45, 1},  {8, -45, 1},
                 {1, -45, 2}, {1, 44.9f, 1}, {5, 180, 1}, {2, 405, 1}, {3, -315, 2}};
    for (const auto& row : cases)
        EXPECT_EQ(TwistBrick::bottomSlot(row.slot, row.rotation), row.bottomSlot) << row.slot << " " << row.rotation;
}

class TwistingColumn : public MixTest {
protected:
    const Twist& open() {
        bootOnce();
        const auto& game = openGame<Twist>(10103);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
    void tapAnywhere() { tap({320, 500}); }
};

TEST_F(TwistingColumn, TheFirstTapOnlyStartsTheColumnAndTheBallRunsOffWithoutAnother) {
    const auto& game = open();
    const auto& bricks = game.bricks();
    ASSERT_EQ(bricks.size(), 15u);
    EXPECT_TRUE(bricks.front().covers(50)) << "the first brick holds the ball";
    for (std::size_t i = 1; i < bricks.size(); ++i) {
        const TwistBrick &before = bricks[i - 1], &brick = bricks[i];
        // The bricks run on towards smaller z, so the far end of one is its centre less half its
        // length.
        const float gap = before.holder->positionZ() - before.length / 2 - brick.holder->positionZ() - brick.length / 2;
        EXPECT_NEAR(gap, 0.2f, 1e-3f);
        // Adding 8 keeps the remainder from going negative: from slot 8 on to slot 1 gives 1, and
        // from slot 1 back to slot 8 gives 15 % 8 = 7.
        EXPECT_EQ((brick.slot - before.slot + 8) % 8, brick.turnedUp ? 1 : 7);
    }
    tapAnywhere();
    EXPECT_TRUE(game.isScrolling());
    EXPECT_EQ(game.ball().actionCount(), 0) << "no hop";
    stepUntil([&] { return game.isDead(); });
    EXPECT_EQ(game.score, 0);
    EXPECT_TRUE(bricks.front().holder->positionZ() - bricks.front().length / 2 > 50) << "it ran off the first brick";
}

TEST_F(TwistingColumn, AHopLongBeforeTheEndLandsOnABrickTurnedAwayAndDrops) {
    const auto& game = open();
    tapAnywhere();
    step(10);
    tapAnywhere();
    stepUntil([&] { return game.isDead(); }, 2);
    EXPECT_TRUE(game.isDead());
    EXPECT_EQ(game.score, 0);
}

TEST_F(TwistingColumn, TapsCountedInTheFallAndTheContinueAreForgottenWhenTheColumnStarts) {
    const auto& game = open();
    playTill(game, [&] { return game.score >= 10; });
    // Taps in the air are kept, and each hops once more at a safe landing.
    playTill(game, [&] { return game.ball().actionCount() > 0 && !game.isDead(); });
    tapAnywhere();
    EXPECT_EQ(game.queuedTaps(), 1);
    stepUntil([&] { return game.isDead(); });
    tapAnywhere();
    ASSERT_TRUE(continueIsOffered(5));
    takeContinue();
    step(5);
    for (int i = 0; i < 3; ++i)
        tapAnywhere();
    EXPECT_FALSE(game.isScrolling()) << "taps while the ball comes back do not start the column";
    EXPECT_GT(game.queuedTaps(), 0);
    stepUntil([&] { return game.ball().actionCount() == 0; });
    tapAnywhere();
    EXPECT_TRUE(game.isScrolling());
    EXPECT_EQ(game.queuedTaps(), 0);
    const int before = game.score;
    playTill(game, [&] { return game.score >= before + 5; });
    EXPECT_FALSE(game.isDead());
}

TEST_F(TwistingColumn, TheFogIsClearWhateverTheBackdrop) {
    const auto& game = open();
    tapAnywhere();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game.getMixColor(), Color(0, 0, 0, 0));
        // The goal is captured once at the start of the round; worked out inside the condition, it
        // would move along with the score.
        playTill(game, [&, goal = game.score + 10] { return game.score >= goal || game.isDead(); });
    }
}

} // namespace
} // namespace nivaro
