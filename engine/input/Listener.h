#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace nivaro {

/// A finger on the window. Its points are in window space.
struct Touch {
    /// The same from the finger's landing to its lifting.
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

using Touches = std::vector<Touch>;

/// What the accelerometer reads, in g; x grows to the right.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// What a node wants to hear; fill in any of it and hand it to `Node::listen`. Listeners hear in the reverse of drawing
/// order, also on hidden nodes, for as long as their node is in the running scene.
struct Listener {
    /// Answers whether to claim the touch. Only a claimed touch is followed by its moves and its end.
    std::function<bool(const Touch&)> touchBegan;
    std::function<void(const Touch&)> touchMoved;
    std::function<void(const Touch&)> touchEnded;
    /// The window has lost the touch. Without this function the touch counts as ended.
    std::function<void(const Touch&)> touchCancelled;
    /// Whether a claimed touch is kept from the listeners below and from every all-at-once listener.
    bool swallows = true;

    /// All at once: the touches of one event that no one has swallowed.
    std::function<void(const Touches&)> touchesBegan;
    std::function<void(const Touches&)> touchesMoved;
    std::function<void(const Touches&)> touchesEnded;
    /// The window has lost these touches. Without this function they count as ended.
    std::function<void(const Touches&)> touchesCancelled;

    std::function<void()> backKey;
    /// Once a frame.
    std::function<void(const Acceleration&)> acceleration;

    /// Hears `postEvent` with this name.
    std::string eventName;
    std::function<void(const std::string& text)> event;
};

} // namespace nivaro
