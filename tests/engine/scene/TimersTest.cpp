/*
 * Checks when timers, updates and actions run and how much time they are handed. Most tests put a
 * Ticker into the scene, schedule its methods, run a known number of frames of 1/60 second, and
 * compare what it recorded with the arithmetic. A pause or time away from the scene holds timers
 * and actions alike, and the time scale stretches both. One test looks at drawn pixels instead,
 * and the last uses Timers without a node.
 */
#include "engine/action/Actions.h"
#include "engine/core/MainThread.h"
#include "engine/draw/ColorLayer.h"
#include "tests/support/Canvas.h"

namespace nivaro {
namespace {

struct Ticker : Node {
    std::string log;
    int ticks = 0;
    float handed = 0;

    void tick(float seconds) {
        ++ticks;
        handed = seconds;
    }
    void tock() { log += "tock "; }
    void update(float) override { log += "update "; }
};

using TimersTest = Stage;

// 36000 frames are ten minutes. An interval of 0 means once a frame, handed the frame's time; any
// other is handed exactly its own interval, as often as it fits: 1/600 gives ten calls a frame,
// 360000 in all. A rounding error that built up would lose or add a call.
TEST_F(TimersTest, LoseNoTickToRoundingOverTenMinutes) {
    const struct {
        float interval;
        int ticks;
        float handed;
    } cases[] = {{0, 36000, 1 / 60.0f},           {1 / 60.0f, 36000, 1 / 60.0f}, {0.05f, 12000, 0.05f},
                 {0.01f, 60000, 0.01f},           {0.02f, 30000, 0.02f},         {0.3f, 2000, 0.3f},
                 {1 / 600.0f, 360000, 1 / 600.0f}};
    for (const auto& [interval, ticks, handed] : cases) {
        auto& ticker = scene().add<Ticker>();
        ticker.schedule(&Ticker::tick, interval);
        step(36000);
        EXPECT_EQ(ticker.ticks, ticks) << interval;
        EXPECT_EQ(ticker.handed, handed);
        ticker.remove();
    }
}

// Here a call covers all the time since the last one, and what exceeds the interval is not carried
// over. 0.025 is one and a half frames, so it is due at every second frame: 30 calls of 2/60.
// Carrying the rest would make it 40.
TEST_F(TimersTest, AtMostOnceAFrameAShortIntervalIsHandedTheTimeSinceItsLastCall) {
    const struct {
        float interval;
        int ticks;
        float handed;
    } cases[] = {{0.001f, 60, 1 / 60.0f}, {1 / 600.0f, 60, 1 / 60.0f}, {0.05f, 20, 0.05f}, {0.025f, 30, 2 / 60.0f}};
    for (const auto& [interval, ticks, handed] : cases) {
        auto& ticker = scene().add<Ticker>();
        ticker.schedule(&Ticker::tick, interval, TimerPace::AtMostOnceAFrame);
        step(60);
        EXPECT_EQ(ticker.ticks, ticks) << interval;
        EXPECT_FLOAT_EQ(ticker.handed, handed) << interval;
        ticker.remove();
    }
}

TEST_F(TimersTest, SchedulingAgainKeepsTheElapsedTimeAndAddsNone) {
    auto& ticker = scene().add<Ticker>();
    ticker.schedule(&Ticker::tick, 1);
    ticker.scheduleOnce(&Ticker::tock, 0.1f);
    step(2);
    // Two frames have already passed, so the third completes the new 0.05 seconds.
    ticker.schedule(&Ticker::tick, 0.05f);
    // Neither a second timer nor a fresh start: tock still comes at frame 6, counted from the
    // first scheduling, and just once.
    ticker.scheduleOnce(&Ticker::tock, 0.1f);
    step();
    EXPECT_EQ(ticker.ticks, 1);
    step(3);
    EXPECT_EQ(ticker.log, "tock ");
    step(60);
    EXPECT_EQ(ticker.log, "tock ");
}

TEST_F(TimersTest, AFrameRunsInputActionsUpdatesTimersAndQueuedFunctionsInThatOrder) {
    auto& ticker = scene().add<Ticker>();
    runOnMainThread([&] { ticker.log += "queued"; });
    // The handler arms timer, update and action in the reverse of the order expected, and the
    // queued function was handed over before the touch. The log can therefore only follow the
    // frame's own order. The touch() call runs that whole frame, so no step() is needed.
    ticker.listen({.touchBegan = [&](const Touch&) {
        ticker.scheduleOnce(&Ticker::tock, 0);
        ticker.scheduleUpdate();
        ticker.run([&] { ticker.log += "action "; });
        ticker.log += "touch ";
        return true;
    }});
    touch(TouchPhase::Began, {});
    EXPECT_EQ(ticker.log, "touch action update tock queued");
}

TEST_F(TimersTest, MayCancelEachOtherAndRearmThemselves) {
    auto& ticker = scene().add<Ticker>();
    ticker.scheduleOnce("first", 0, [&] {
        // A one-time timer is already off the books when its function runs, which is what lets it
        // take its own name again below.
        EXPECT_FALSE(ticker.isScheduled("first"));
        // tick is due in this very frame but comes after "first", so cancelling it here must still
        // stop it.
        ticker.unschedule(&Ticker::tick);
        // Armed during the frame, it waits for the next one even with an interval of 0; otherwise
        // a timer that rearms itself would never let the frame end.
        ticker.scheduleOnce("first", 0, [&] { ticker.tock(); });
    });
    ticker.schedule(&Ticker::tick);
    step();
    EXPECT_EQ(ticker.log, "");
    step();
    EXPECT_EQ(ticker.log, "tock ");
    EXPECT_EQ(ticker.ticks, 0);
}

TEST_F(TimersTest, WaitForTheSceneAndThePauseAndFollowTheTimeScale) {
    auto waiting = std::make_unique<Ticker>();
    waiting->schedule(&Ticker::tick, 0.05f);
    waiting->run(act::moveBy(0, {1, 0}));
    step(10);
    director().pause();
    // Invisible on purpose: hiding a node does not stop its timers or actions.
    auto& ticker = scene().add({.visible = false}, std::move(waiting));
    step(10);
    EXPECT_EQ(ticker.ticks, 0);
    EXPECT_EQ(ticker.x(), 0);

    director().resume();
    director().setTimeScale(2);
    // Six frames at double speed are 0.2 seconds, four intervals of 0.05. A larger count would
    // mean that the 20 frames of waiting had been saved up.
    step(6);
    EXPECT_EQ(ticker.ticks, 4);
    EXPECT_EQ(ticker.x(), 1);
}

using PausedCanvas = Canvas;

TEST_F(PausedCanvas, APausedDirectorHoldsActionsButStillDrawsWhatCodeChangesAndANewScene) {
    auto& square = scene().add<ColorLayer>({}, red, Size{100, 100});
    square.run(act::moveBy(1, {100, 0}));
    director().pause();
    step(30);
    EXPECT_EQ(pixel(20, 50), red);
    EXPECT_NE(pixel(120, 50), red) << "the move waits";
    square.setColor(green);
    step();
    EXPECT_EQ(pixel(20, 50), green);

    auto next = std::make_unique<Scene>();
    next->add<ColorLayer>({}, blue, Size{200, 200});
    director().replaceScene(std::move(next));
    step();
    EXPECT_EQ(pixel(150, 150), blue);
    director().resume();
}

TEST_F(TimersTest, TheTimeScaleSlowsUpdatesTimersAndActionsOfTheNextSceneToo) {
    director().setTimeScale(0.5f);
    director().replaceScene(std::make_unique<Scene>());
    step();
    auto& ticker = scene().add<Ticker>();
    float updated = 0;
    ticker.schedule("each frame", 0, [&](float seconds) { updated += seconds; });
    ticker.schedule(&Ticker::tick, 0.1f);
    ticker.run(act::moveBy(0.5f, {10, 0}));
    // Thirty frames at half speed are 0.25 seconds: two ticks of 0.1, with 0.05 left over.
    step(30);
    EXPECT_FLOAT_EQ(updated, 0.25f);
    EXPECT_EQ(ticker.ticks, 2);
    // An action starts moving in the frame after it was run.
    step();
    EXPECT_NEAR(ticker.x(), 5, 0.01);
    // Now 61 frames have passed, 0.508 seconds, which makes five ticks. The action has had 60 of
    // them, its full half second, and must end at exactly 10.
    step(30);
    EXPECT_EQ(ticker.ticks, 5);
    EXPECT_EQ(ticker.x(), 10);
}

TEST_F(TimersTest, EndWithAnOwnerThatIsNoNode) {
    int ticks = 0;
    auto timers = std::make_unique<Timers>();
    // The interval fits sixteen times into a frame, but the first call destroys the Timers that is
    // calling it. The loop over due calls has to notice this and stop without touching the object
    // again.
    timers->schedule("tick", 0.001f, [&] {
        ++ticks;
        timers = nullptr;
    });
    step(3);
    EXPECT_EQ(ticks, 1);
}

} // namespace
} // namespace nivaro
