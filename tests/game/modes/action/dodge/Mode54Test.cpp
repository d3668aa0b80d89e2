/*
 * Drives the spike game with the bot to check how spike sets change sides at each bounce and that
 * coins and tails leave no trace in score or scene. The fading of a dead ball is checked on a lone
 * ball, stepped by hand without a game.
 */
#include "game/modes/action/dodge/Mode54.h"

#include "engine/animation/ParticleSystem.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class Spikes : public MixTest {
protected:
    Mode54& open() {
        auto& game = openGame<Mode54>(10055);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST_F(Spikes, TheFirstWallIsBareAndEachBounceBringsASetOntoTheOther) {
    auto& game = open();
    tap({320, 300});
    EXPECT_EQ(game.sideSpikes(), 0);
    playTill(game, [&] { return game.score == 1; });
    EXPECT_EQ(game.sideSpikes(), 3) << "three onto the left wall, none left on the right";
    EXPECT_LT(game.theBall().velocity.x, 0);
    playTill(game, [&] { return game.score == 2; });
    stepSeconds(0.4);
    // The set on the left has slid out and gone; a new one stands on the right.
    EXPECT_GE(game.sideSpikes(), 3);
    EXPECT_LE(game.sideSpikes(), 4);
}

TEST_F(Spikes, SpentTailsGoAndCoinsLeaveTheScoreAlone) {
    auto& game = open();
    int coins = 0;
    int score = 0;
    playTill(
        game,
        [&] {
            // A changed coin count is compared with the score of the previous look, so a coin that
            // also scored would show at once.
            if (game.coinCount() != coins) {
                EXPECT_EQ(game.score, score) << "a coin scored";
            }
            coins = game.coinCount();
            score = game.score;
            return coins >= 2 && score >= 10;
        },
        120);
    EXPECT_LE(findAll<ParticleSystem>().size(), 6U) << "each tap leaves a tail behind";
}

TEST_F(Spikes, ADeadBallFadesToNothingAndStaysThere) {
    auto& ball = showAlone<Ball54>("image/universal/coin.png");
    ball.acceleration = {};
    ball.velocity = {};
    // Five seconds go on well past the fade, so a value that ran below zero or came back would be
    // caught.
    for (int frame = 0; frame < 5 * 60; ++frame)
        ball.step(1.0f / 60);
    EXPECT_EQ(ball.fade, 0);
    EXPECT_EQ(ball.opacity(), 0);
}

} // namespace
} // namespace nivaro
