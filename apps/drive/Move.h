#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

namespace nivaro {

/// What the bot does next.
struct Move {
    /// One finger on each; none is no touch.
    std::vector<Vec2> points;
    Vec2 swipe;
    /// The fingers stay down until the next move.
    bool holds = false;
    /// In g, to the right.
    std::optional<float> tilt;
};

/// The bot looks at the game only this often.
inline constexpr int framesPerMove = 4;

} // namespace nivaro
