/*
 * Places rotated rectangles and checks both collision queries, rectangle against rectangle and
 * rectangle against point. Each pair is asked both ways round, since the answer must not depend on
 * which one is asked.
 */
#include "game/shell/ObbRect.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

ObbRect placed(Size size, Vec2 centre, float degrees) {
    ObbRect rect;
    // Centred on the origin, so that the angle turns the rectangle about its own centre.
    rect.setVertexs({-size.centre(), size});
    rect.updateVertices(centre, degrees);
    return rect;
}

TEST(ObbRectTest, RectanglesCollideUnlessAnEdgeOfEitherSeparatesThem) {
    const ObbRect upright = placed({20, 20}, {0, 0}, 0);
    const struct {
        Vec2 centre;
        float degrees;
        bool collides;
    } cases[] = {{{20, 0}, 0, true}, {{20.01f, 0}, 0, false}, {{17, 17}, 45, true}, {{18, 18}, 45, false}};
    // Along the diagonal the half extents are 14.14 and 10, together 24.14: (17, 17) lies 24.04
    // away and hits, (18, 18) lies 25.46 away and misses, though the upright one's own edges do
    // not separate them.
    for (const auto& [centre, degrees, collides] : cases) {
        const ObbRect other = placed({20, 20}, centre, degrees);
        EXPECT_EQ(upright.isCollideRectAndRect(other), collides) << centre.x;
        EXPECT_EQ(other.isCollideRectAndRect(upright), collides) << centre.x;
    }
}

TEST(ObbRectTest, APositiveAngleTurnsClockwiseAndTheBorderIsInside) {
    const ObbRect bar = placed({100, 10}, {100, 100}, 45);
    // This point lies 42.4 along the bar, inside its half length of 50; (140, 60), at 56.6, is
    // past the end.
    EXPECT_TRUE(bar.isCollideRectAndPoint({130, 70}));
    EXPECT_FALSE(bar.isCollideRectAndPoint({130, 130}));
    EXPECT_FALSE(bar.isCollideRectAndPoint({140, 60}));
    EXPECT_TRUE(placed({100, 10}, {100, 100}, 0).isCollideRectAndPoint({150, 105}));
}

} // namespace
} // namespace nivaro
