/*
 * Tests turned rectangles for overlap with the separating axis theorem. `setVertexs` stores the
 * corners in local space, `updateVertices` carries them into the world, and the tests read the
 * result, so a new shape or position counts only after the next update. The point test also takes
 * its limits from the local corners.
 */
#include "game/shell/ObbRect.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {

void ObbRect::setVertexs(const Rect& rect) {
    setVertexs(rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()});
}

void ObbRect::updateVertices(Vec2 centre, float degrees) {
    const double angle = static_cast<float>(degrees * std::numbers::pi / 180);
    const auto cosine = static_cast<float>(std::cos(angle));
    const auto sine = static_cast<float>(std::sin(angle));
    // With y pointing up, a corner at (1, 0) turned by 90 degrees lands at (0, -1), which is
    // clockwise.
    std::ranges::transform(local, world.begin(), [&](Vec2 corner) {
        return centre + Vec2{corner.x * cosine + corner.y * sine, corner.y * cosine - corner.x * sine};
    });
}

void ObbRect::updateVertices(const Node& node) {
    std::ranges::transform(local, world.begin(), [&](Vec2 corner) { return node.toWorld(corner); });
}

std::array<Vec2, 4> ObbRect::getAxies() const {
    std::array<Vec2, 4> axes;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const Vec2 edge = (world[i] - world[(i + 1) % world.size()]).normalized();
        axes[i] = {-edge.y, edge.x};
    }
    return axes;
}

ObbRect::Span ObbRect::getDeclutch(Vec2 axis) const {
    const auto [min, max] =
        std::minmax({axis.dot(world[0]), axis.dot(world[1]), axis.dot(world[2]), axis.dot(world[3])});
    return {min, max};
}

bool ObbRect::isCollideRectAndRect(const ObbRect& other) const {
    // The comparisons are strict, so spans that merely touch, such as 0 to 10 and 10 to 20, do not
    // separate the rectangles.
    const auto separates = [&](Vec2 axis) {
        const Span mine = getDeclutch(axis);
        const Span theirs = other.getDeclutch(axis);
        return mine.max < theirs.min || theirs.max < mine.min;
    };
    // Two convex shapes are apart exactly when a normal of one of their edges separates them, so
    // the normals of both have to be tried.
    return std::ranges::none_of(getAxies(), separates) && std::ranges::none_of(other.getAxies(), separates);
}

bool ObbRect::isCollideRectAndPoint(Vec2 point) const {
    // The middle of a diagonal is the centre. The offset from it is split along the two edges that
    // meet at corner 1.
    const Vec2 offset = point - (world[1] + world[3]) / 2;
    const float along = offset.dot((world[1] - world[0]).normalized());
    const float across = offset.dot((world[2] - world[1]).normalized());
    return along >= local[0].x && along <= local[1].x && across >= local[1].y && across <= local[2].y;
}

} // namespace nivaro
