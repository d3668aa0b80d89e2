#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace nivaro {

class Node;

/// A rectangle that may be turned, for collision tests. Its border belongs to it.
class ObbRect {
public:
    using Corners = std::array<Vec2, 4>;

    /// The stretch of an axis that the rectangle's shadow covers.
    struct Span {
        float min = 0;
        float max = 0;
    };

    /// The corners in the rectangle's own space, along its outline.
    void setVertexs(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) { local = {p0, p1, p2, p3}; }
    void setVertexs(const Rect& rect);

    /// Turns it clockwise, as a node turns, and puts its origin at `centre`.
    void updateVertices(Vec2 centre, float degrees);
    void updateVertices(const Node& node);
    const Corners& worldCorners() const { return world; }

    /// The normals of the four edges.
    std::array<Vec2, 4> getAxies() const;
    Span getDeclutch(Vec2 axis) const;

    bool isCollideRectAndRect(const ObbRect& other) const;
    /// For corners that are laid out about the rectangle's centre.
    bool isCollideRectAndPoint(Vec2 point) const;

private:
    Corners local;
    Corners world;
};

} // namespace nivaro
