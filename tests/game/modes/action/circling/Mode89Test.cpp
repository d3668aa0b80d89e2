/*
 * Checks the reward for a score, then plays a game in which a paddle circles a ring and bounces a
 * ball back across it. Tests tap by hand where the turning matters and use playTill to reach a
 * score. Stepping without playing lets the ball get out, which leads to the offer to continue.
 */
#include "game/modes/action/circling/Mode89.h"

#include "game/modes/framework/changeColorLayer.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(RallyTest, TheDiamondsAreAThirdOfTheScoreFromOneToAHundred) {
    // The cases fit 0.33 of the score with the fraction dropped, not an exact third: 6 gives 1.98
    // and so 1, while 303 gives 99.99 and so 99. A score of 0 is raised to 1, and 5000 is held at
    // 100.
    for (const auto& [score, diamonds] : {std::pair{0, 1}, {6, 1}, {7, 2}, {303, 99}, {304, 100}, {5000, 100}})
        EXPECT_EQ(Mode89::diamondsFor(score), diamonds) << score;
}

class Rally : public MixTest {
protected:
    const Mode89& open() {
        const auto& game = openGame<Mode89>(10082);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    int soundsHeard() {
        return static_cast<int>(std::ranges::count(eventLog().take(), OutsideEvent::Kind::sound, &OutsideEvent::kind));
    }
};

TEST_F(Rally, EveryTapTurnsThePaddleBackAndPlaysANoteTheFirstStartingItToTheRight) {
    const Mode89& game = open();
    // Without a tap the paddle must not move, however many frames pass.
    step(30);
    EXPECT_EQ(game.paddleAngle(), 180);
    forgetEvents();
    tap({320, 200});
    EXPECT_GT(soundsHeard(), 0);
    EXPECT_EQ(game.turnRate(), -3.5f);
    EXPECT_EQ(game.ballVelocity(), Vec2(0, -4));
    EXPECT_LT(game.paddleAngle(), 180);
    EXPECT_GT(game.paddle().x(), game.ringCentre().x);
    tap({320, 200});
    EXPECT_GT(soundsHeard(), 0);
    EXPECT_EQ(game.turnRate(), 3.5f);
    // Past the top the angle starts again from 0.
    stepUntil([&] { return game.paddleAngle() < 10; }, 3);
    EXPECT_GE(game.paddleAngle(), 0);
}

TEST_F(Rally, ABounceScoresOnceSendsTheBallAcrossAndEveryFifthPointChangesTheBackdrop) {
    const Mode89& game = open();
    const int firstColours = game.backdrop().currentIndex;
    playTill(game, [&] { return game.score == 1; });
    EXPECT_TRUE(heard("getScore.mp3"));
    const Vec2 away = game.ball().position() - game.ringCentre();
    // The vector points from the centre to the ball, so a negative product means the ball is
    // moving inwards.
    EXPECT_LT(away.dot(game.ballVelocity()), 0) << "the ball heads back across the ring";
    step();
    EXPECT_EQ(game.score, 1) << "the frame after a bounce scores nothing";
    playTill(game, [&] { return game.score == 4; });
    EXPECT_EQ(game.backdrop().currentIndex, firstColours);
    playTill(game, [&] { return game.score == 5; });
    EXPECT_NE(game.backdrop().currentIndex, firstColours);
}

TEST_F(Rally, AContinueBringsTheBallBackToTheMiddleAndThePaddleGoesOnItsWay) {
    const Mode89& game = open();
    playTill(game, [&] { return game.score == 5; });
    stepUntil([&] { return game.isBallOut(); });
    // Read after the loss, to show that waiting for the offer leaves the angle alone and that
    // continuing keeps the rate.
    const float rate = game.turnRate();
    const float angle = game.paddleAngle();
    ASSERT_TRUE(continueIsOffered(3));
    EXPECT_EQ(game.paddleAngle(), angle) << "the paddle stands still after a loss";
    takeContinue();
    stepUntil([&] { return !game.isBallOut(); }, 1);
    EXPECT_LT(game.ball().position().distanceTo(game.ringCentre()), 5);
    // The ball starts afresh, with the velocity that the first tap gives it, while rate and score
    // carry over.
    EXPECT_EQ(game.ballVelocity(), Vec2(0, -4));
    EXPECT_EQ(game.turnRate(), rate);
    EXPECT_EQ(game.score, 5);
}

} // namespace
} // namespace nivaro
