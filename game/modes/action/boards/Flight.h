#pragma once

namespace nivaro {

/// The motion of a ball that is thrown upwards: a rise that dies away, then a fall that never stops quickening.
/// Speeds are points a frame.
struct Flight {
    static constexpr float firstFallSpeed = 1.5f;

    /// The share of the rise that is left after each frame.
    double damping = 1;
    /// The rise ends at this speed, and `riseSpeed` keeps its last value.
    float leastRise = 0;
    float riseSpeed = 0;
    float fallSpeed = firstFallSpeed;
    bool isFalling = false;

    constexpr void launch(float speed) {
        riseSpeed = speed;
        fallSpeed = firstFallSpeed;
        isFalling = false;
    }

    /// One frame; the answer is the change of height.
    constexpr float step() {
        isFalling = riseSpeed <= leastRise;
        if (!isFalling)
            return riseSpeed = static_cast<float>(riseSpeed * damping);
        fallSpeed = static_cast<float>(fallSpeed * (fallSpeed <= 4 ? 1.16 : fallSpeed <= 8 ? 1.09 : 1.04));
        return -fallSpeed;
    }
};

} // namespace nivaro
