/*
 * Moves a node along an arc by turning the offset taken at the start, so rounding does not add up
 * from step to step.
 */
#include "game/shell/CircleTo.h"

#include "engine/scene/Node.h"

namespace nivaro {

Action CircleTo::create(float duration, Vec2 centre, float degrees) {
    return std::make_unique<CircleTo>(duration, centre, degrees);
}

void CircleTo::start(Node& node) {
    startOffset = node.position() - centre;
}

void CircleTo::step(Node& node, float progress) {
    const Vec2 next = centre + startOffset.rotated(-progress * radians);
    // Needs the position of the step before, so it comes ahead of `setPosition`.
    const float rotation = -toDegrees((next - node.position()).angle());
    node.setPosition(next);
    // A step that moves nothing has no heading.
    if (rotation != 0)
        node.setRotation(rotation);
}

} // namespace nivaro
