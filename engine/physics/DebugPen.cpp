/*
 * Builds each debugging figure from filled polygons that go to the draw list with the pen's
 * transform. An outline is a loop of thin quads, and a solid figure is a fan with such a loop over
 * it. Circles become polygons of sixteen corners first.
 */
#include "engine/physics/DebugPen.h"

#include <numbers>

namespace nivaro {
namespace {

/// The pieces of a circle's outline.
constexpr int circlePieces = 16;

Color halved(Color color) {
    return {static_cast<std::uint8_t>(color.r / 2), static_cast<std::uint8_t>(color.g / 2),
            static_cast<std::uint8_t>(color.b / 2), 128};
}

} // namespace

void DebugPen::line(Vec2 from, Vec2 to, Color color, float width) {
    // The quad reaches half the width past both ends, so that the lines of a loop overlap at its
    // corners. From (0, 0) to (10, 0) at width 2 it spans (-1, -1) to (11, 1).
    const Vec2 along = (to - from).normalized() * (width / 2);
    const Vec2 side{-along.y, along.x};
    const Vec2 corners[] = {from - side - along, to - side + along, to + side + along, from + side - along};
    list.polygon(toWorld, corners, color);
}

void DebugPen::loop(std::span<const Vec2> corners, Color color) {
    // The remainder leads the last corner back to the first; no corners draw nothing.
    for (std::size_t i = 0; i < corners.size(); ++i)
        line(corners[i], corners[(i + 1) % corners.size()], color);
}

void DebugPen::solidPolygon(std::span<const Vec2> corners, Color color) {
    // The fill goes first, so that the outline lies over it.
    list.polygon(toWorld, corners, halved(color));
    loop(corners, color);
}

void DebugPen::circle(Vec2 centre, float radius, float angle, Color color) {
    solidPolygon(circleCorners(centre, radius), color);
    line(centre, centre + Vec2{radius, 0}.rotated(angle), color);
}

void DebugPen::dot(Vec2 at, Color color, float size) {
    const Vec2 half{size / 2, size / 2};
    const Vec2 corners[] = {at - half, at + Vec2{half.x, -half.y}, at + half, at + Vec2{-half.x, half.y}};
    list.polygon(toWorld, corners, color);
}

std::vector<Vec2> DebugPen::circleCorners(Vec2 centre, float radius) {
    std::vector<Vec2> corners;
    // Corners lie 22.5 degrees apart from angle 0; the first is not repeated, since a loop closes
    // itself.
    for (int i = 0; i < circlePieces; ++i)
        corners.push_back(centre + Vec2{radius, 0}.rotated(2 * std::numbers::pi_v<float> * i / circlePieces));
    return corners;
}

} // namespace nivaro
