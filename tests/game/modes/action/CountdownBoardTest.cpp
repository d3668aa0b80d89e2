/*
 * Checks a countdown clock by itself, then the board that runs it frame by frame. The clock is a
 * plain value driven by step(seconds), which answers whether the time is out, so the first tests
 * need no scene. The board adds running and stopping, and reports through three callbacks: the
 * time shown, the low warning and the end. Its tests count those calls against the number of
 * frames stepped.
 */
#include "game/modes/action/boards/CountdownBoard.h"

#include "engine/draw/Progress.h"
#include "game/modes/framework/TimeText.h"
#include "tests/support/Stage.h"

namespace nivaro {
namespace {

using Check = Countdown::Check;
using Pace = Countdown::Pace;

/// Steps of 0.25 s until the time is out, or at most `limit` steps; answers how many were taken.
int stepsToTheEnd(Countdown& clock, int limit = 1000) {
    int steps = 0;
    while (steps < limit && !clock.step(0.25f))
        ++steps;
    // The step that ran the time out ended the loop before it was counted, so it is added here.
    return steps + 1;
}

TEST(Countdown, DrainsByTheSecondOrByTheFrameAndEndsAtZeroOrOneStepLater) {
    struct Case {
        const char* name;
        Countdown::Rules rules;
        int steps;
    };
    // The counts follow from steps of 0.25 s: 60 s take 60 / 0.25 = 240. The bar loses 100 / 6 *
    // 0.25, about 4.17 a step, so 50 lasts 12 steps. Checked before the drain, the twelfth step
    // empties it and the thirteenth finds it empty. The clock of frames drains the same amount a
    // step whatever the seconds passed.
    const Case cases[] = {
        {"a minute of seconds", {.start = 60, .drain = 1}, 240},
        {"a bar of 6 s that starts half full", {.start = 50, .drain = 100.0f / 6, .full = 100}, 12},
        {"checked before the drain", {.start = 50, .drain = 100.0f / 6, .check = Check::beforeDrain}, 13},
        {"a clock of frames", {.start = 1, .drain = raceClockStep, .pace = Pace::perFrame}, 71},
        {"empty at the start", {.start = 0, .drain = 1}, 1},
        {"empty, checked first", {.start = 0, .drain = 1, .check = Check::beforeDrain}, 1},
    };
    for (const Case& row : cases) {
        Countdown clock(row.rules);
        EXPECT_EQ(stepsToTheEnd(clock), row.steps) << row.name;
        EXPECT_TRUE(clock.isOut()) << row.name;
        EXPECT_EQ(clock.shown(), 0) << row.name;
    }
}

TEST(Countdown, RefillsHoldToFullAtTheNextStepAndATimeOutStaysUntilAReset) {
    Countdown bar({.start = 98, .drain = 10, .full = 100, .check = Check::beforeDrain});
    bar.add(5);
    EXPECT_EQ(bar.remaining(), 103) << "until the next step";
    EXPECT_EQ(bar.shown(), 100);
    // The step drains before it cuts to full: 103 - 1 = 102, which is cut to 100. Cutting first
    // would leave 99.
    bar.step(0.1f);
    EXPECT_EQ(bar.remaining(), 100);
    // 100 - 101 leaves -1. The percentage holds at 0, but the true value stays below zero.
    bar.add(-101);
    EXPECT_EQ(bar.percentage(), 0);
    EXPECT_FALSE(bar.isOut()) << "a penalty ends the run at the next step";
    EXPECT_TRUE(bar.step(0.1f));
    EXPECT_EQ(bar.remaining(), -1) << "an empty bar drains no further";
    // This brings the value up to 49, yet the clock stays out: the end is remembered apart from
    // the time left, and refill() is what clears it.
    bar.add(50);
    EXPECT_TRUE(bar.step(0.1f)) << "nor does a refill bring it back";
    bar.refill();
    EXPECT_FALSE(bar.step(1));
    EXPECT_EQ(bar.remaining(), 90);
    EXPECT_EQ(bar.percentage(), 90);
}

TEST(Countdown, WarnsOnceOfLowTimeUntilRearmed) {
    Countdown bar({.start = 100, .drain = 5, .full = 100, .lowAt = 20});
    int warnings = 0;
    // At 5 a second the bar stands at 20 after 16 steps, so the warning comes at index 15 and the
    // two steps after it must not repeat it.
    for (int second = 0; second < 18; ++second) {
        bar.step(1);
        warnings += bar.takeLowWarning();
        EXPECT_EQ(warnings, bar.remaining() <= 20 ? 1 : 0) << second;
    }
    bar.refill();
    // 100 - 17 * 5 = 15 is below 20 again, but refill() alone does not rearm the warning.
    bar.step(17);
    EXPECT_FALSE(bar.takeLowWarning()) << "a continue keeps the warning given";
    bar.rearmLowWarning();
    bar.refill();
    bar.step(17);
    EXPECT_TRUE(bar.takeLowWarning()) << "a new board warns again";
}

class CountdownBoardTest : public Stage {
protected:
    CountdownBoard& addBoard(const Countdown::Rules& rules) {
        auto& board = scene().add<CountdownBoard>({}, rules);
        // The callbacks only record, so a test can tell how often and with what value the board
        // called.
        board.onShow = [this](const Countdown& clock) { shown.push_back(clock.shown()); };
        board.onLow = [this] { ++lows; };
        board.onOut = [this] { ++outs; };
        return board;
    }

