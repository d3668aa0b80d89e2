/*
 * Splits a polygon into triangles of indices into its corners. The sign of its area gives the way
 * it turns; a convex one becomes a fan around its first corner, while any other loses ears until
 * three corners are left or none can be cut, and a fan fills the rest.
 */
#include "engine/draw/Triangulation.h"

#include <algorithm>
#include <numeric>

namespace nivaro {
namespace {

// The sign tells which way the path turns at `corner`; zero means that it runs straight or that a
// corner repeats.
float turnAt(Vec2 before, Vec2 corner, Vec2 after) {
    return (corner - before).cross(after - corner);
}

bool isConvex(std::span<const Vec2> corners, float winding) {
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i)
        if (turnAt(corners[i], corners[(i + 1) % count], corners[(i + 2) % count]) * winding < 0)
            return false;
    return true;
}

/// Whether the point lies inside the triangle or on its edges.
bool liesWithin(Vec2 point, Vec2 a, Vec2 b, Vec2 c, float winding) {
    return turnAt(a, b, point) * winding >= 0 && turnAt(b, c, point) * winding >= 0 &&
           turnAt(c, a, point) * winding >= 0;
}

// Four corners give (0, 1, 2) and (0, 2, 3); fewer than three give nothing.
void addFan(std::vector<std::uint32_t>& triangles, std::span<const std::uint32_t> corners) {
    for (std::size_t i = 2; i < corners.size(); ++i)
        triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
}

} // namespace

std::vector<std::uint32_t> triangulate(std::span<const Vec2> corners) {
    std::vector<std::uint32_t> left(corners.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        area += corners[i].cross(corners[(i + 1) % corners.size()]);
    // The sum is twice the signed area, 2 or -2 for a unit square. Multiplied by this sign, a turn
    // the polygon's way is positive for either winding.
    const float winding = area < 0 ? -1 : 1;
    if (corners.size() < 3 || isConvex(corners, winding)) {
        addFan(triangles, left);
        return triangles;
    }
    // Cut off one ear after another: a corner that turns the polygon's way and whose triangle holds no other corner.
    while (left.size() > 3) {
        const std::size_t count = left.size();
        bool cut = false;
        for (std::size_t i = 0; i < count && !cut; ++i) {
            const std::uint32_t before = left[(i + count - 1) % count], corner = left[i], after = left[(i + 1) % count];
            const Vec2 a = corners[before], b = corners[corner], c = corners[after];
            const float turn = turnAt(a, b, c) * winding;
            if (turn < 0)
                continue;
            // A corner on a straight line covers no area, so it is dropped without a triangle.
            const bool empty = turn == 0 || std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
                                   const Vec2 point = corners[other];
                                   // Compared by place and not by index, so that a repeat of the
                                   // ear's own corner does not block it.
                                   return point != a && point != b && point != c && liesWithin(point, a, b, c, winding);
                               });
            if (!empty)
                continue;
            if (turn > 0)
                triangles.insert(triangles.end(), {before, corner, after});
            // Positions shift here, so the search starts over.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        // Only a polygon that crosses itself has no ear.
        if (!cut)
            break;
    }
    addFan(triangles, left);
    return triangles;
}

} // namespace nivaro
