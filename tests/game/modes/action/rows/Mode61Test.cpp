/*
 * Plays a shaft climb by taps and by the test bot, and checks the lift, the scoring and the
 * sliding bars. Height is worked out from the pictures on screen, because the view lets the rows
 * down while the ball rises. The bars are compared with their own forecast, frame by frame.
 */
#include "game/modes/action/rows/Mode61.h"
#include "engine/io/Settings.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::Not;

class DashUp : public MixTest {
protected:
    const ModeBase& open(int subMode = 1) {
        // Cleared before the game opens, so that a value left by an earlier run cannot change how
        // it starts.
        settings().setBool("isThanksMode61_" + std::to_string(subMode), false);
        const auto& game = openGame<ModeBase>(10058, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    static float ballY() { return findPicture("ball_eye.png")->parent()->worldBox().centre().y; }
    /// How far the ball has risen through the shaft: on the window, and by the rows that the view has let down.
    static float climb() {
        // Starts at 0, so rows wholly below the window's foot cannot make it negative.
        float highestRow = 0;
        for (const Node* node : visibleNodes())
            if (node->shownPicture() == "image/universal/pix1.png")
                highestRow = std::max(highestRow, node->worldBox().y);
        // With the ball at 500 and the top row at 900 this is -400; if the view lets the rows down
        // by 100 under a still ball it becomes -300. Only differences between two calls mean
        // anything.
        return ballY() - highestRow;
    }
};

TEST_F(DashUp, ATapLiftsTheBallAboutAQuarterOfAWindowAndALeftBallFallsOutSilentlyThenLandsOnTheRisingFloor) {
    const ModeBase& game = open();
    const float start = climb();
    tap({320, 300});
    float highest = start;
    for (int frame = 0; frame < 40; ++frame) {
        step();
        highest = std::max(highest, climb());
    }
    // 278 is about a quarter of the 1136 height.
    EXPECT_NEAR(highest - start, 278, 30);
    // Drops the sounds heard so far, so that the wait below ends on the fall and not on something
    // earlier.
    forgetEvents();
    stepUntil([&] { return heard("error_piano.mp3") > 0; }, 5);
    EXPECT_LT(ballY(), 300) << "it lands on the floor at the foot of the window";
    EXPECT_TRUE(continueIsOffered(2) || game.score == 0);
}

TEST_F(DashUp, ThePairsOfTheFirstSubModeScoreOnceEachAndACoinComesAtTheSecondPoint) {
    const ModeBase& game = open();
    EXPECT_THAT(pictures(), Not(Contains("image/universal/coin.png")));
    playTill(game, [&] { return game.score == 2; });
    // Gives the coin two frames to appear after the point.
    step(2);
    EXPECT_THAT(pictures(), Contains("image/universal/coin.png"));
    playTill(game, [&] { return game.score == 6; });
    EXPECT_FALSE(game.reliveOffered);
}

TEST_F(DashUp, TheFirstPairsSlideShutAtTheMiddleAndOpenBeyondTheSidesAndEachBarForetellsWhereItWillBe) {
    open();
    const std::vector<Box61*> bars = findAll<Box61>();
    ASSERT_EQ(bars.size(), 4);
    // Starts far above any real offset, so the first frame replaces it.
    std::vector<float> nearest(bars.size(), 1e9f);
    std::vector<float> furthest(bars.size(), 0);
    // Over more than a whole slide there and back, stops included.
    for (int look = 0; look < 12; ++look) {
        std::vector<float> foretold;
        for (const Box61* bar : bars)
            foretold.push_back(bar->xAfter(0.25f));
        // Fifteen frames of 1/60 s make the 0.25 s that was foretold, so the forecast must be
        // taken before this loop. Twelve looks cover three seconds.
        for (int frame = 0; frame < 15; ++frame) {
            step();
            for (std::size_t index = 0; index < bars.size(); ++index) {
                const float offset = std::abs(bars[index]->x() - 320);
                nearest[index] = std::min(nearest[index], offset);
                furthest[index] = std::max(furthest[index], offset);
            }
        }
        for (std::size_t index = 0; index < bars.size(); ++index)
            EXPECT_NEAR(bars[index]->x(), foretold[index], 0.5f) << "bar " << index << " at look " << look;
    }
    for (std::size_t index = 0; index < bars.size(); ++index) {
        EXPECT_NEAR(nearest[index], 160, 0.5f) << "half a bar from the middle: the pair meets there";
        EXPECT_NEAR(furthest[index], 360, 0.5f) << "40 beyond the side";
    }
}

} // namespace
} // namespace nivaro
