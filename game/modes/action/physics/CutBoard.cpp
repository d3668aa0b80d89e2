/*
 * Holds the geometry of a board made of upright and level sides that is cut down piece by piece.
 * getCutPoint() sends two lines from the cutter to the nearest sides and records where they end,
 * and split() uses those ends and side indices to build two polygons and return one. The indices
 * refer to the corners as they were, so a path is valid only for the board that produced it. Cut
 * points copy coordinates exactly from the cutter and the sides, which is what lets isHorizontal()
 * compare without a tolerance. The remaining methods measure, simplify, scale or bounce a ball
 * inside the result, and none of them changes the board.
 */
#include "game/modes/action/physics/CutBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nivaro {
namespace {

// Used both for cross products, which are in square points, and for differences in y, which are in
// points.
constexpr double onLine = 1e-5;
/// Far to the left of any board, where the ray of the inside test ends.
constexpr float farLeft = -1e10f;

// With y pointing up, this is positive when v lies counterclockwise of u, and zero when they are
// parallel or one has no length.
float cross(Vec2 u, Vec2 v) {
    return u.x * v.y - u.y * v.x;
}

bool between(float value, float end1, float end2) {
    return value >= std::min(end1, end2) && value <= std::max(end1, end2);
}

/// Whether the corner lies on the ray from P to the far left.
bool onRay(Vec2 corner, Vec2 P, Vec2 Q) {
    return std::abs(static_cast<double>(cross(P - corner, Q - corner))) < onLine &&
           (corner.x - P.x) * (corner.x - Q.x) <= 0 && corner.y == P.y;
}

bool crosses(Vec2 P, Vec2 Q, Vec2 a, Vec2 b) {
    // The ray from P to Q is level, so for the heights it is enough that P.y lies between the ends
    // of the side.
    const bool boxesMeet =
        std::max(P.x, Q.x) >= std::min(a.x, b.x) && std::max(a.x, b.x) >= std::min(P.x, Q.x) && between(P.y, a.y, b.y);
    // Each product is positive when the ends of one segment lie on opposite sides of the other,
    // and zero when they touch.
    return boxesMeet && static_cast<double>(cross(a - P, Q - P)) * static_cast<double>(cross(Q - P, b - P)) >= 0 &&
           static_cast<double>(cross(P - a, b - a)) * static_cast<double>(cross(b - a, Q - a)) >= 0;
}

struct Arm {
    // Describes the side on which the arm ends, not the arm: one that ends on horizontal sides
    // runs upright.
    bool horizontal;
    /// +1 up or right, -1 down or left.
    int sign;
};

/// The arm that ends at `a`, and the one that ends at `b`.
std::pair<Arm, Arm> armsOf(CutDirection direction) {
    switch (direction) {
    case CutDirection::upDown:
        return {{true, 1}, {true, -1}};
    case CutDirection::leftRight:
        return {{false, -1}, {false, 1}};
    case CutDirection::upRight:
        return {{true, 1}, {false, 1}};
    case CutDirection::downRight:
        return {{true, -1}, {false, 1}};
    case CutDirection::downLeft:
        return {{true, -1}, {false, -1}};
    case CutDirection::upLeft:
        return {{true, 1}, {false, -1}};
    }
    return {{true, 1}, {true, -1}};
}

} // namespace

CutBoard CutBoard::square(Vec2 centre, float half) {
    return {{centre + Vec2{-half, -half}, centre + Vec2{-half, half}, centre + Vec2{half, half},
             centre + Vec2{half, -half}}};
}

float CutBoard::areaOf(const std::vector<Vec2>& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i], q = points[(i + 1) % points.size()];
        // The area between a side and the x axis, signed by the way the side runs. For a square
        // from (0, 0) to (2, 2) the top adds 2 * 0.5 * 4 = 4 and the other three sides add 0.
        sum += static_cast<float>((static_cast<double>(q.x) - p.x) * 0.5 * (static_cast<double>(q.y) + p.y));
    }
    return std::abs(sum);
}

float CutBoard::area() const {
    return areaOf(corners);
}

