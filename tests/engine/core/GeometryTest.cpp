/*
 * Checks the hit tests and the signed angle with tables of cases, mostly at the borders, where
 * touching counts as meeting. The near misses lie a thousandth or a hundredth away, so a loose
 * tolerance in the geometry would fail them.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace nivaro {
namespace {

TEST(Geometry, SegmentsMeetAtTheirEndsButNotBeyondThem) {
    const struct {
        Vec2 a, b, c, d;
        bool meet;
    } cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true}, // crossing
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, true},  // end on end
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, true},    // an end on the other's middle
        {{0, 0}, {10, 0}, {5, 0.001f}, {5, 5}, false},
        {{0, 0}, {10, 0}, {10.001f, 0}, {20, 0}, false}, // on one line, apart
        {{0, 0}, {10, 0}, {4, 0}, {20, 0}, true},        // on one line, overlapping
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false},       // parallel
        {{3, 3}, {3, 3}, {0, 0}, {6, 6}, true},          // a point on a segment
        {{0, 0}, {10, 10}, {10, 0}, {6, 4.001f}, false}, // would meet if it went on
    };
    for (const auto& [a, b, c, d, meet] : cases) {
        EXPECT_EQ(segmentsIntersect(a, b, c, d), meet) << a.x << "," << a.y << " " << c.x << "," << c.y;
        // Swaps the two segments and the ends of each. A check that treats one of them as an
        // endless line could pass one way and fail the other.
        EXPECT_EQ(segmentsIntersect(d, c, b, a), meet) << "either way round";
    }
}

TEST(Geometry, APointInAnOutlineByTheEvenOddRuleWithItsEdgesIn) {
    const std::vector<Vec2> square{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    // A house: a square with a roof, and a notch cut up into it from below.
    const std::vector<Vec2> notched{{0, 0},  {0, 100}, {50, 150}, {100, 100}, {100, 0},
                                    {60, 0}, {60, 50}, {40, 50},  {40, 0}};
    // The right side of the roof runs from (50, 150) to (100, 100), where x + y = 200, so (75,
    // 125) is on it, 124 is inside and 126 outside. From (50, 25) in the notch a ray to the left
    // crosses the edges at x 40 and x 0, an even number, which means outside.
    const struct {
        const std::vector<Vec2>& outline;
        Vec2 point;
        bool inside;
    } cases[] = {
        {square, {50, 50}, true},   {square, {0, 50}, true},    {square, {100, 50}, true},  {square, {50, 0}, true},
        {square, {50, 100}, true},  {square, {0, 0}, true},     {square, {101, 50}, false}, {square, {-1, 50}, false},
        {square, {50, 101}, false}, {square, {50, -1}, false},  {notched, {50, 140}, true}, {notched, {50, 151}, false},
        {notched, {50, 25}, false}, {notched, {50, 50}, true},  {notched, {20, 25}, true},  {notched, {80, 25}, true},
        {notched, {40, 25}, true},  {notched, {75, 125}, true}, {notched, {75, 124}, true}, {notched, {75, 126}, false},
    };
    for (const auto& [outline, point, inside] : cases)
        EXPECT_EQ(isCollidePolygonAndPoint(point, outline), inside) << point.x << "," << point.y;
    const std::vector<Vec2> line{{0, 0}, {10, 10}};
    EXPECT_FALSE(isCollidePolygonAndPoint({5, 5}, line)) << "two corners enclose nothing";
}

TEST(Geometry, ACircleThatTouchesARectangleMeetsIt) {
    constexpr Rect box{10, 20, 30, 40};
    // The box spans x 10 to 40 and y 20 to 60. From (43, 64) the nearest point is the corner (40,
    // 60), 3 and 4 away, so the distance is exactly 5.
    const struct {
        Vec2 centre;
        float radius;
        bool meets;
    } cases[] = {
        {{25, 40}, 1, true},                            // inside
        {{5, 40}, 5, true},                             // touching the left edge
        {{5, 40}, 4.99f, false},                        // just short of it
        {{43, 64}, 5, true},                            // touching the top right corner: 3, 4, 5
        {{43, 64}, 4.99f, false}, {{25, 10}, 10, true}, // touching the bottom
    };
    for (const auto& [centre, radius, meets] : cases)
        EXPECT_EQ(box.intersectsCircle(centre, radius), meets) << centre.x << "," << centre.y << " r " << radius;
}

TEST(Geometry, TheAngleBetweenTwoDirectionsIsSignedAnticlockwise) {
    // Lengths do not matter, so (2, 2) to (3, 3) is 0, and a half turn comes out as 180, not -180.
    const struct {
        Vec2 from, to;
        float degrees;
    } cases[] = {
        {{1, 0}, {0, 1}, 90}, {{0, 1}, {1, 0}, -90},  {{1, 0}, {-1, 0}, 180},
        {{2, 2}, {3, 3}, 0},  {{1, 0}, {1, -1}, -45},
    };
    for (const auto& [from, to, degrees] : cases)
        EXPECT_NEAR(toDegrees(from.angleTo(to)), degrees, 1e-4)
            << from.x << "," << from.y << " " << to.x << "," << to.y;
}

} // namespace
} // namespace nivaro
