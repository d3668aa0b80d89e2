/*
 * Cuts a polygon into triangles by walking round its corners and clipping each one that forms an
 * ear. Process keeps a shrinking list of corner indices, Area settles the direction of that list,
 * and Snip tests a corner with the help of InsideTriangle.
 */
#include "game/modes/action/physics/PolygonTools.h"

namespace nivaro {
namespace {

/// Below this a corner counts as reflex or straight, and is never clipped.
constexpr float convexLeast = 1e-10f;

} // namespace

float PolygonTools::Area(const std::vector<Vec2>& contour) {
    const int n = static_cast<int>(contour.size());
    float twice = 0;
    // p trails q by one and starts at the last point, so the closing edge counts too.
    for (int p = n - 1, q = 0; q < n; p = q++)
        twice += contour[p].x * contour[q].y - contour[q].x * contour[p].y;
    return twice * 0.5f;
}

bool PolygonTools::InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px, float Py) {
    const float acrossA = (Cx - Bx) * (Py - By) - (Cy - By) * (Px - Bx);
    const float acrossB = (Ax - Cx) * (Py - Cy) - (Ay - Cy) * (Px - Cx);
    const float acrossC = (Bx - Ax) * (Py - Ay) - (By - Ay) * (Px - Ax);
    // Each product is at least 0 when P is left of or on that edge.
    return acrossA >= 0 && acrossB >= 0 && acrossC >= 0;
}

bool PolygonTools::Snip(const std::vector<Vec2>& contour, int u, int v, int w, int n, const int* V) {
    const Vec2 A = contour[V[u]], B = contour[V[v]], C = contour[V[w]];
    if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < convexLeast)
        return false;
    for (int p = 0; p < n; ++p) {
        // Skips by position, not by coordinates: another corner at the same point still blocks the
        // ear.
        if (p == u || p == v || p == w)
            continue;
        const Vec2 P = contour[V[p]];
        if (InsideTriangle(A.x, A.y, B.x, B.y, C.x, C.y, P.x, P.y))
            return false;
    }
    return true;
}

bool PolygonTools::Process(const std::vector<Vec2>& contour, std::vector<Vec2>& result) {
    const int n = static_cast<int>(contour.size());
    if (n < 3)
        return false;
    // The walk below always goes anticlockwise.
    std::vector<int> V(n);
    const bool anticlockwise = Area(contour) > 0;
    for (int i = 0; i < n; ++i)
        V[i] = anticlockwise ? i : n - 1 - i;

    int nv = n;
    // Failed ear tests in a row before the contour is given up as degenerate.
    int budget = 2 * nv;
    // Starting at the last position makes position 0 the first corner tested.
    for (int v = nv - 1;;) {
        int u = v;
        if (u >= nv)
            u = 0;
        v = u + 1;
        if (v >= nv)
            v = 0;
        int w = v + 1;
        if (w >= nv)
            w = 0;
        if (Snip(contour, u, v, w, nv, V.data())) {
            result.push_back(contour[V[u]]);
            result.push_back(contour[V[v]]);
            result.push_back(contour[V[w]]);
            // The next corner slides into position v and becomes the next u.
            V.erase(V.begin() + v);
            --nv;
            budget = 2 * nv;
            if (nv == 2)
                return true;
        } else if (--budget < 1) {
            // With 4 corners left, 8 failures in a row end here.
            return false;
        }
    }
}

} // namespace nivaro