    std::vector<float> shown;
    int lows = 0;
    int outs = 0;
};

TEST_F(CountdownBoardTest, RunsOnlyBetweenRunAndStopAndEndsOnceWhenOut) {
    auto& board = addBoard({.start = 1, .drain = 1, .lowAt = 0.5f});
    step(30);
    EXPECT_EQ(board.remaining(), 1) << "it waits to be run";
    board.run();
    // 15 frames of 1/60 s make a quarter of a second, hence 0.75 left.
    step(15);
    board.stop();
    const float held = board.remaining();
    EXPECT_NEAR(held, 0.75f, 0.001f);
    step(30);
    EXPECT_EQ(board.remaining(), held);
    // One report for each frame that ran; the waiting frames, run() and stop() add none.
    ASSERT_EQ(shown.size(), 15);
    // Leaves about 0.25, which is already under lowAt, so the 30 frames below bring both the
    // warning and the end.
    board.add(-0.5f);
    EXPECT_EQ(shown.size(), 16) << "a penalty shows at once";
    board.run();
    step(30);
    EXPECT_EQ(lows, 1);
    EXPECT_EQ(outs, 1);
    EXPECT_FALSE(board.isRunning()) << "the clock has stopped at the end";
    EXPECT_EQ(shown.back(), 0);
    board.run();
    step(10);
    EXPECT_EQ(outs, 1) << "an empty clock does not run again";
    board.refill();
    board.run();
    step(6);
    EXPECT_TRUE(board.isRunning()) << "a refill lets it run again";
}

TEST_F(CountdownBoardTest, AtAnIntervalItDrainsAWholeIntervalAtOnce) {
    auto& board = addBoard({.start = 3, .drain = 1});
    // With an interval of one second nothing drains for 59 frames, then the 60th takes the whole
    // second at once. The 120 frames after it are two more intervals, so the values shown are
    // whole numbers.
    board.run(1);
    step(59);
    EXPECT_EQ(board.remaining(), 3);
    step(1);
    EXPECT_EQ(board.remaining(), 2);
    step(120);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(shown, (std::vector<float>{2, 1, 0}));
}

TEST_F(CountdownBoardTest, ATimeBarShowsThePartOfFullThatIsLeft) {
    auto& board = addBoard({.start = 50, .drain = 0, .full = 200});
    auto& bar = addTimeBar(scene(), "image/universal/ball67.png", {10, 10});
    board.onShow = [&bar](const Countdown& clock) { showPercentage(bar, clock); };
    // Reports the present time without running the clock: 50 of 200 is 25 percent.
    board.show();
    EXPECT_EQ(bar.percentage(), 25);
    // 450 of 200 would be 225 percent; the bar is held at 100.
    board.add(400);
    EXPECT_EQ(bar.percentage(), 100);
}

} // namespace
} // namespace nivaro
