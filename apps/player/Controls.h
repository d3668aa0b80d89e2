#pragma once

#include "apps/player/DesktopHost.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <SDL_events.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace nivaro {

class Scene;
enum class TouchPhase;

/// Mouse, touch screen and keyboard as a phone's fingers, back key and accelerometer.
class Controls {
public:
    /// From a place in the window, as fractions of its size from the top left, to design points.
    using Projection = std::function<Vec2(Vec2 fraction)>;

    explicit Controls(Projection toDesign) : toDesign(std::move(toDesign)) {}

    /// In the units of the mouse.
    void setWindowSize(Size size) { window = size; }
    void handle(const SDL_Event& event);
    /// Moves on what takes time: the tilt, the shake and the pinch.
    void beforeFrame();
    /// Lets go of every finger and key.
    void releaseAll();

    /// Where a click or a touch has just come down, if that is what the event is.
    std::optional<Vec2> pressOf(const SDL_Event& event) const;
    /// The space bar shouts, V speaks.
    DesktopHost::Voice voice() const;

private:
    struct Pinch {
        Vec2 centre;
        float spread;
        float wantedSpread;
        int idleFrames = 0;
    };

    void onKeyDown(const SDL_KeyboardEvent& key);
    void onKeyUp(SDL_Keycode key);
    void onTypingKey(SDL_Keycode key);
    void onScreenFinger(const SDL_TouchFingerEvent& finger);
    void onWheel(float notches);
    void startShake();
    void advancePinch();
    void advanceTilt();

    bool press(int id, Vec2 point);
    void move(int id, Vec2 point);
    void lift(int id, TouchPhase phase);
    Vec2 fromMouse(int x, int y) const { return toDesign({x / window.width, y / window.height}); }

    Projection toDesign;
    Size window{1, 1};
    std::optional<Vec2> pointer;
    /// Where each finger that is down lies, by touch id.
    std::map<int, Vec2> fingers;
    std::map<SDL_FingerID, int> screenFingers;
    std::set<SDL_Keycode> heldKeys;
    std::optional<Pinch> pinch;
    Vec2 tilt;
    int shakeFramesLeft = 0;
    /// In g; the last swing of the shake is the same.
    float firstSwing = 0;
    Handle<Scene> lastShaken;
};

} // namespace nivaro
