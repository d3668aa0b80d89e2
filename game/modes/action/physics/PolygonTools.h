#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace nivaro {

/// Splits a simple polygon into triangles by clipping its ears, in single-precision floats. Contours may run either
/// way; the triangles always come out anticlockwise (a positive turn with y up).
class PolygonTools {
public:
    /// Twice the area swept by the contour, halved: positive for an anticlockwise contour, negative for a clockwise
    /// one, 0 for fewer than three points.
    static float Area(const std::vector<Vec2>& contour);
    /// Whether P lies inside the anticlockwise triangle ABC or on one of its edges.
    static bool InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px, float Py);
    /// Whether the corner at working position v, between u and w, is an ear: convex, and no other remaining corner
    /// inside it or on its edges.
    static bool Snip(const std::vector<Vec2>& contour, int u, int v, int w, int n, const int* V);
    /// Appends three points a triangle to `result`; false when the contour could not be triangulated completely, in
    /// which case the triangles found so far stay.
    static bool Process(const std::vector<Vec2>& contour, std::vector<Vec2>& result);
};

} // namespace nivaro
