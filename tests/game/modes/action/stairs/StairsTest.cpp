/*
 * Climbs the stairs by tapping the side of the next step and checks the layout, the clock and the
 * end of a run in the different sub-modes. The climb helper asks the game which side comes next,
 * so a test can take as many right steps as it needs and then add one wrong tap or simply wait.
 * Sub-modes 1 and 4 are races to a goal, 2 runs against a time limit and 3 scrolls. Runs that end
 * are judged by the result they hand over.
 */
#include "game/modes/action/stairs/StairsMode.h"

#include "engine/io/Settings.h"
#include "game/modes/framework/Relive.h"
#include "game/modes/framework/TimeText.h"
#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

#include <cmath>

namespace nivaro {
namespace {

class Stairs : public TileBot {
protected:
    StairsMode& open(int subMode) { return openBoard<StairsMode>(10076, subMode); }

    /// Taps the side of the next step, on the window as the player sees it.
    void climb(const StairsMode& game) {
        // Mode 4 is seen upside down, so the sides swap: a next step on the right is tapped at a
        // quarter of the width instead of three quarters.
        const bool upsideDown = game.modeID == 4;
        const float w = windowSize().width;
        tap({game.nextIsRight() != upsideDown ? 0.75f * w : 0.25f * w, 400});
    }

    static void expectColumnByColumn(const StairsMode& game, int columns) {
        const std::vector<float> lefts = game.rowLefts();
        // With a window 640 wide and 4 columns a step is 160 wide, so left edges run from 0 to 480
        // and neighbouring rows differ by 160.
        const float side = windowSize().width / static_cast<float>(columns);
        for (std::size_t row = 1; row < lefts.size(); ++row) {
            EXPECT_GE(lefts[row], 0);
            EXPECT_LE(lefts[row], side * static_cast<float>(columns - 1) + 0.01f);
            // The floor rows start at the left edge.
            if (lefts[row - 1] != 0 || row > 5) {
                // Only rows up to the fifth that follow a row at the left edge are let off, since
                // floor rows do not move aside.
                EXPECT_NEAR(std::abs(lefts[row] - lefts[row - 1]), side, 0.01f) << "row " << row;
            }
        }
    }
};

TEST_F(Stairs, EveryStepLiesOneColumnAsideWithinTheColumns) {
    for (const auto& [subMode, columns] : {std::pair{1, 4}, std::pair{3, 6}}) {
        SCOPED_TRACE(subMode);
        const StairsMode& game = open(subMode);
        EXPECT_FLOAT_EQ(game.stepSize(), windowSize().width / static_cast<float>(columns));
        for (int step = 0; step < 20; ++step) {
            expectColumnByColumn(game, columns);
            climb(game);
            // The loop's counter hides the fixture's step(), so the call has to go through this.
            this->step(2);
        }
        EXPECT_EQ(game.stepsTaken(), 20);
        EXPECT_FALSE(game.reliveOffered);
    }
}

TEST_F(Stairs, TheClockStartsAtTheFirstStepAndCountsFrames) {
    const StairsMode& game = open(1);
    stepSeconds(2);
    EXPECT_EQ(game.clockTime(), 0);
    climb(game);
    const float atFirstStep = game.clockTime();
    step(120);
    // The clock adds a fixed amount for each frame, so 120 frames give an exact figure however
    // long they really take.
    EXPECT_NEAR(game.clockTime() - atFirstStep, 120 * raceClockStep, 1e-3);
}

TEST_F(Stairs, ATapOnTheMiddleLineMissesWhicheverSideIsNext) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right);
        const StairsMode& game = open(1);
        // Five steps earn a continue.
        while (game.stepsTaken() < 5 || game.nextIsRight() != right) {
            climb(game);
            step(2);
        }
        const int steps = game.stepsTaken();
        tap({windowSize().width / 2, 400});
        EXPECT_TRUE(continueIsOffered());
        EXPECT_EQ(game.stepsTaken(), steps);
    }
}

TEST_F(Stairs, TheTimeLimitStartsAtTheFirstStepAndPaysForTheSteps) {
    const StairsMode& game = open(2);
    stepSeconds(3);
    EXPECT_FLOAT_EQ(game.clockTime(), StairsMode::timeLimit);
    for (int step = 0; step < 10; ++step) {
        climb(game);
        this->step(2);
    }
    const gameOverParam& result = awaitResult(20);
    EXPECT_EQ(result.score, 10);
    // 10 x 7 / 8.6, rounded down.
    EXPECT_EQ(result.diamonds, 8);
    EXPECT_TRUE(result.isSuccess);
}

TEST_F(Stairs, ARaceEndsAtTheGoalWithItsTimeAsTheNewBest) {
    for (const int subMode : {1, 4}) {
        SCOPED_TRACE(subMode);
        const StairsMode& game = open(subMode);
        for (int step = 0; step < StairsMode::goal; ++step) {
            climb(game);
            this->step(2);
        }
        // Read two frames after the last step and compared with the score to the millisecond, so
        // the clock has to stand still once the goal is reached.
        const float seconds = game.clockTime();
        const gameOverParam& result = awaitResult();
        stepSeconds(1);
        EXPECT_EQ(result.score, toMilliseconds(seconds));
        // The quotient is cut to a whole number before it is clamped: 10 s pays 5, and 100 s gives
        // 0, which is raised to 1.
        EXPECT_EQ(result.diamonds, std::clamp(static_cast<int>(56 / seconds), 1, 100));
        EXPECT_TRUE(result.lowerIsBetter);
        EXPECT_EQ(settings().getInt(result.bestKey), result.score);
    }
}

TEST_F(Stairs, AStepThatLeavesTheWindowUnvisitedEndsTheScrollWithoutAContinue) {
    const StairsMode& game = open(3);
    climb(game);
    // No further step is taken, so the scroll carries the next one out of the window. This end
    // counts as a success, though one step pays no diamonds.
    const gameOverParam& result = awaitResult(10);
    EXPECT_EQ(find<Relive>(), nullptr);
    EXPECT_EQ(result.score, 1);
    EXPECT_EQ(result.diamonds, 0);
    EXPECT_TRUE(result.isSuccess);
}

} // namespace
} // namespace nivaro
