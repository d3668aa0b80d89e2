#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

namespace nivaro {

/// What a good player does next. The bots of the driver, the soak, the benchmark and the tests carry it out.
struct Move {
    /// One finger on each; none is no touch.
    std::vector<Vec2> points;
    Vec2 swipe;
    /// The fingers stay down until the next move.
    bool holds = false;
    /// The fingers held by the move before slide to `points` instead of lifting and landing there.
    bool slides = false;
    /// In g, to the right.
    std::optional<float> tilt;
    /// The loudness that the microphone hears, for a game that listens.
    std::optional<float> voice;
};

/// A bot looks at the game only this often.
inline constexpr int framesPerMove = 4;

} // namespace nivaro
