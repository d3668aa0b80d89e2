/*
 * Steers a falling ball with fingers on the two halves of the window, then plays a run to its end
 * and checks the score and the diamonds.
 */
#include "game/modes/action/reflex/Mode100.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class Shaft : public MixTest {
protected:
    const Mode100& open() {
        const auto& game = openGame<Mode100>(10087);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    static float ballX() { return findPicture("image/Mode100Res/falldown_ball.png")->worldBox().centre().x; }
};

TEST_F(Shaft, AFingerOnEachHalfSteersLeftAndLettingGoSlowsTheBallToAStop) {
    const Mode100& game = open();
    // The two points lie on either side of the middle, and both fingers stay down together.
    fingerDown({100, 500}, 1);
    fingerDown({540, 500}, 2);
    step(2);
    EXPECT_LT(game.horizontalSpeed(), 0) << "either finger on the left half steers left";
    fingerUp({100, 500}, 1);
    step(2);
    EXPECT_GT(game.horizontalSpeed(), 0) << "the finger left on the right half turns it at once";
    fingerUp({540, 500}, 2);
    // The speed has to reach exactly 0 within this second, not merely come close.
    stepSeconds(1);
    EXPECT_EQ(game.horizontalSpeed(), 0);
}

TEST_F(Shaft, EachRowPassedScoresAndTheSpikesEndTheRunAtTheTopOfTheWindow) {
    const Mode100& game = open();
    playTill(game, [&] { return game.score >= 3; });
    const float x = ballX();
    EXPECT_GT(x, 0);
    const gameOverParam& result = lose(game);
    EXPECT_GE(result.score, 3);
    // A diamond for every ten points, at most 100: a score of 37 pays 3, and one below 10 pays
    // nothing.
    EXPECT_EQ(result.diamonds, std::max(std::min(result.score / 10, 100), 0));
}

} // namespace
} // namespace nivaro
