/*
 * Checks what actions do to a node and in which frame. Tests start actions on nodes of the stage's
 * scene, step frames of a sixtieth of a second and compare positions, properties or the frames in
 * which callbacks ran. In a frame the actions run before the timers, and an action's first step is
 * at progress zero, so one of n frames ends on its step n + 1. Several tests rest on that count,
 * and on what a callback starts being stepped in the same pass.
 */
#include "engine/action/Actions.h"
#include "tests/support/Stage.h"

namespace nivaro {
namespace {

struct ActionsTest : Stage {
    Node& node = scene().add<Node>();
};

TEST_F(ActionsTest, StackedAndEasedMovesEndExactlyOnTheirSum) {
    constexpr int rows = 200;
    node.setPosition({0.1f, rows * 284});
    // Each move lasts nine frames and the next starts after one to seven, so they overlap.
    // Rounding in the 200 moves must not add up, as the sum is compared with exactly 0.
    for (int row = 0; row < rows; ++row) {
        node.run(act::sineOut(act::moveBy(0.15f, {0, -284})));
        step(1 + row % 7);
    }
    step(10);
    EXPECT_EQ(node.position(), Vec2(0.1f, 0));
}

TEST_F(ActionsTest, AMoveKeepsWhatCodeAndOtherMovesAdd) {
    node.run(act::moveTo(0.5f, {100, 0}));
    node.run(act::jumpBy(0.3f, {10, 0}, 50, 2));
    // Four of the jump's 18 frames have passed, near the top of the first of its two hops of 50.
    step(5);
    EXPECT_GT(node.y(), 45);
    step(15);
    // The jump is over but the move is not. The move must add only its own share, which is nothing
    // in height, and so keep the 7.
    node.setY(7);
    step(15);
    EXPECT_EQ(node.position(), Vec2(110, 7));
}

TEST_F(ActionsTest, AMoveAfterOneThatWasStoppedStartsFromWhereTheNodeIs) {
    node.setY(1000);
    node.run(act::moveBy(0.7f, {0, -333}));
    step(12);
    node.stopAllActions();
    // The distance is read after the stop, so this ends at 0 only if nothing of the stopped move
    // is still counted.
    node.run(act::moveBy(0.15f, {0, -node.y()}));
    step(10);
    EXPECT_EQ(node.y(), 0);
}

TEST_F(ActionsTest, ProgressRunsFromZeroToExactlyOneOnTheFrame) {
    std::vector<float> seen;
    node.run(act::tween(0.05f, [&](Node&, float t) { seen.push_back(t); }));
    EXPECT_TRUE(seen.empty());
    step(10);
    // Three frames give the values at 0, 1/3, 2/3 and 1; the steps after the end add none.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 1);
}

TEST_F(ActionsTest, CompositesRunEachCallOnceAndOnTime) {
    // The number of the first pass to come, so that marks count from 0.
    const auto start = director().frame() + 1;
    std::vector<std::int64_t> frames;
    const auto mark = [&] { frames.push_back(director().frame() - start); };
    // The negative delay takes no time, so the first mark falls on 0. The repeats give 3, 6 and 9,
    // and the spawn's own mark comes at once, on 9. The spawn lasts until 39, and the endless
    // second then marks 99 and 159; the next, 219, lies past the 200 steps.
    node.run(act::sequence(act::delay(-1), mark, act::moveBy(0, {1, 0}), act::repeat(act::after(0.05f, mark), 3),
                           act::backOut(act::spawn(act::delay(0.5f), mark)), act::forever(act::after(1, mark))));
    step(200);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 3, 6, 9, 9, 99, 159}));
    EXPECT_EQ(node.x(), 1);
}

