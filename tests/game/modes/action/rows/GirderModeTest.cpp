/*
 * Checks a ball that swings from side to side while pairs of girders come down, in a sub-mode
 * without hammers and one with them. The first tap starts both movements and later taps turn the
 * swing. A lost run with enough points can be continued, which keeps the score but clears the
 * board. The tests read the girders through pairs() and place the ball by hand where a collision
 * is wanted.
 */
#include "engine/draw/Sprite.h"
#include "game/modes/action/rows/Mode31.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

/// A continue is offered from five points on.
class Swing : public MixTest {
protected:
    const Mode31& open(int subMode) {
        const auto& game = openGame<Mode31>(10029, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    static void putBall(const Mode31& game, Vec2 windowPoint) {
        // The mode hands out its ball as const; the cast lets a test move it. The position is
        // relative to the parent, so the window point is converted first.
        auto& ball = const_cast<Sprite&>(game.ball());
        ball.setPosition(ball.parent()->toLocal(windowPoint));
    }
};

TEST_F(Swing, TheFirstTapSetsTheGirdersAndTheSwingGoingAndEachLaterTapTurnsTheSwing) {
    const Mode31& game = open(1);
    const float firstPair = game.pairs().rows.front().y();
    step(30);
    EXPECT_EQ(game.pairs().rows.front().y(), firstPair) << "nothing comes down before the first tap";
    tap(windowSize().centre());
    step(1);
    const float pull = game.acceleration();
    // Only the size is fixed, as the first swing may go either way.
    EXPECT_EQ(std::abs(pull), 0.4f);
    EXPECT_LT(game.pairs().rows.front().y(), firstPair);
    // Speed and pull share a sign, so the ball is gaining speed in the direction it already goes.
    EXPECT_GT(game.velocity() * pull, 0) << "the first tap does not turn the swing";
    tap(windowSize().centre());
    step(1);
    EXPECT_EQ(game.acceleration(), -pull);
}

TEST_F(Swing, AHammerHeadLosesWhereHammersSwingAndTheSamePlaceIsClearWithout) {
    for (const int subMode : {1, 2}) {
        SCOPED_TRACE(subMode);
        const Mode31& game = open(subMode);
        tap(windowSize().centre());
        step(1);
        const ScrolledRow& pair = game.pairs().rows.front();
        const Node* hammer = pair.node->child(GirderMode::hammerTag);
        ASSERT_EQ(hammer != nullptr, subMode == 2);
        // With hammers the spot is the hammer head itself. Without them it is a matching place, 30
        // to the right of the gap's right end and 126 below the pair, where nothing hangs.
        const Vec2 spot = hammer ? hammer->child(GirderMode::hammerPartTag)->toWorld({})
                                 : pair.node->toWorld({game.gapOf(pair).second + 30, -126});
        putBall(game, spot);
        step(1);
        EXPECT_EQ(game.isUnderWay(), subMode == 1);
    }
}

TEST_F(Swing, AContinueStartsOnAnEmptyBoardWithTheScoreKeptAndTheResumingTapEndsTheBob) {
    const Mode31& game = open(1);
    playTill(game, [&] { return game.score >= 5; });
    loseRun(game);
    ASSERT_TRUE(continueIsOffered(30));
    const int score = game.score;
    takeContinue();
    stepUntil([&] { return game.isTouchEnabled() && game.ball().isVisible(); });
    EXPECT_EQ(game.score, score);
    EXPECT_EQ(game.pairs().rows.front().y(), 0.9f * windowSize().height) << "the first new pair stands at the top";
    tap(windowSize().centre());
    // Read after the tap that ends the bobbing; a ball still bobbing would differ 20 frames later.
    const float height = game.ball().y();
    step(20);
    EXPECT_TRUE(game.isUnderWay());
    EXPECT_EQ(game.ball().y(), height) << "the ball swings at one height, no longer bobbing";
}

} // namespace
} // namespace nivaro
