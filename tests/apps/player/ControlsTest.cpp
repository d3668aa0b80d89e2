/*
 * Feeds SDL events to Controls and checks what a game then gets from them: touches and sideways
 * acceleration on the scene, the back press at the host's listener, and the voice. The fixture is
 * at once the stage that runs the frames and the listener of its host. A test hands in events,
 * lets play run the frames, and compares the lists that the callbacks have filled; the voice is
 * asked for directly.
 */
#include "apps/player/Controls.h"

#include "engine/host/Host.h"
#include "engine/ui/Layout.h"
#include "tests/support/Stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A window of 840 x 1136, which has a bar of 100 on either side.
class ControlsTest : public Stage, HostListener {
protected:
    ControlsTest() {
        controls.setWindowSize({840, 1136});
        host().setListener(this);
        scene().listen({.touchesBegan = recorder("down"),
                        .touchesMoved = [this](const Touches& touches) { moved = touches; },
                        .touchesEnded = recorder("up"),
                        .acceleration = [this](const Acceleration& felt) { sideways.push_back(felt.x); }});
    }

    // SDL_Event is a union, so just the member that belongs to the type may be filled in.
    void mouse(Uint32 type, int x, int y) {
        if (type == SDL_MOUSEMOTION)
            controls.handle({.motion = {.type = type, .x = x, .y = y}});
        else
            controls.handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void key(SDL_Keycode code, Uint32 type = SDL_KEYDOWN) {
        controls.handle({.key = {.type = type, .keysym = {.sym = code}}});
    }

    /// Answers what was heard in those frames.
    std::vector<std::string> play(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            // The controls get their turn before the step, so that what they send for this frame
            // is there when the scene runs.
            controls.beforeFrame();
            step();
        }
        // Emptying the list as it is returned lets each expectation cover only what came since the
        // play before it.
        return std::exchange(heard, {});
    }

    // Window fractions run down from the top and scene heights run up from the bottom, and the
    // left bar lies below zero. The pixel (50, 500) gives x = 50 - 100 = -50, outside the scene,
    // while (200, 136) gives (100, 1000).
    Controls controls{[](Vec2 fraction) { return Vec2(fraction.x * 840 - 100, (1 - fraction.y) * 1136); }};
    std::vector<std::string> heard;
    Touches moved;
    std::vector<float> sideways;

private:
    std::function<void(const Touches&)> recorder(const char* what) {
        return [this, what](const Touches& touches) {
            for (const Touch& touch : touches)
                heard.push_back(fmt::format("{} {:.0f},{:.0f}", what, touch.location.x, touch.location.y));
        };
    }
    void onBackPressed() override { heard.push_back("back"); }
};

TEST_F(ControlsTest, TheMouseAndTheScreenAreFingersExceptOnTheBars) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 500);
    mouse(SDL_MOUSEBUTTONUP, 50, 500);
    EXPECT_THAT(play(), IsEmpty());

    mouse(SDL_MOUSEBUTTONDOWN, 200, 136);
    // The finger's id does not fit in 32 bits, so a narrowed id would lose it. Half of each side
    // is (420 - 100, 568).
    controls.handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 0.5f}});
    EXPECT_THAT(play(), ElementsAre("down 100,1000", "down 320,568"));
    mouse(SDL_MOUSEMOTION, 300, 236);
    mouse(SDL_MOUSEBUTTONUP, 300, 236);
    EXPECT_THAT(play(), ElementsAre("up 200,900"));
    // The mouse is already up, so the finger is the one touch left to release.
    controls.releaseAll();
    EXPECT_THAT(play(), ElementsAre("up 320,568"));
}

TEST_F(ControlsTest, LaneKeysPlayChordsAtThePointersHeight) {
    // The pointer only moves, with no button down. Its height of 836 from the top is 300 in the
    // scene, and the lanes are the middles of four columns of 160.
    mouse(SDL_MOUSEMOTION, 400, 836);
    for (const SDL_Keycode lane : {SDLK_d, SDLK_f, SDLK_j, SDLK_k})
        key(lane);
    EXPECT_THAT(play(), ElementsAre("down 80,300", "down 240,300", "down 400,300", "down 560,300"));
    key(SDLK_j, SDL_KEYUP);
    key(SDLK_ESCAPE);
    // The back press is heard before the lifted key, although the key went up first, because that
    // touch waits for the frame.
    EXPECT_THAT(play(), ElementsAre("back", "up 400,300"));
}

