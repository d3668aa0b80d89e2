/*
 * Turns SDL events into queued touches, text and key actions, and into one acceleration reading a
 * frame. Mouse, lane keys, wheel and touch screen all go through press(), move() and lift(), which
 * share the map of fingers that are down and so keep each touch to one beginning and one end.
 * Events only set goals for the tilt, shake and pinch; beforeFrame() moves these on and has to run
 * once for each game frame.
 */
#include "apps/player/Controls.h"

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

// Touch ids.
constexpr int mouseFinger = 0;
// Each source has its own range, so that none can move or lift another's touch: lanes take 1 to 4,
// the pinch 5 and 6, and screen fingers 7 upwards.
constexpr int firstLaneFinger = 1;
constexpr int firstPinchFinger = 5;
constexpr int firstScreenFinger = 7;

constexpr std::array<SDL_Keycode, 4> laneKeys{SDLK_d, SDLK_f, SDLK_j, SDLK_k};
/// Of the window's height, until the pointer has been seen: the second row of a four-row board.
constexpr float usualLaneHeight = 0.375f;

/// In g, and the share of the way there that a frame covers.
constexpr float fullTilt = 0.4f;
constexpr float tiltResponse = 0.25f;

constexpr float swingStrength = 2;
constexpr int swings = 5;
constexpr int framesPerSwing = 6;

/// Points from the centre of a pinch to each finger.
constexpr float firstSpread = 60;
constexpr float leastSpread = 8;
constexpr float mostSpread = 500;
constexpr float zoomPerNotch = 1.12f;
constexpr float pinchResponse = 0.3f;
constexpr int pinchPatienceFrames = 18;

std::optional<int> laneOf(SDL_Keycode key) {
    const auto found = std::ranges::find(laneKeys, key);
    return found == laneKeys.end() ? std::nullopt : std::optional(static_cast<int>(found - laneKeys.begin()));
}

} // namespace

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        pointer = fromMouse(event.motion.x, event.motion.y);
        move(mouseFinger, *pointer);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (const auto point = pressOf(event))
            press(mouseFinger, *point);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            lift(mouseFinger, TouchPhase::Ended);
        break;
    case SDL_MOUSEWHEEL:
        onWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        onScreenFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
        onKeyDown(event.key);
        break;
    case SDL_KEYUP:
        onKeyUp(event.key.keysym.sym);
        break;
    case SDL_TEXTINPUT:
        if (input().textFocus())
            input().queueText(event.text.text);
        break;
    default:
        break;
    }
}

void Controls::beforeFrame() {
    advancePinch();
    advanceTilt();
}

// Each lift() removes the first entry, which is what ends the loop. Forgetting the screen fingers
// makes their later motion and release events do nothing. The tilt is not reset, but with no key
// held it eases back to level.
void Controls::releaseAll() {
    while (!fingers.empty())
        lift(fingers.begin()->first, TouchPhase::Cancelled);
    screenFingers.clear();
    heldKeys.clear();
    pinch.reset();
}

std::optional<Vec2> Controls::pressOf(const SDL_Event& event) const {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        return fromMouse(event.button.x, event.button.y);
    if (event.type == SDL_FINGERDOWN)
        return toDesign({event.tfinger.x, event.tfinger.y});
    return std::nullopt;
}

void Controls::onKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // While a text field has the focus, keys neither play lanes nor count as held, and repeats
    // pass, so holding backspace goes on deleting. Releases still reach onKeyUp(), so a lane
    // pressed before the focus came is lifted.
    if (input().textFocus()) {
        onTypingKey(key);
        return;
    }
    if (event.repeat)
        return;
    heldKeys.insert(key);
    if (const auto lane = laneOf(key)) {
        const Size size = windowSize();
        // The pointer may lie over the bars, where press() would refuse the touch, so its height
        // is first brought inside. Across, the touch lands mid-lane: in a width of 640, the four
        // keys give 80, 240, 400 and 560.
        const float y = pointer ? std::clamp(pointer->y, 1.0f, size.height - 1) : size.height * usualLaneHeight;
        press(firstLaneFinger + *lane, {size.width * (*lane + 0.5f) / laneKeys.size(), y});
    } else if (key == SDLK_ESCAPE) {
        host().listener().onBackPressed();
        input().queueBackKey();
    } else if (key == SDLK_s && shakeFramesLeft == 0) {
        startShake();
    }
}

DesktopHost::Voice Controls::voice() const {
    using enum DesktopHost::Voice;
    return heldKeys.contains(SDLK_SPACE) ? shouting : heldKeys.contains(SDLK_v) ? speaking : silent;
}

void Controls::onKeyUp(SDL_Keycode key) {
    heldKeys.erase(key);
    if (const auto lane = laneOf(key))
        lift(firstLaneFinger + *lane, TouchPhase::Ended);
}

void Controls::onTypingKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE)
        input().queueDeleteBackward();
    // On a phone, too, the back key first puts the keyboard away.
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE)
        input().queueSubmit();
}

