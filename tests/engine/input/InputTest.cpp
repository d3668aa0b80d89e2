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
    void onTouchesEnded(const Touches& touches) override { note("-", touches); }
};

struct InputTest : Stage {
    InputTest() { heard.clear(); }
    static std::string take() { return std::exchange(heard, {}); }
};

TEST_F(InputTest, TouchesGoAgainstTheDrawingOrderUntilOneIsSwallowed) {
    scene().add<Ear>({.name = "all"}, TouchMode::AllAtOnce);
    Ear& parent = scene().add<Ear>({.name = "parent"});
    Ear& behind = parent.add<Ear>({.z = -1, .name = "behind"});
    parent.add<Ear>({.name = "front", .visible = false}).claims = parent.claims = false;
    tap({});
    EXPECT_EQ(take(), "front+0 parent+0 behind+0 behind-0 ");
    behind.claims = false;
    tap({});
    EXPECT_EQ(take(), "front+0 parent+0 behind+0 all+0 all-0 ");
}

TEST_F(InputTest, AClaimedTouchStaysWithItsOwnerUnderAShieldAndEndsWhenLost) {
    Touch last;
    scene().add<Ear>({.name = "board"}).listen({.touchMoved = [](const Touch&) { ADD_FAILURE(); }});
    scene().add<Node>().listen({.touchBegan = [](const Touch&) { return true; },
                                .touchCancelled = [&](const Touch& touch) { last = touch; },
                                .swallows = false});
    touch(TouchPhase::Began, {1, 1}, 4);
    scene().add<Ear>({.name = "shield"});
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
    touch(TouchPhase::Began, {}, 2);
    EXPECT_EQ(take(), "+21 -2 +2 ");
}

TEST_F(InputTest, ALayerSwitchedOffInItsHandlerHearsNoMore) {
    scene().add<Ear>().goesDeaf = true;
    input().queueTouch(TouchPhase::Began, 1, {});
    tap({});
    touch(TouchPhase::Ended, {}, 1);
    EXPECT_EQ(take(), "+1 ");
}

TEST_F(InputTest, TouchesPassAPauseButNotATransition) {
    director().pause();
    director().replaceScene(Scene::with(std::make_unique<Ear>()), {Transition::Kind::MoveInFromTop, 0.3f});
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

} // namespace
} // namespace nivaro
