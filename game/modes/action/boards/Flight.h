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
    /// Where each fall starts.
    float fallStart = firstFallSpeed;
    /// The fall quickens by `slowGrowth` while it is at most `slowUpTo`, then by `middleGrowth` while it is at most
    /// `middleUpTo`, then by `fastGrowth`.
    double slowGrowth = 1.16;
    double middleGrowth = 1.09;
    double fastGrowth = 1.04;
    float slowUpTo = 4;
    float middleUpTo = 8;
    float riseSpeed = 0;
    float fallSpeed = firstFallSpeed;
    bool isFalling = false;

    constexpr void launch(float speed) {
        riseSpeed = speed;
        fallSpeed = fallStart;
        isFalling = false;
    }

    /// One frame; the answer is the change of height.
    constexpr float step() {
        isFalling = riseSpeed <= leastRise;
        if (!isFalling)
            return riseSpeed = static_cast<float>(riseSpeed * damping);
        const double growth = fallSpeed <= slowUpTo ? slowGrowth : fallSpeed <= middleUpTo ? middleGrowth : fastGrowth;
        fallSpeed = static_cast<float>(fallSpeed * growth);
        return -fallSpeed;
    }
};

} // namespace nivaro
