/*
 * Checks two drawing shortcuts against a plain way of drawing the same thing. The ground made by
 * solidGround must match, pixel for pixel, simple strips built in the test from the same points. A
 * RoadsideSprite must land on whole pixels at its natural size, and look just like an ordinary
 * Sprite once it is scaled or mirrored. Both tests put a blue layer behind, so that uncovered
 * places can be told apart.
 */
#include "game/festivals/drive/CarTerrain.h"

#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "tests/support/Canvas.h"

#include <cmath>

namespace nivaro {
namespace {

using SolidGroundLook = Canvas;
using RoadsideLook = Canvas;

TEST_F(SolidGroundLook, TheSnowAndTheBandFillAllUnderTheirEdgesAsStripsDownToTheBottomWould) {
    // Steep and shallow slopes, peaks and a valley within one run, at a scale and place that fall between pixels.
    std::vector<Vec2> seam, top;
    for (float x = 0; x <= 260; x += 10) {
        const float y = 120 + 60 * std::sin(x / 23) + 25 * std::cos(x / 7);
        seam.push_back({x, y});
        top.push_back({x, y + 30});
    }
    scene().add<ColorLayer>({}, blue);
    auto& layer = scene().add<Node>({.at = {-7.3f, 0}, .scale = 0.83f});
    // Some of the pieces, as the window shows some; or all, which reach over the window, and the snow beyond them.
    const struct {
        // Piece i lies between points i and i + 1, so end can be at most one less than the number
        // of points.
        std::size_t first, end;
        bool overTheWindow;
    } cases[] = {{2, seam.size() - 2, false}, {0, seam.size() - 1, true}};
    for (const auto& [first, end, overTheWindow] : cases) {
        SCOPED_TRACE(overTheWindow);
        // The sketch reads this flag each time it draws, so one node in one place gives both
        // pictures.
        bool asStrips = false;
        auto& ground = layer.add<Sketch>({}, [&](DrawList& list, const Matrix& toWorld) {
            if (!asStrips)
                return list.triangles(toWorld, solidGround(seam, top, first, end, white, red, overTheWindow));
            std::vector<Vertex> strips;
            for (std::size_t i = first; i < end; ++i) {
                // Each piece is two white triangles from the seam down to y = 0 and two red ones
                // from the seam up to the band's top.
                const Vec2 a = seam[i], b = seam[i + 1];
                for (const Vec2 corner : {a, b, Vec2{b.x, 0}, a, Vec2{b.x, 0}, Vec2{a.x, 0}})
                    strips.push_back({.at = corner, .color = white});
                for (const Vec2 corner : {a, b, top[i + 1], a, top[i + 1], top[i]})
                    strips.push_back({.at = corner, .color = red});
            }
            list.triangles(toWorld, strips);
        });
        step();
        const Image drawn = renderer().screenshot();
        asStrips = true;
        step();
        EXPECT_EQ(drawn, renderer().screenshot());
        EXPECT_THAT(pixel(100, 0), IsAbout(white));
        // The band's top is at most 120 + 60 + 25 + 30 = 235, or about 195 once scaled, so row 199
        // shows the backdrop.
        EXPECT_THAT(pixel(100, 199), IsAbout(blue));
        // Pixel 2 has its middle at (2.5 + 7.3) / 0.83, about 11.8 in the layer. That is piece 1,
        // which is drawn only when the pieces start at 0.
        EXPECT_THAT(pixel(2, 0), IsAbout(overTheWindow ? white : blue)) << "the first pieces are left out";
        // Taken away so that the next case is not drawn over this one.
        ground.remove();
    }
}

TEST_F(RoadsideLook, APictureShownTexelForPixelFallsOnWholePixelsAndAScaledOneStaysWhereItStands) {
    // Columns a texel wide, which keep their colours only where each texel is one pixel.
    Image stripes(20, 10);
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.at(x, y) = x % 2 ? red : green;
    const TexturePtr picture = Texture::fromImage(stripes);
    scene().add<ColorLayer>({}, blue);
    auto& layer = scene().add<Node>({.at = {10.3f, 0.6f}});
    auto& plain = layer.add<Sprite>({.at = {40.45f, 50.2f}, .anchor = {0, 0}}, picture);
    auto& roadside = layer.add<RoadsideSprite>({.at = {40.45f, 50.2f}, .anchor = {0, 0}}, picture);
    // Both sprites stand in the same place, so only one is shown at a time.
    const auto shot = [&](const Sprite& shown) {
        plain.setVisible(&shown == &plain);
        roadside.setVisible(&shown == &roadside);
        step();
        return renderer().screenshot();
    };
    // Counts pixels of a colour other than the three painted ones, which only blending can bring
    // about.
    const auto mixedPixels = [](const Image& image) {
        int mixed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                mixed += image.at(x, y) != red && image.at(x, y) != green && image.at(x, y) != blue;
        return mixed;
    };
    EXPECT_GT(mixedPixels(shot(plain)), 0) << "between pixels, a picture is filtered";
    EXPECT_EQ(mixedPixels(shot(roadside)), 0);
    // Within half a pixel of 50.75 and 50.8 from the bottom left.
    EXPECT_EQ(pixel(51, 51), green);
    EXPECT_EQ(pixel(50, 51), blue);
    EXPECT_EQ(pixel(51, 50), blue);
    // From 51 on, the 20 columns end at 70 and the 10 rows at 60. The last column is texel 19,
    // which is odd and therefore red.
    EXPECT_EQ(pixel(70, 60), red);
    EXPECT_EQ(pixel(71, 60), blue);
    for (const Vec2 scale : {Vec2{1.5f, 1.5f}, Vec2{-1, 1}}) {
        SCOPED_TRACE(testing::Message() << scale.x);
        plain.setScale(scale.x, scale.y);
        roadside.setScale(scale.x, scale.y);
        EXPECT_EQ(shot(roadside), shot(plain));
    }
}

} // namespace
} // namespace nivaro