TEST_F(ActionsTest, AnEndlessActionOfNoDurationRunsOnceAFrame) {
    int calls = 0;
    // Without a limit of one round a frame, this action would never let the step finish.
    node.run(act::forever([&] { ++calls; }));
    step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionsTest, ActionsStartedFromEachOthersEndsKeepTheTimeOfOneSequence) {
    // Ten moves of half a second, each started by the end of the one before, some of them through a call that takes no
    // time, must be where one sequence of the same moves is on every frame.
    constexpr int links = 10;
    Node& sequenced = scene().add<Node>();
    std::vector<Action> moves;
    for (int link = 0; link < links; ++link)
        moves.push_back(act::moveBy(0.5f, {6, 0}));
    sequenced.run(act::sequence(std::move(moves)));

    int started = 0;
    std::function<void()> next = [&] {
        if (++started > links)
            return;
        Action move = act::sequence(act::moveBy(0.5f, {6, 0}), [&] { next(); });
        // Every third move starts from inside a call of its own. The shared pointer makes the
        // lambda copyable while the action itself is moved out of it.
        if (started % 3 == 0)
            node.run([&node = node, move = std::make_shared<Action>(std::move(move))]() mutable {
                node.run(std::move(*move));
            });
        else
            node.run(std::move(move));
    };
    next();
    for (int frame = 0; frame <= 300; ++frame) {
        step();
        ASSERT_NEAR(node.x(), sequenced.x(), 1e-3f) << "frame " << frame;
    }
    EXPECT_EQ(node.x(), 60);
    // The end of the tenth move calls once more, which counts but starts nothing.
    EXPECT_EQ(started, links + 1);
}

TEST_F(ActionsTest, ActionsOfNoDurationThatStartEachOtherForEverGoOnFromFrameToFrame) {
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        node.run([&] { again(); });
    };
    node.run([&] { again(); });
    step();
    const int inOneFrame = calls;
    EXPECT_GE(inOneFrame, 1);
    step(3);
    EXPECT_EQ(calls, 4 * inOneFrame) << "as many in every frame";
    // Just the one action waits between frames, since each call ends as it starts the next.
    EXPECT_EQ(node.actionCount(), 1);
}

TEST_F(ActionsTest, WhereAnActionIsStartedDecidesThePassOfItsFirstStep) {
    // Started between frames, as by a touch, an action ends its duration after the pass that it first sees; started by
    // a timer, which runs after the actions, it waits for the next frame's pass; started by another action's end, it
    // steps in the same pass. Each shows its first step in that pass, so a fade that begins invisible never flashes.
    const auto fadeIn = [](float seconds) {
        return act::tween(seconds, [](Node& each, float t) { each.setOpacity(static_cast<int>(255 * t)); });
    };
    const auto start = director().frame() + 1;
    std::vector<std::int64_t> ends;
    const auto mark = [&] { ends.push_back(director().frame() - start); };
    Node& byTouch = scene().add<Node>();
    Node& byTimer = scene().add<Node>();
    Node& byAction = scene().add<Node>();
    byTouch.run(act::sequence(fadeIn(0.5f), mark));
    byTimer.scheduleOnce("fade", 0, [&] { byTimer.run(act::sequence(fadeIn(0.5f), mark)); });
    // The delay takes six frames, so this fade first steps in pass 6 and ends in pass 36, against
    // 30 for the touch and 31 for the timer.
    byAction.run(act::sequence(act::delay(0.1f), [&] { byAction.run(act::sequence(fadeIn(0.5f), mark)); }));
    step();
    EXPECT_EQ(byTouch.opacity(), 0);
    EXPECT_EQ(byTimer.opacity(), 255) << "not stepped before the next frame";
    step();
    EXPECT_EQ(byTimer.opacity(), 0);
    step(4);
    EXPECT_EQ(byAction.opacity(), 255);
    step();
    EXPECT_EQ(byAction.opacity(), 0) << "on the frame that the delay ends";
    step(40);
    EXPECT_EQ(ends, (std::vector<std::int64_t>{30, 31, 36}));
}

TEST_F(ActionsTest, ACallbackMayStopRestartOrRemove) {
    Node& child = node.add<Node>();
    const auto never = [] { ADD_FAILURE() << "ran after it was stopped"; };
    // Removing the parent takes the child with it, while the child's own action is still running
    // and still counted. The call beside it in the spawn must then not run.
    const auto removeParent = [&] {
        EXPECT_EQ(child.actionCount(), 1);
        node.remove();
    };
    // Stops the very sequence that is calling it, as well as the action after it that this pass
    // has not reached.
    const auto restart = [&] {
        child.stopAllActions();
        child.run(act::spawn(removeParent, never));
    };
    child.run(act::sequence(restart, never));
    child.run(never);
    const Handle<Node> handle = child;
    step();
    EXPECT_FALSE(handle) << "what a callback starts runs in the same pass";
    // One more frame shows that nothing of the removed nodes is run again.
    step();
}

