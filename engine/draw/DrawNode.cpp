/*
 * Turns circles, lines, rectangles and polygons into lists of corners in the node's own
 * coordinates, and keeps them in `shapes` until they are drawn. Curves become straight pieces
 * through `addArc`. `draw` walks the list in the order of the calls and reads tint and blend only
 * then, so a change to either also reaches shapes added before it.
 */
#include "engine/draw/DrawNode.h"

#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

/// Enough straight pieces for a quarter circle to look round.
int piecesPerQuarter(float radius) {
    // The two cases meet at radius 4, where the root also gives 3. Radius 16 gives 6 pieces, and
    // from about 455 on the cap of 32 holds.
    return radius > 4 ? static_cast<int>(std::min(std::sqrt(radius) * 1.5f, 32.0f)) : 3;
}

void addArc(std::vector<Vec2>& corners, Vec2 centre, float radius, float startAngle, int quarters) {
    const int pieces = piecesPerQuarter(radius);
    // Both ends of the arc are included, so a quarter of 3 pieces adds 4 corners.
    for (int i = 0; i <= pieces * quarters; ++i)
        corners.push_back(centre + Vec2{radius, 0}.rotated(startAngle + pi / 2 * i / pieces));
}

std::vector<Vec2> circleCorners(Vec2 centre, float radius) {
    std::vector<Vec2> corners;
    addArc(corners, centre, radius, 0, 4);
    // A full turn ends where it began, and the polygon closes itself, so the repeated corner goes.
    corners.pop_back();
    return corners;
}

} // namespace

void DrawNode::drawDot(Vec2 centre, float radius, Color color) {
    shapes.push_back({circleCorners(centre, radius), color});
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    const float angle = (to - from).angle();
    std::vector<Vec2> corners;
    // Half a turn round each end; the straight sides come from joining the two arcs. From (0, 0)
    // to (10, 0) with radius 1, the first arc runs from (10, -1) to (10, 1), the second from (0,
    // 1) back to (0, -1).
    addArc(corners, to, radius, angle - pi / 2, 2);
    addArc(corners, from, radius, angle + pi / 2, 2);
    shapes.push_back({std::move(corners), color});
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color, float width) {
    const Vec2 along = (to - from).normalized() * (width / 2);
    const Vec2 side{-along.y, along.x};
    shapes.push_back({{from - side, to - side, to + side, from + side}, color});
}

void DrawNode::drawRect(const Rect& rect, Color color) {
    shapes.push_back(
        {{rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, color});
}

void DrawNode::drawRoundedRect(const Rect& rect, float radius, Color color) {
    // A larger radius would turn `inner` inside out. A 100 by 20 rectangle asked for radius 30
    // gets 10, which makes its short ends half circles.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    const Rect inner = rect.expanded(-radius);
    std::vector<Vec2> corners;
    addArc(corners, {inner.right(), inner.top()}, radius, 0, 1);
    addArc(corners, {inner.x, inner.top()}, radius, pi / 2, 1);
    addArc(corners, inner.origin(), radius, pi, 1);
    addArc(corners, {inner.right(), inner.y}, radius, 3 * pi / 2, 1);
    shapes.push_back({std::move(corners), color});
}

void DrawNode::drawCircle(Vec2 centre, float radius, Color color, float width) {
    // Only the directions of these corners are used: each pair of neighbours becomes a quad of its
    // own between the inner and outer radius.
    const std::vector<Vec2> rim = circleCorners({}, radius);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 from = rim[i].normalized(), to = rim[(i + 1) % rim.size()].normalized();
        const float inner = radius - width / 2, outer = radius + width / 2;
        shapes.push_back(
            {{centre + from * inner, centre + from * outer, centre + to * outer, centre + to * inner}, color});
    }
}

void DrawNode::drawPolygon(std::vector<Vec2> corners, Color fill, float borderWidth, Color border) {
    // Copied, not moved, since the border below still reads the corners.
    shapes.push_back({corners, fill});
    if (borderWidth > 0 && border.a > 0)
        for (std::size_t i = 0; i < corners.size(); ++i)
            drawSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth, border);
}

void DrawNode::drawTriangles(std::vector<Vec2> corners, Color fill) {
    shapes.push_back({std::move(corners), fill, true});
}

void DrawNode::draw(DrawList& list, const Matrix& toWorld) {
    const Color tint = shownColor();
    std::vector<Vertex> vertices;
    for (const Shape& shape : shapes) {
        const Color color = shape.color * tint;
        if (!shape.triangles) {
            list.polygon(toWorld, shape.corners, color, {blend});
            continue;
        }
        // One buffer serves all the triangle shapes, so the corners of the one before must go
        // first.
        vertices.clear();
        for (const Vec2 corner : shape.corners)
            vertices.push_back({.at = corner, .color = color});
        list.triangles(toWorld, vertices, {}, {blend});
    }
}

} // namespace nivaro
