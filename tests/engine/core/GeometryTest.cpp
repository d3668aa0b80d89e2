#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(segmentsIntersect(d, c, b, a), meet) << "either way round";
    }
}

TEST(Geometry, ACircleThatTouchesARectangleMeetsIt) {
    constexpr Rect box{10, 20, 30, 40};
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
