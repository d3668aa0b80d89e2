#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace nivaro {

/// Carries a node around a point, facing the way it goes.
class CircleTo final : public Tween {
public:
    /// A positive angle is clockwise.
    static Action create(float duration, Vec2 centre, float degrees);

    CircleTo(float duration, Vec2 centre, float degrees)
        : Tween(duration), centre(centre), radians(toRadians(degrees)) {}

    void start(Node& node) override;

private:
    void step(Node& node, float progress) override;

    Vec2 centre;
    float radians;
    Vec2 startOffset;
};

} // namespace nivaro
