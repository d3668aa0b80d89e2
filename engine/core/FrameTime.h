#pragma once

namespace nivaro {

inline constexpr int framesPerSecond = 60;
/// Seconds.
inline constexpr float frameTime = 1.0f / framesPerSecond;

/// Whether `elapsed` seconds reach `duration`. Durations are written as floats, and 0.05f is a hair longer than three
/// frames: without some slack it would take four.
constexpr bool hasElapsed(double elapsed, double duration) {
    return elapsed >= duration * (1 - 1e-7) - 1e-6;
}

} // namespace nivaro
