/*
 * Taps a running square that hops outwards on its own half of the window or crosses to the other
 * half, then checks what a run pays. A hop takes many frames, while a crossing happens within the
 * tap itself, and the two can meet: a second tap on the same half is ignored, one on the other
 * half breaks the hop off.
 */
#include "game/modes/action/rows/Mode53.h"
#include "engine/draw/ColorLayer.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

class Swerve : public MixTest {
protected:
    const Mode53& open() {
        const auto& game = openGame<Mode53>(10050);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST_F(Swerve, ATapOnItsOwnHalfHopsOutAndBackOnceAndATapOnTheOtherCrossesAtOnce) {
    const Mode53& game = open();
    const float home = game.runner().x();
    ASSERT_TRUE(game.isOnTheRight());
    const Vec2 right{windowSize().width * 0.75f, 300};
    const Vec2 left{windowSize().width * 0.25f, 300};
    tap(right);
    EXPECT_TRUE(game.isUnderWay()) << "the first touch starts the run and hops";
    float farthest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // This tap falls in the middle of the hop; a second hop would carry the square beyond 150.
        if (frame == 6)
            tap(right);
        step(1);
        farthest = std::max(farthest, game.runner().x() - home);
    }
    EXPECT_NEAR(farthest, 150, 1) << "a tap during a hop starts no second one";
    EXPECT_NEAR(game.runner().x(), home, 0.01f);
    // One and a half turns are 540 degrees, a multiple of 90.
    EXPECT_EQ(std::fmod(game.runner().rotation(), 90.0f), 0) << "one and a half turns leave the square upright";

    stepSeconds(0.5);
    tap(right);
    step(6);
    ASSERT_GT(game.runner().x(), home + 20);
    tap(left);
    EXPECT_FALSE(game.isOnTheRight()) << "the hop is given up for the crossing";
    // No frame has passed since the tap. The square's right edge stands 8 left of the middle, at
    // 312 in a window 640 wide.
    EXPECT_EQ(game.runner().x() + game.runner().width(), windowSize().width / 2 - 8);
    EXPECT_EQ(game.runner().rotation(), 0);
}

TEST_F(Swerve, TheResultIsTheDistanceInMetresAndPaysATenthOfTheFormula) {
    const Mode53& game = open();
    playTill(game, [&] { return game.score >= 100; });
    const gameOverParam& result = lose(game);
    // Keeps the payment at nothing: 100 to 199 m make 5 to 9 by the formula, and a tenth of that
    // rounds down to 0.
    ASSERT_LT(result.score, 200);
    EXPECT_EQ(result.unitText, "m");
    EXPECT_EQ(result.diamonds, 0) << "the formula's diamond for every 20 m, in tenths";
}

} // namespace
} // namespace nivaro