void Controls::onScreenFinger(const SDL_TouchFingerEvent& finger) {
    const Vec2 point = toDesign({finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) {
        int id = firstScreenFinger;
        while (fingers.contains(id))
            ++id;
        // A finger that comes down outside the game is not recorded, so the rest of its events are
        // ignored, even if it slides in.
        if (press(id, point))
            screenFingers[finger.fingerId] = id;
        return;
    }
    const auto known = screenFingers.find(finger.fingerId);
    if (known == screenFingers.end())
        return;
    // The release may come at a new place, and lift() reports the last stored one, so the finger
    // is moved there first.
    move(known->second, point);
    if (finger.type == SDL_FINGERUP) {
        lift(known->second, TouchPhase::Ended);
        screenFingers.erase(known);
    }
}

void Controls::onWheel(float notches) {
    if (notches == 0)
        return;
    if (!pinch) {
        const Size size = windowSize();
        const Vec2 at = pointer.value_or(size.centre());
        // Kept far enough from the sides for both fingers to start inside the width.
        const Vec2 centre{std::clamp(at.x, firstSpread, size.width - firstSpread), std::clamp(at.y, 0.0f, size.height)};
        pinch = Pinch{centre, firstSpread, firstSpread};
        press(firstPinchFinger, centre - Vec2(firstSpread, 0));
        press(firstPinchFinger + 1, centre + Vec2(firstSpread, 0));
    }
    // Notches multiply, so one up and one down cancel out: from 60, one notch up wants 67.2 and a
    // second about 75.3.
    pinch->wantedSpread = std::clamp(pinch->wantedSpread * std::pow(zoomPerNotch, notches), leastSpread, mostSpread);
    pinch->idleFrames = 0;
}

void Controls::startShake() {
    // A screen counts a swing only when it goes against the last one that it felt, and the first when it goes right.
    Scene* scene = director().runningScene();
    // The number of swings is odd, so a shake ends in the direction in which it began. Another one
    // in the same scene therefore has to start the opposite way.
    firstSwing = lastShaken == scene ? -firstSwing : swingStrength;
    lastShaken = scene;
    shakeFramesLeft = swings * framesPerSwing;
}

void Controls::advancePinch() {
    if (!pinch)
        return;
    // Each wheel event sets the count back to 0, so the fingers stay down through 18 quiet frames
    // and are lifted on the 19th.
    if (++pinch->idleFrames > pinchPatienceFrames) {
        // Cancelled, so that turning the wheel over a button does not click it.
        lift(firstPinchFinger, TouchPhase::Cancelled);
        lift(firstPinchFinger + 1, TouchPhase::Cancelled);
        pinch.reset();
        return;
    }
    // Covers 30% of what is left each frame, so a step from 60 to 67.2 first reaches 62.16. move()
    // does not check the bounds, so a wide spread may carry the fingers off the screen.
    pinch->spread += (pinch->wantedSpread - pinch->spread) * pinchResponse;
    move(firstPinchFinger, pinch->centre - Vec2(pinch->spread, 0));
    move(firstPinchFinger + 1, pinch->centre + Vec2(pinch->spread, 0));
}

void Controls::advanceTilt() {
    const auto axis = [this](SDL_Keycode less, SDL_Keycode more) {
        return int{heldKeys.contains(more)} - int{heldKeys.contains(less)};
    };
    const Vec2 wanted = Vec2(axis(SDLK_LEFT, SDLK_RIGHT), axis(SDLK_DOWN, SDLK_UP)) * fullTilt;
    const Vec2 gap = wanted - tilt;
    // A quarter of the gap a frame: towards 0.4 the tilt goes 0.1, 0.175 and so on. The last bit
    // is jumped, since easing alone would only creep closer.
    tilt = gap.length() < 0.001f ? wanted : tilt + gap * tiltResponse;

    // Completes a vector of length 1. Even with two arrows held, the squares of the tilt add up to
    // at most 0.32, so the root stays real.
    Acceleration felt{tilt.x, tilt.y, -std::sqrt(1 - tilt.dot(tilt))};
    if (shakeFramesLeft > 0)
        felt.x = --shakeFramesLeft / framesPerSwing % 2 == 0 ? firstSwing : -firstSwing;
    input().setAcceleration(felt);
}

bool Controls::press(int id, Vec2 point) {
    // The bars beside the game are not part of its screen.
    if (!Rect({}, windowSize()).contains(point) || !fingers.emplace(id, point).second)
        return false;
    input().queueTouch(TouchPhase::Began, id, point);
    return true;
}

void Controls::move(int id, Vec2 point) {
    const auto finger = fingers.find(id);
    // Mouse motion with no button down ends here, as does a move to the same place.
    if (finger == fingers.end() || finger->second == point)
        return;
    finger->second = point;
    input().queueTouch(TouchPhase::Moved, id, point);
}

void Controls::lift(int id, TouchPhase phase) {
    // Taking the entry out makes a second lift of the same id do nothing.
    if (const auto finger = fingers.extract(id))
        input().queueTouch(phase, id, finger.mapped());
}

} // namespace nivaro
