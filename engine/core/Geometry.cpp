/*
 * Measures and turns vectors, and decides whether circles, segments and polygons meet. The segment
 * and polygon tests share sideOf, which places a point against an endless line, and isBetween,
 * which limits that line to the segment. Touching counts as meeting throughout.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace nivaro {

float Vec2::length() const {
    return std::sqrt(dot(*this));
}

float Vec2::angle() const {
    return std::atan2(y, x);
}

float Vec2::angleTo(Vec2 other) const {
    // Both lengths scale the two arguments alike, so neither vector needs normalizing: from (2, 0)
    // to (0, 3) gives atan2(6, 0), a quarter turn.
    return std::atan2(cross(other), dot(other));
}

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : *this;
}

Vec2 Vec2::rotated(float radians) const {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

bool Rect::intersectsCircle(Vec2 centre, float radius) const {
    // Clamping finds the rectangle's point nearest the centre, which is the centre itself when
    // inside. Width and height must not be negative, as clamp needs ordered bounds.
    const Vec2 away = centre - Vec2{std::clamp(centre.x, x, right()), std::clamp(centre.y, y, top())};
    return away.dot(away) <= radius * radius;
}

namespace {

/// Which side of the line through `from` and `to` the point lies on: positive to the left, 0 on it.
double sideOf(Vec2 from, Vec2 to, Vec2 point) {
    return (static_cast<double>(to.x) - from.x) * (static_cast<double>(point.y) - from.y) -
           (static_cast<double>(to.y) - from.y) * (static_cast<double>(point.x) - from.x);
}

/// For a point already known to lie on the line through `from` and `to`.
bool isBetween(Vec2 from, Vec2 to, Vec2 point) {
    return std::min(from.x, to.x) <= point.x && point.x <= std::max(from.x, to.x) &&
           std::min(from.y, to.y) <= point.y && point.y <= std::max(from.y, to.y);
}

} // namespace

bool segmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double cSide = sideOf(a, b, c);
    const double dSide = sideOf(a, b, d);
    const double aSide = sideOf(c, d, a);
    const double bSide = sideOf(c, d, b);
    if (((cSide > 0 && dSide < 0) || (cSide < 0 && dSide > 0)) &&
        ((aSide > 0 && bSide < 0) || (aSide < 0 && bSide > 0)))
        return true;
    // A zero side only puts an end on the other's endless line, so it must also lie within that
    // segment.
    return (cSide == 0 && isBetween(a, b, c)) || (dSide == 0 && isBetween(a, b, d)) ||
           (aSide == 0 && isBetween(c, d, a)) || (bSide == 0 && isBetween(c, d, b));
}

bool isCollidePolygonAndPoint(Vec2 point, std::span<const Vec2> corners) {
    if (corners.size() < 3)
        return false;
    bool inside = false;
    for (std::size_t at = 0; at < corners.size(); ++at) {
        const Vec2 a = corners[at];
        const Vec2 b = corners[(at + corners.size() - 1) % corners.size()];
        if (sideOf(a, b, point) == 0 && isBetween(a, b, point))
            return true;
        // An edge owns its upper end but not its lower, so a corner passed at its height is not
        // counted twice. Level edges never span, which keeps the divisor below from being zero.
        const bool spans = (point.y > a.y && point.y <= b.y) || (point.y > b.y && point.y <= a.y);
        if (!spans || (a.x > point.x && b.x > point.x))
            continue;
        // Where the edge crosses the point's height; a point exactly there lies on the edge.
        const float crossing = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
        if (point.x == crossing)
            return true;
        if (point.x > crossing)
            inside = !inside;
    }
    return inside;
}

} // namespace nivaro