bool CutBoard::isHorizontal(int side) const {
    // A side of no length, left where a cut meets a corner, counts as horizontal too.
    return corners[side].y == cornerAfter(side).y;
}

bool CutBoard::isInPolygon(Vec2 P) const {
    const Vec2 Q{farLeft, P.y};
    int count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = cornerAfter(static_cast<int>(i));
        if (std::abs(static_cast<double>(cross(a - P, b - P))) < onLine && (P.x - a.x) * (P.x - b.x) <= 0 &&
            (P.y - a.y) * (P.y - b.y) <= 0)
            return false;
        if (std::abs(a.y - b.y) < onLine)
            continue;
        // A corner on the ray belongs to two sides, and counts only for a side whose upper end it
        // is. For a ray at height 10, a side from 0 to 10 adds one and the next from 10 to 20 adds
        // none, so passing their shared corner is one crossing.
        if (onRay(a, P, Q))
            count += a.y > b.y;
        else if (onRay(b, P, Q))
            count += b.y > a.y;
        else
            count += crosses(P, Q, a, b);
    }
    return count % 2 == 1;
}

bool CutPath::meets(Vec2 from, Vec2 head, Vec2 ball, float reach, float margin) {
    const bool level = head.y == from.y;
    const float along = level ? ball.x : ball.y;
    const float start = level ? from.x : from.y, end = level ? head.x : head.y;
    const float off = level ? std::abs(ball.y - from.y) : std::abs(ball.x - from.x);
    // The margin stretches the ends only. A line from (0, 0) to (100, 0) with reach 10 misses a
    // ball at (103, 9) at margin 0 and meets it at margin 5.
    return along >= std::min(start, end) - margin && along <= std::max(start, end) + margin && off < reach;
}

std::vector<Vec2> CutBoard::ballPath(Vec2 at, Vec2 velocity, float seconds, float radius, float wallHalf) const {
    std::vector<Vec2> path;
    constexpr float step = 1.0f / 60;
    const float reach = radius + wallHalf;
    for (float t = 0; t < seconds; t += step) {
        at += velocity * step;
        for (int i = 0; i < static_cast<int>(corners.size()); ++i) {
            const Vec2 a = corners[i], b = cornerAfter(i);
            if (isHorizontal(i)) {
                const bool across = at.x >= std::min(a.x, b.x) - wallHalf && at.x <= std::max(a.x, b.x) + wallHalf;
                // The last condition turns the ball only while it heads for the side. Without it,
                // a ball still within reach on the next frame would be turned back into the wall.
                if (across && std::abs(at.y - a.y) < reach && (a.y - at.y) * velocity.y > 0)
                    velocity.y = -velocity.y;
            } else {
                const bool across = at.y >= std::min(a.y, b.y) - wallHalf && at.y <= std::max(a.y, b.y) + wallHalf;
                if (across && std::abs(at.x - a.x) < reach && (a.x - at.x) * velocity.x > 0)
                    velocity.x = -velocity.x;
            }
        }
        // The path starts one step after `at`, so the starting point itself is not in it.
        path.push_back(at);
    }
    return path;
}

std::optional<CutPath> CutBoard::getCutPoint(CutDirection direction, Vec2 at) const {
    CutPath path{.direction = direction, .origin = at};
    if (direction != CutDirection::upDown && direction != CutDirection::leftRight)
        path.corner = at;
    const auto [armA, armB] = armsOf(direction);
    // A straight cut takes a side level with the cutter as lying below it, or to its right; a corner cut takes it
    // for either arm.
    const auto nearest = [&](Arm arm, bool takesLevel, Vec2& end, int& side) {
        float best = std::numeric_limits<float>::infinity();
        for (int i = 0; i < static_cast<int>(corners.size()); ++i) {
            const Vec2 p = corners[i], q = cornerAfter(i);
            if (isHorizontal(i) != arm.horizontal)
                continue;
            // A line that runs up or down meets horizontal sides, one that runs sideways vertical ones.
            const bool inRange = arm.horizontal ? between(at.x, p.x, q.x) : between(at.y, p.y, q.y);
            // Distance along the arm, negative behind the cutter. For a downward arm at height
            // 100, a side at 20 gives (20 - 100) * -1 = 80.
            const float away = arm.horizontal ? (p.y - at.y) * arm.sign : (p.x - at.x) * arm.sign;
            const bool ahead = away > 0 || (away == 0 && takesLevel);
            if (!inRange || !ahead || away >= best)
                continue;
            best = away;
            side = i;
            end = arm.horizontal ? Vec2{at.x, p.y} : Vec2{p.x, at.y};
        }
        return best != std::numeric_limits<float>::infinity();
    };
    const bool isCorner = path.corner.has_value();
    if (!nearest(armA, isCorner, path.a, path.sideA) || !nearest(armB, true, path.b, path.sideB))
        return {};
    return path;
}