TEST_F(ControlsTest, WhileAFieldHasTheFocusKeysOnlyType) {
    std::string typed;
    input().focusText(scene(), {.insert = [&](std::string_view text) { typed += text; },
                                .deleteBackward = [&] { typed += '<'; },
                                .submit = [&] { typed += '!'; }});
    for (const SDL_Keycode code : {SDLK_d, SDLK_s, SDLK_SPACE})
        key(code);
    // Letters arrive by the text event alone. The key presses above must add nothing, or the d
    // would be typed twice.
    controls.handle({.text = {.type = SDL_TEXTINPUT, .text = "d钢"}});
    key(SDLK_BACKSPACE);
    key(SDLK_ESCAPE);
    EXPECT_THAT(play(3), IsEmpty());
    // Backspace gives the '<' and Escape the '!': in a field Escape submits and does not go back.
    EXPECT_EQ(typed, "d钢<!");
    EXPECT_THAT(sideways, testing::Each(0));
    EXPECT_EQ(controls.voice(), DesktopHost::Voice::silent);
}

TEST_F(ControlsTest, VSpeaksAndTheSpaceBarShoutsOverIt) {
    using enum DesktopHost::Voice;
    const std::pair<SDL_Keycode, Uint32> presses[] = {
        {SDLK_v, SDL_KEYDOWN}, {SDLK_SPACE, SDL_KEYDOWN}, {SDLK_SPACE, SDL_KEYUP}, {SDLK_v, SDL_KEYUP}};
    // This list of voices hides the fixture's list of the same name, which the test does not need.
    std::vector<DesktopHost::Voice> heard;
    for (const auto& [code, type] : presses) {
        key(code, type);
        heard.push_back(controls.voice());
    }
    EXPECT_THAT(heard, testing::ElementsAre(speaking, shouting, speaking, silent));
}

TEST_F(ControlsTest, ArrowsTiltAndSShakesFiveTimes) {
    key(SDLK_LEFT);
    play(30);
    EXPECT_FLOAT_EQ(sideways.back(), -0.4f);
    // Letting go and waiting brings the tilt to rest, so that it does not mix with the shake.
    key(SDLK_LEFT, SDL_KEYUP);
    play(30);

    sideways.clear();
    key(SDLK_s);
    play(60);
    // A swing may last several frames, so runs of equal values shrink to one, which leaves the
    // five swings and the rest after them.
    sideways.erase(std::unique(sideways.begin(), sideways.end()), sideways.end());
    EXPECT_THAT(sideways, ElementsAre(2, -2, 2, -2, 2, 0));
}

TEST_F(ControlsTest, EveryShakeGoesAgainstTheLastSwingThatTheScreenFelt) {
    const auto firstSwing = [&] {
        sideways.clear();
        key(SDLK_s);
        play(60);
        return sideways.front();
    };
    EXPECT_EQ(firstSwing(), 2);
    // Five swings that begin with 2 also end with 2, so the next shake begins with -2 and ends
    // there, and the third begins with 2 again.
    EXPECT_EQ(firstSwing(), -2);
    EXPECT_EQ(firstSwing(), 2);
    director().replaceScene(std::make_unique<Scene>());
    step();
    // The first listener went with the old scene. The last shake ended on 2, so a remembered swing
    // would give -2 here; a new scene has felt none and starts at 2.
    scene().listen({.acceleration = [this](const Acceleration& felt) { sideways.push_back(felt.x); }});
    EXPECT_EQ(firstSwing(), 2);
}

TEST_F(ControlsTest, TheWheelPinchesAndClicksNothing) {
    const SDL_Event twoNotchesUp{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 2}};
    controls.handle(twoNotchesUp);
    // The two fingers start 120 apart about the middle of the scene, 320,568, and have spread to
    // about 150 after ten frames.
    EXPECT_THAT(play(10), ElementsAre("down 260,568", "down 380,568"));
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NEAR(moved[0].location.distanceTo(moved[1].location), 150, 2);
    EXPECT_THAT(play(30), testing::SizeIs(2));

    // A layout over the whole window would take a tap from either finger, so silence shows that
    // the pinch does not count as a click.
    scene().add<Layout>({}, windowSize()).onTap([this] { heard.push_back("click"); });
    controls.handle(twoNotchesUp);
    EXPECT_THAT(play(40), IsEmpty());
}

} // namespace
} // namespace nivaro
