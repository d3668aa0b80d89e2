/*
 * Checks that GradientFoot looks like its colour fading out upwards over whatever lies beneath.
 * Over an opaque layer it must be drawn as one opaque shape whose colours are already mixed, and
 * over a clear layer it must really blend with what is further behind. Both tests compare screen
 * pixels with blendedAt, which computes the mix separately.
 */
#include "game/modes/framework/GradientFoot.h"

#include "engine/draw/ColorLayer.h"
#include "tests/support/Canvas.h"

namespace nivaro {
namespace {

using GradientFootLook = Canvas;

constexpr Size footSize{200, 100};

/// What blending the fade's own colour over `under` gives at a row of pixels, counted from the bottom.
Color blendedAt(int row, Color under, Color own, float opacity = 1) {
    // Alpha runs from 254 at the bottom to 1 at the top and is sampled at the middle of the pixel
    // row, hence the half. For a height of 100, row 0 gives about 0.991 and row 99 about 0.009.
    const float alpha = (254 + (1 - 254) * (row + 0.5f) / footSize.height) / 255 * opacity;
    const auto channel = [&](int below, int above) {
        return static_cast<int>(std::lround(below * (1 - alpha) + above * alpha));
    };
    return {channel(under.r, own.r), channel(under.g, own.g), channel(under.b, own.b)};
}

TEST_F(GradientFootLook, OverAnOpaqueColourItIsDrawnOpaqueAndLooksBlended) {
    const Color under{40, 80, 120}, own{250, 200, 20};
    auto& fill = scene().add<ColorLayer>({}, under);
    auto& foot = scene().add<GradientFoot>({.color = own}, footSize, fill);

    // Drawn into a list of its own, so that the shape's opaque flag can be read, which the pixels
    // could not show.
    DrawList list({0, 0, side, side});
    foot.drawTree(list, {});
    ASSERT_EQ(list.shapes().size(), 1);
    EXPECT_TRUE(list.shapes()[0].opaqueColors) << "it hides the colour under it without blending";

    const struct { int opacity; } cases[] = {{255}, {128}};
    for (const auto& [opacity] : cases) {
        SCOPED_TRACE(opacity);
        foot.setOpacity(opacity);
        step();
        for (const int row : {0, 30, 50, 99})
            EXPECT_THAT(pixel(100, row), IsAbout(blendedAt(row, under, own, opacity / 255.f))) << row;
        // Row 150 lies above the foot's 100 rows and must keep the layer's plain colour.
        EXPECT_THAT(pixel(100, 150), IsAbout(under)) << "above it";
    }
}

TEST_F(GradientFootLook, OverWhatShowsThroughItBlends) {
    const Color behind{0, 0, 255}, own{255, 0, 0};
    scene().add<ColorLayer>({}, behind);
    auto& clearLayer = scene().add<ColorLayer>({}, colors::clear);
    scene().add<GradientFoot>({.color = own}, footSize, clearLayer);
    step();
    for (const int row : {0, 50, 99})
        EXPECT_THAT(pixel(100, row), IsAbout(blendedAt(row, behind, own))) << row;
}

} // namespace
} // namespace nivaro
