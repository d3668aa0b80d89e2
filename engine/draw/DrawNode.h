#pragma once

#include "engine/draw/Blend.h"
#include "engine/scene/Node.h"

#include <vector>

namespace nivaro {

/// Plain shapes with smooth edges, kept until it is cleared. The node's tint and opacity apply to them all.
class DrawNode : public Node {
public:
    void drawDot(Vec2 centre, float radius, Color color);
    /// A thick line with round ends; `radius` is half its width.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    /// A line with square ends.
    void drawLine(Vec2 from, Vec2 to, Color color, float width = 1);
    void drawRect(const Rect& rect, Color color);
    void drawRoundedRect(const Rect& rect, float radius, Color color);
    /// The outline of a circle.
    void drawCircle(Vec2 centre, float radius, Color color, float width = 1);
    /// A polygon of either winding, convex or not, with a border that reaches `borderWidth` to either side of its
    /// edges.
    void drawPolygon(std::vector<Vec2> corners, Color fill, float borderWidth = 0, Color border = colors::clear);
    /// Triangles, three corners each, with hard edges: one shape of many pieces that meet edge to edge, which
    /// hides what is behind it without blending when it is opaque.
    void drawTriangles(std::vector<Vec2> corners, Color fill);
    void clear() { shapes.clear(); }
    bool isEmpty() const { return shapes.empty(); }

    void setBlend(Blend value) { blend = value; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    struct Shape {
        std::vector<Vec2> corners;
        Color color;
        bool triangles = false;
    };

    std::vector<Shape> shapes;
    Blend blend = Blend::Normal;
};

} // namespace nivaro
