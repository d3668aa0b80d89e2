/*
 * Turns runs of vertices into triangles for a draw list. Triangle runs keep their own space and go
 * over with the matrix. Lines and points are carried into world space first, because their
 * thickness is counted in pixels and must not scale with the matrix; they are gathered and handed
 * over as one batch when the gathering object goes out of scope.
 */
#include "engine/draw/Primitives.h"

#include "engine/draw/DrawList.h"

#include <cmath>
#include <vector>

namespace nivaro {
namespace {

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Lines and points, made of triangles in world space.
class Strokes {
public:
    Strokes(DrawList& list, const Matrix& toWorld, Color color)
        : list(list), toWorld(toWorld), color(color), pixel(1 / list.pixelsPerPoint()) {}
    // The corners have been through `toWorld` already, hence the empty matrix.
    ~Strokes() { list.triangles({}, vertices, {}, {.smoothEdges = false}); }

    void line(Vec2 from, Vec2 to) {
        const Vec2 start = toWorld.apply(from), end = toWorld.apply(to), along = (end - start).normalized();
        if (isFinite(start) && isFinite(end) && along != Vec2{}) {
            // Half a pixel to each side: at 2 pixels a point, `pixel` is 0.5 and each edge lies
            // 0.25 points from the line.
            const Vec2 side = Vec2{-along.y, along.x} * (pixel / 2);
            quad(start - side, end - side, end + side, start + side);
        }
    }

    void point(Vec2 at, float pixels) {
        const Vec2 centre = toWorld.apply(at), half = Vec2{pixels, pixels} * (pixel / 2);
        if (isFinite(centre))
            quad(centre - half, centre + Vec2{half.x, -half.y}, centre + half, centre + Vec2{-half.x, half.y});
    }

private:
    void quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        // Two triangles sharing the diagonal from a to c, so the corners must come in order around
        // the shape.
        for (const Vec2 corner : {a, b, c, a, c, d})
            vertices.push_back({corner, {}, color});
    }

    DrawList& list;
    // Held by reference like the list, so both must outlive this object.
    const Matrix& toWorld;
    Color color;
    /// Points.
    float pixel;
    std::vector<Vertex> vertices;
};

} // namespace

void drawPrimitive(DrawList& list, const Matrix& toWorld, Primitive kind, std::span<const Vec2> vertices, Color color,
                   float pointPixels) {
    const std::size_t count = vertices.size();
    // Relies on the three triangle kinds coming last in the enumeration.
    if (kind >= Primitive::Triangles) {
        std::vector<Vertex> corners;
        const auto add = [&](Vec2 vertex) { corners.push_back({vertex, {}, color}); };
        // A fan is spelled out around its first vertex: five vertices give 0-1-2, 0-2-3 and 0-3-4,
        // and fewer than three give nothing.
        for (std::size_t i = 0; i < count; ++i)
            if (kind != Primitive::TriangleFan)
                add(vertices[i]);
            else if (i >= 2)
                add(vertices[0]), add(vertices[i - 1]), add(vertices[i]);
        if (kind == Primitive::TriangleStrip)
            return list.triangleStrip(toWorld, corners, {}, {.smoothEdges = false});
        return list.triangles(toWorld, corners, {}, {.smoothEdges = false});
    }
    Strokes strokes(list, toWorld, color);
    switch (kind) {
    case Primitive::Points:
        for (const Vec2 vertex : vertices)
            strokes.point(vertex, pointPixels);
        break;
    case Primitive::Lines:
        // Vertices are taken in pairs, so an odd one at the end is left out.
        for (std::size_t i = 1; i < count; i += 2)
            strokes.line(vertices[i - 1], vertices[i]);
        break;
    default:
        for (std::size_t i = 1; i < count; ++i)
            strokes.line(vertices[i - 1], vertices[i]);
        // With two vertices the closing line would only cover the first one again.
        if (kind == Primitive::LineLoop && count > 2)
            strokes.line(vertices[count - 1], vertices[0]);
    }
}

} // namespace nivaro