std::vector<Vec2> CutBoard::outline() const {
    std::vector<Vec2> kept = corners;
    for (bool changed = true; changed && kept.size() > 3;) {
        changed = false;
        for (std::size_t i = 0; i < kept.size() && kept.size() > 3; ++i) {
            const Vec2 before = kept[(i + kept.size() - 1) % kept.size()], after = kept[(i + 1) % kept.size()];
            // Zero when the corner repeats its neighbour or lies in line with both. Erasing moves
            // the next corner into place i, which the loop then steps over, so passes repeat until
            // one changes nothing.
            if (cross(kept[i] - before, after - kept[i]) == 0) {
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return kept;
}

CutBoard CutBoard::split(const CutPath& path, Vec2 ball) const {
    const int n = static_cast<int>(corners.size());
    // Taken in this order both pieces run clockwise.
    const bool aFirst = static_cast<int>(path.direction) <= static_cast<int>(CutDirection::upRight);
    const int e1 = aFirst ? path.sideA : path.sideB;
    const int e2 = aFirst ? path.sideB : path.sideA;
    std::vector<Vec2> cutLine{aFirst ? path.a : path.b};
    if (path.corner)
        cutLine.push_back(*path.corner);
    cutLine.push_back(aFirst ? path.b : path.a);

    // From the first side's start along the cut, then on along the board from the far end of the second side.
    CutBoard kept{{corners[e1]}};
    // Cutting the square (0, 0), (0, 2), (2, 2), (2, 0) upright at x = 1 gives (0, 2), (1, 2), (1,
    // 0), (0, 0) here, the left piece.
    kept.corners.insert(kept.corners.end(), cutLine.begin(), cutLine.end());
    for (int j = (e2 + 1) % n; j != e1; j = (j + 1) % n)
        kept.corners.push_back(corners[j]);
    // Read from the first cut point, except after a sideways straight cut.
    if (path.direction != CutDirection::leftRight)
        std::rotate(kept.corners.begin(), kept.corners.begin() + 1, kept.corners.end());
    if (kept.isInPolygon(ball))
        return kept;

    // The other piece: from the corner after the first side along the board to the second side's start, then back
    // along the cut, read from its lowest, leftmost corner.
    CutBoard other;
    // The end is tested after the push, because the start of the second side belongs to this
    // piece. In the square above it takes (2, 2) and (2, 0), then the cut from (1, 0) back to (1,
    // 2).
    for (int j = (e1 + 1) % n;; j = (j + 1) % n) {
        other.corners.push_back(corners[j]);
        if (j == e2)
            break;
    }
    other.corners.insert(other.corners.end(), cutLine.rbegin(), cutLine.rend());
    const auto head =
        std::ranges::min_element(other.corners, [](Vec2 p, Vec2 q) { return p.y < q.y || (p.y == q.y && p.x < q.x); });
    std::rotate(other.corners.begin(), head, other.corners.end());
    return other;
}

CutBoard::Fit CutBoard::fitTo(Vec2 centre, float size) const {
    // Needs at least one corner. If they all coincide, the scale stays 1.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2 p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const float longer = std::max(maxX - minX, maxY - minY);
    // A board from 0 to 400 across, fitted at 600 around x = 320, gets a shift of 120 and a scale
    // of 1.5, so its edges land on 20 and 620.
    return {.centre = centre,
            .shift = centre - Vec2{(minX + maxX) / 2, (minY + maxY) / 2},
            .scale = longer > 0 ? size / longer : 1};
}

} // namespace nivaro
