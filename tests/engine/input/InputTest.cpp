/*
 * Sends touches, named events and accelerometer readings through the input and checks which nodes
 * of a scene hear them, and in what order. The layers write what they hear into one shared string,
 * so a single comparison covers receivers, order and grouping. Touches are queued first and reach
 * the handlers when a frame is stepped. Reading the string through take() empties it, so the next
 * expectation starts afresh.
 */
#include "engine/scene/Layer.h"
#include "tests/support/Stage.h"

#include <utility>

namespace nivaro {
namespace {

std::string heard;

/// Notes every touch that it hears under its name.
struct Ear : Layer {
    bool claims = true;
    bool goesDeaf = false;

    explicit Ear(TouchMode mode = TouchMode::OneByOne) {
        setTouchMode(mode);
        setTouchEnabled(true);
    }

    // One call makes one entry that ends in a space. Fingers 2 and 1 together on a nameless layer
    // give "+21 ", while two single calls would give "+2 +1 ".
    void note(const char* what, const Touches& touches) {
        heard += name() + what;
        for (const Touch& touch : touches)
            heard += std::to_string(touch.id);
        heard += ' ';
    }
    bool onTouchBegan(const Touch& touch) override {
        note("+", {touch});
        setTouchEnabled(!goesDeaf);
        return claims;
    }
    void onTouchMoved(const Touch& touch) override { note("~", {touch}); }
    void onTouchEnded(const Touch& touch) override { note("-", {touch}); }
    void onTouchesBegan(const Touches& touches) override { note("+", touches); }
    void onTouchesMoved(const Touches& touches) override { note("~", touches); }
    void onTouchesEnded(const Touches& touches) override { note("-", touches); }
};

/// Tells a lost touch from an ended one.
struct Canceller : Ear {
    using Ear::Ear;
    void onTouchCancelled(const Touch& touch) override { note("x", {touch}); }
    void onTouchesCancelled(const Touches& touches) override { note("x", touches); }
};

struct InputTest : Stage {
    InputTest() { heard.clear(); }
    static std::string take() { return std::exchange(heard, {}); }
};

TEST_F(InputTest, TouchesGoAgainstTheDrawingOrderUntilOneIsSwallowed) {
    scene().add<Ear>({.name = "all"}, TouchMode::AllAtOnce);
    Ear& parent = scene().add<Ear>({.name = "parent"});
    Ear& behind = parent.add<Ear>({.z = -1, .name = "behind"});
    // Hidden layers hear too: front is invisible and still comes first. The chained assignment
    // makes both front and parent refuse the touch.
    parent.add<Ear>({.name = "front", .visible = false}).claims = parent.claims = false;
    tap({});
    EXPECT_EQ(take(), "front+0 parent+0 behind+0 behind-0 ");
    // With no claim left among the one-by-one layers, the touch gets through to the all-at-once
    // layer.
    behind.claims = false;
    tap({});
    EXPECT_EQ(take(), "front+0 parent+0 behind+0 all+0 all-0 ");
}

TEST_F(InputTest, AClaimedTouchStaysWithItsOwnerUnderAShieldAndEndsWhenLost) {
    Touch last;
    // The listener has no touchBegan and so never claims the touch; the board's own moves must not
    // reach it.
    scene().add<Ear>({.name = "board"}).listen({.touchMoved = [](const Touch&) { ADD_FAILURE(); }});
    // Claims the touch without swallowing it, so the board can claim it as well and both hear how
    // it ends.
    scene().add<Node>().listen({.touchBegan = [](const Touch&) { return true; },
                                .touchCancelled = [&](const Touch& touch) { last = touch; },
                                .swallows = false});
    touch(TouchPhase::Began, {1, 1}, 4);
    scene().add<Ear>({.name = "shield"});
    // Two moves of a finger in one frame melt into one: the board notes a single "~4" and the
    // location ends at (3, 3).
    input().queueTouch(TouchPhase::Moved, 4, {2, 2});
    touch(TouchPhase::Moved, {3, 3}, 4);
    input().cancelTouches();
    step();
    EXPECT_EQ(take(), "board+4 board~4 board-4 ");
    EXPECT_EQ(last.start, Vec2(1, 1));
    EXPECT_EQ(last.location, Vec2(3, 3));
}

TEST_F(InputTest, FingersOfOneFrameArriveTogetherAndInOrder) {
    scene().add<Ear>({}, TouchMode::AllAtOnce);
    input().queueTouch(TouchPhase::Began, 2, {});
    input().queueTouch(TouchPhase::Ended, 2, {});
    input().queueTouch(TouchPhase::Began, 1, {});
    // Finger 1 joins the first batch although finger 2 has ended before it in the queue. The
    // second start of finger 2 must wait for its own end, hence "+21 -2 +2 ".
    touch(TouchPhase::Began, {}, 2);
    EXPECT_EQ(take(), "+21 -2 +2 ");

    for (const int finger : {1, 2, 1, 2, 1})
        input().queueTouch(TouchPhase::Moved, finger, {finger, 0});
    step();
    EXPECT_EQ(take(), "~12 ");
}

TEST_F(InputTest, ALostTouchIsCancelledWhereThatIsHeardAndElseEnded) {
    // Takes the layer out at the end, so that it cannot hear the touch meant for the next one.
    const auto loseATouch = [](Ear& ear) {
        touch(TouchPhase::Began, {}, 3);
        input().cancelTouches();
        step();
        ear.remove();
    };
    for (const auto mode : {TouchMode::AllAtOnce, TouchMode::OneByOne}) {
        loseATouch(scene().add<Ear>({.name = "plain"}, mode));
        loseATouch(scene().add<Canceller>({.name = "lost"}, mode));
        EXPECT_EQ(take(), "plain+3 plain-3 lost+3 lostx3 ");
    }
}

TEST_F(InputTest, AHeldTouchIsOneObjectThatFollowsItsFinger) {
    touch(TouchPhase::Began, {1, 2}, 7);
    // No layer has to claim the touch for this. The object stays readable through this pointer
    // after the input has let go of it.
    const auto held = input().heldTouch(7);
    ASSERT_TRUE(held);
    touch(TouchPhase::Moved, {3, 4}, 7);
    touch(TouchPhase::Moved, {5, 6}, 7);
    EXPECT_EQ(held->id, 7);
    EXPECT_EQ(held->start, Vec2(1, 2));
    EXPECT_EQ(held->previous, Vec2(3, 4));
    EXPECT_EQ(held->location, Vec2(5, 6));
    touch(TouchPhase::Ended, {8, 9}, 7);
    EXPECT_FALSE(input().heldTouch(7));
    EXPECT_EQ(held->location, Vec2(8, 9));
}

TEST_F(InputTest, ALayerTurnedUpsideDownSwapsLeftAndRightExactly) {
    const auto& turned = scene().add<Layer>({.rotation = 180});
    const Size window = windowSize();
    EXPECT_EQ(turned.toLocal({100, 200}), Vec2(window.width - 100, window.height - 200));
    // The origin lands on the far corner, so the turn goes about the middle of the window.
    EXPECT_EQ(turned.toLocal({0, 0}), Vec2(window.width, window.height));
}

TEST_F(InputTest, ALayerSwitchedOffInItsHandlerHearsNoMore) {
    // The layer claims finger 1 and goes deaf in the same call, so it hears neither the tap of
    // finger 0 nor the end of the finger it owns.
    scene().add<Ear>().goesDeaf = true;
    input().queueTouch(TouchPhase::Began, 1, {});
    tap({});
    touch(TouchPhase::Ended, {}, 1);
    EXPECT_EQ(take(), "+1 ");
}

TEST_F(InputTest, TouchesPassAPauseButNotATransition) {
    director().pause();
    director().replaceScene(Scene::with(std::make_unique<Ear>()), {Transition::Kind::MoveInFromTop, 0.3f});
    // This touch begins during the transition, so its end goes unheard as well, even after the 20
    // steps. The next tap is heard without any call here to resume the director.
    touch(TouchPhase::Began, {});
    step(20);
    touch(TouchPhase::Ended, {});
    EXPECT_EQ(take(), "");
    tap({});
    EXPECT_EQ(take(), "+0 -0 ");
}

TEST_F(InputTest, ANamedEventReachesOnlyItsListeners) {
    scene().listen({.eventName = "saved", .event = [](const std::string& text) { heard += text; }});
    postEvent("saved", "a.jpg");
    postEvent("lost", "b.jpg");
    EXPECT_EQ(take(), "a.jpg");
}

TEST_F(InputTest, TheAccelerometerIsHeardInTheOrderOfTouchesAndOnlyInTheRunningScene) {
    const auto ear = [](Node& node) {
        return node.listen({.acceleration = [&node](const Acceleration& a) {
            heard += node.name() + std::to_string(static_cast<int>(a.x)) + ' ';
        }});
    };
    // Drawn from back to front the tree gives c, aBehind, a, aFront, twice, bBehind, b. z counts
    // among siblings only, so bBehind with -3 still lies over twice with 0.
    Node& a = scene().add<Node>({.name = "a"});
    Node& aBehind = a.add<Node>({.z = -1, .name = "aBehind"});
    Node& aFront = a.add<Node>({.z = 1, .name = "aFront"});
    Node& b = scene().add<Node>({.z = 2, .name = "b"});
    Node& bBehind = b.add<Node>({.z = -3, .name = "bBehind"});
    Node& c = scene().add<Node>({.z = -1, .name = "c"});
    Node& gone = c.add<Node>({.name = "gone"});
    Node& twice = scene().add<Node>({.name = "twice"});
    Node away;
    // Not in the order in which they hear.
    for (Node* node : {&c, &away, &aBehind, &gone, &bBehind, &b, &aFront, &twice, &a})
        ear(*node);
    // Of two, one stops.
    twice.stopListening(ear(twice));
    gone.remove();
    input().setAcceleration({3, 0, -1});
    step();
    EXPECT_EQ(take(), "b3 bBehind3 twice3 aFront3 a3 aBehind3 c3 ");
    // Takes bBehind along. The reading is not set again, yet the next step delivers it once more.
    b.remove();
    step();
    EXPECT_EQ(take(), "twice3 aFront3 a3 aBehind3 c3 ");
}

} // namespace
} // namespace nivaro
