#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

struct Acceleration;

/// Proposes a random game over its parent when the player shakes the device: five swings within 3.5 s.
///
///     add<ShakeDetector>();
class ShakeDetector final : public Node {
public:
    /// `onProposal` runs just before each proposal shows.
    explicit ShakeDetector(std::function<void()> onProposal = {});

private:
    void onAcceleration(const Acceleration& acceleration);
    void countSwing(bool sounds);
    void shakeUpdate(float seconds);
    void propose();

    std::function<void()> onProposal;
    /// Whether the last swing along each axis went the positive way, so that the next has to go back.
    bool xLatch = false;
    bool yLatch = false;
    int swings = 0;
    float secondsShaking = 0;
    Handle<Node> proposal;
};

} // namespace nivaro
