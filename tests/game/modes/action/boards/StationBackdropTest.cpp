/*
 * Checks a backdrop made of a plain layer with a gradient strip over it. The picture must look as
 * if the strip were blended over the layer, although the points drawn are opaque. So the test
 * compares pixels with a blend worked out here, then looks at the alpha of the points in the draw
 * list.
 */
#include "game/modes/action/boards/StationBackdrop.h"

#include "engine/draw/ColorLayer.h"
#include "tests/support/Canvas.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

using Backdrop = Canvas;

TEST_F(Backdrop, TheStripShowsItsGradientBlendedOverTheLayerWithoutBlendingAPixel) {
    StationBackdrop backdrop(scene(), {side, side}, 1, 4);
    backdrop.step();
    step();
    const Color below = backdrop.layer().shownColor(), over = backdrop.strip().shownColor();
    // With equal colours any share would give the same mix and the pixels would prove nothing.
    ASSERT_NE(below, over);
    // The strip's gradient rises from 1 to 254 in 255 over its 760 points, from its top down to the window's bottom.
    for (const int y : {1, 60, 120, 198}) {
        // The strip's share at the middle of pixel row y, counted from the top: about 0.99 at row
        // 1 and 0.74 at row 198.
        const float share = (254 - 253 * (y + 0.5f) / 760) / 255;
        const auto mixed = [&](int to, int from) { return static_cast<int>(std::lround(from + (to - from) * share)); };
        EXPECT_THAT(pixel(side / 2, y),
                    IsAbout((Color{mixed(over.r, below.r), mixed(over.g, below.g), mixed(over.b, below.b)})))
            << y;
    }
    DrawList list({0, 0, side, side}, 1);
    scene().drawTree(list, {});
    ASSERT_FALSE(list.points().empty());
    // Full alpha at each point means that the mixing was done in the colours, not left to the
    // blending of pixels.
    EXPECT_TRUE(std::ranges::all_of(list.points(), [](const DrawList::Point& point) { return point.color.a == 255; }));
}

} // namespace
} // namespace nivaro
