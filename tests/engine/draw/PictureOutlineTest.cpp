#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/gl/Outline.h"
#include "tests/support/Canvas.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace nivaro {
namespace {

/// A row of hills: clear above a wavy crest, a soft edge, and a colour below it; with `depth`, as many rows of
/// land under its lowest point, striped.
Image hills(int width, int height, int depth = 0) {
    Image image(width, height + depth, colors::clear);
    for (int x = 0; x < width; ++x) {
        const float crest = height * (0.45f + 0.3f * std::sin(x * 9.0f / width) + 0.1f * std::sin(x * 31.0f / width));
        for (int y = 0; y < height + depth; ++y)
            if (const float below = y + 0.5f - crest; below > 0)
                image.at(x, y) = below < 1                          ? Color(45, 100, 30, 128)
                                 : static_cast<int>(below) % 40 < 8 ? Color(70, 160, 50)
                                                                    : Color(90, 200, 60);
    }
    return image;
}

/// Within a step of one in 255, as a sampled place may round otherwise across other triangles.
bool isNear(Color one, Color other) {
    return std::abs(one.r - other.r) <= 1 && std::abs(one.g - other.g) <= 1 && std::abs(one.b - other.b) <= 1 &&
           std::abs(one.a - other.a) <= 1;
}

std::shared_ptr<const Outline> outlineOf(const Image& image) {
    OutlineMaker maker(image.width(), image.height());
    maker.addRows(&image.at(0, 0), image.height());
    return maker.finish();
}

/// Whether a texel's centre lies in a band, read as columns when the outline stands upright.
bool covers(const Outline& outline, const Outline::Band& band, float across, float down) {
    if (outline.upright)
        std::swap(across, down);
    if (down < band.top || down > band.bottom)
        return false;
    const float share = (down - band.top) / (band.bottom - band.top);
    return across >= band.leftTop + share * (band.leftBottom - band.leftTop) &&
           across <= band.rightTop + share * (band.rightBottom - band.rightTop);
}

TEST(PictureOutline, AnUnevenTopEdgeIsFollowedByColumnsThatLeaveOutOnlyWhatIsClear) {
    for (const auto& [width, height] : {std::pair{1000, 272}, {300, 120}}) {
        SCOPED_TRACE(width);
        const Image image = hills(width, height);
        const auto outline = outlineOf(image);
        ASSERT_TRUE(outline);
        EXPECT_TRUE(outline->upright);
        float covered = 0;
        for (const Outline::Band& band : outline->bands)
            covered +=
                (band.bottom - band.top) * (band.rightTop - band.leftTop + band.rightBottom - band.leftBottom) / 2;
        // Rows would each reach across the whole picture, and cover all but the clear top.
        EXPECT_LT(covered, 0.75f);
        // Every texel that is not clear, and the texels that filtering mixes with it, lie inside.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (image.at(x, y) == colors::clear)
                    continue;
                for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}}) {
                    const float across = (x + dx + 0.5f) / width, down = (y + dy + 0.5f) / height;
                    if (across < 0 || across > 1 || down < 0)
                        continue;
                    ASSERT_TRUE(std::ranges::any_of(
                        outline->bands, [&](const auto& band) { return covers(*outline, band, across, down); }))
                        << x + dx << ", " << y + dy;
                }
            }
    }
}

TEST(PictureOutline, AnUnevenSideKeepsItsRows) {
    // The same hills on their side, clear to the right of the crest.
    const Image upright = hills(300, 120);
    Image onItsSide(120, 300, colors::clear);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 120; ++x)
            onItsSide.at(x, y) = upright.at(y, 119 - x);
    const auto outline = outlineOf(onItsSide);
    ASSERT_TRUE(outline);
    EXPECT_FALSE(outline->upright);
}

TEST(PictureOutline, AnOpaqueBottomIsFoundWithATexelToSpare) {
    // Opaque from the row below the lowest point of the crest; too few such rows are not worth telling apart.
    for (const auto& [depth, opaque] : {std::pair{0, false}, {10, false}, {300, true}}) {
        SCOPED_TRACE(depth);
        const Image image = hills(400, 120, depth);
        const auto outline = outlineOf(image);
        ASSERT_TRUE(outline);
        if (!opaque) {
            EXPECT_EQ(outline->opaqueBelow, 1);
            continue;
        }
        const int from = static_cast<int>(std::lround(outline->opaqueBelow * image.height()));
        for (int y = from - 1; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.at(x, y).a, 255) << x << ", " << y;
        EXPECT_GT(std::ranges::count_if(std::span(&image.at(0, from - 2), image.width()),
                                        [](Color texel) { return texel.a < 255; }),
                  0);
    }
}

class PictureOutlineDrawing : public Canvas {
protected:
    /// The frame, and the same with the sprite's picture drawn whole: how many pixels differ by more than a step, how
    /// many are not black, and how many draw calls drawing whole saves.
    struct Against {
        int differing = 0, coloured = 0, callsSaved = 0;
    };
    static Against againstWhole(Sprite& sprite) {
        sprite.setShader(nullptr);
        const Image drawn = renderer().screenshot();
        const int calls = renderer().stats().drawCalls;
        sprite.setShader(drawnWhole());
        const Image reference = renderer().screenshot();
        Against against{.callsSaved = calls - renderer().stats().drawCalls};
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                against.coloured += drawn.at(x, y) != black;
                against.differing += !isNear(drawn.at(x, y), reference.at(x, y));
            }
        return against;
    }
};

TEST_F(PictureOutlineDrawing, HillsDrawnByColumnsLookAsIfDrawnWhole) {
    // Shrunk and enlarged, tinted and flipped.
    for (const float scale : {0.17f, 0.9f}) {
        auto& sprite = scene().add<Sprite>({.at = {90.3f, 100.6f}, .scale = scale, .color = Color(250, 180, 120)},
                                           Texture::fromImage(hills(1000, 272)));
        for (const bool flipped : {false, true}) {
            SCOPED_TRACE(testing::Message() << scale << (flipped ? " flipped" : ""));
            sprite.setFlippedX(flipped);
            const Against against = againstWhole(sprite);
            EXPECT_EQ(against.differing, 0);
            EXPECT_GT(against.coloured, 2000);
        }
        sprite.remove();
    }
}

TEST_F(PictureOutlineDrawing, AnOpaqueBottomIsDrawnApartWithoutBlendingAndLooksTheSame) {
    auto& back = scene().add<Sprite>({.at = {100, 100}, .scale = 40}, Texture::fromImage(quarters(4, 4)));
    // Larger than the window, as a stretch of land is; tinted, and flipped upside down.
    auto& land = scene().add<Sprite>({.at = {60.3f, 80.6f}, .scale = 0.6f, .color = Color(250, 180, 120)},
                                     Texture::fromImage(hills(500, 100, 400)));
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        land.setFlippedY(flipped);
        const Against against = againstWhole(land);
        EXPECT_EQ(against.differing, 0);
        EXPECT_EQ(against.callsSaved, 1);
    }
    back.remove();
    land.remove();
}

} // namespace
} // namespace nivaro