TEST_F(ActionsTest, AnActionIsFoundByItsTagDuringItsOwnLastCallback) {
    constexpr int flight = 101;
    std::vector<bool> found;
    // The move's sequence asks in its last call and must still count as running. The second one
    // asks at 0.2 seconds, when the first is long gone.
    const auto look = [&] { found.push_back(node.hasAction(flight)); };
    node.run(act::sequence(act::moveBy(0.1f, {1, 0}), look), flight);
    node.run(act::sequence(act::delay(0.2f), look));
    step(20);
    EXPECT_EQ(found, (std::vector<bool>{true, false}));
}

TEST_F(ActionsTest, PropertiesStartFromWhereTheyAre) {
    node.setOpacity(100);
    node.setRotation(710);
    node.setVisible(false);
    // The turn goes from 710 to 730, the nearest angle equal to 10. The blink ends by restoring
    // the node's own state, which is hidden.
    node.run(act::spawn(act::fadeOut(1), act::rotateTo(1, 10), act::blink(1, 3), act::easeIn(act::scaleTo(1, 5), 2)));
    // A quarter of the way through, the first of three blinks is in its visible part, although the
    // node was hidden at the start.
    step(16);
    EXPECT_TRUE(node.isVisible());
    step(15);
    // Half of the second has passed: the opacity is half of 100, and the squared ease gives a
    // quarter of the way from 1 to 5, which is 2.
    EXPECT_EQ(node.opacity(), 50);
    EXPECT_FLOAT_EQ(node.scale(), 2);
    step(30);
    EXPECT_EQ(node.rotation(), 730);
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(node.actionCount(), 0);
}

TEST_F(ActionsTest, ATurnToAnAngleTakesTheShortWayAndEndsExactlyOnIt) {
    const struct {
        float from, to, end;
    } cases[] = {{-130.3f, 0.1f, 0.1f}, {0, 180, 180}, {0, -180, -180}, {0, 270, -90}, {-350.7f, 30, -330}};
    for (const auto& [from, to, end] : cases) {
        node.setRotation(from);
        node.run(act::rotateTo(0.1f, to));
        step(7);
        EXPECT_EQ(node.rotation(), end) << from << " to " << to;
    }
}

TEST_F(ActionsTest, StoppingActionsOrTimersLeavesTheOthersAndTheChildren) {
    std::string heard;
    Node& child = node.add<Node>();
    const auto setGoing = [&](Node& owner, char action, char timer) {
        owner.run(act::forever([&heard, action] { heard += action; }));
        owner.schedule("tick", 0, [&heard, timer] { heard += timer; });
    };
    setGoing(node, 'A', 'T');
    setGoing(child, 'a', 't');
    node.stopAllActions();
    step();
    // Only the node's action is gone. The child's action comes first, as actions run before
    // timers.
    EXPECT_EQ(std::exchange(heard, {}), "aTt");

    setGoing(node, 'A', 'T');
    node.unscheduleAll();
    step();
    // The node's action was started again after the child's, so it now runs second.
    EXPECT_EQ(heard, "aAt");
}

TEST_F(ActionsTest, AReverseRetracesTheWay) {
    // The short move ends 0.3 seconds before the curve beside it, so on the way back it must wait
    // that long before it starts.
    node.run(act::thereAndBack(
        act::sequence(act::bounceOut(act::moveBy(0.5f, {80, 0})),
                      act::spawn(act::bezierBy(0.5f, {0, 90}, {40, -20}, {5, 5}), act::moveBy(0.2f, {0, 30})))));
    std::vector<Vec2> way;
    for (int frame = 0; frame <= 120; ++frame) {
        step();
        way.push_back(node.position());
    }
    // Each way takes 60 frames, so entry 60 is the turning point: 80 + 5 across and 5 + 30 up.
    // Entries at equal distances from it must match, such as 10 and 110.
    EXPECT_EQ(way[60], Vec2(85, 35));
    for (int frame = 0; frame < 60; ++frame)
        EXPECT_LT(way[frame].distanceTo(way[120 - frame]), 0.01f) << frame;
}

} // namespace
} // namespace nivaro
