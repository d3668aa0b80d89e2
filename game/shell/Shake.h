#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace nivaro {

/// Jitters a node ever harder about where it stood, then puts it back. A strength is the largest offset, in points.
class Shake : public Tween {
public:
    static Action create(float duration, float strength) { return createWithStrength(duration, strength, strength); }
    static Action createWithStrength(float duration, float strengthX, float strengthY);

    Shake(float duration, Vec2 strength) : Tween(duration), strength(strength) {}

    void start(Node& node) override;
    void stop(Node& node) override;

private:
    void step(Node& node, float progress) override;
    /// The share of the full strength.
    virtual float amplitude(float progress) const { return progress; }

    Vec2 strength;
    Vec2 home;
};

/// A shake that starts at full strength and dies down.
class FallOffShake final : public Shake {
public:
    static Action create(float duration, float strength) { return createWithStrength(duration, strength, strength); }
    static Action createWithStrength(float duration, float strengthX, float strengthY);

    using Shake::Shake;

private:
    float amplitude(float progress) const override;
};

/// Ten jolts up and down in 0.4 s, which end where they began.
Action cameraShock(float strength);

} // namespace nivaro
