#pragma once

#include "engine/core/Color.h"
#include "engine/draw/DrawList.h"

#include <span>

namespace nivaro {

/// Draws the outlines of bodies for inspection: thin lines, loops, fans and dots in one space.
class DebugPen {
public:
    DebugPen(DrawList& list, const Matrix& toWorld) : list(list), toWorld(toWorld) {}

    void line(Vec2 from, Vec2 to, Color color, float width = lineWidth);
    void loop(std::span<const Vec2> corners, Color color);
    /// A convex fan in the colour at half strength and half opacity, outlined in the full colour.
    void solidPolygon(std::span<const Vec2> corners, Color color);
    /// A solid circle with a line from its centre that shows how it is turned (radians, anticlockwise).
    void circle(Vec2 centre, float radius, float angle, Color color);
    void dot(Vec2 at, Color color, float size = 4);

    /// The outline of a circle, as the corners of a polygon.
    static std::vector<Vec2> circleCorners(Vec2 centre, float radius);

    static constexpr float lineWidth = 1.5f;

private:
    DrawList& list;
    const Matrix& toWorld;
};

} // namespace nivaro
