#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/gl/Outline.h"
#include "tests/support/Canvas.h"

#include <cmath>

namespace nivaro {
namespace {

/// A row of hills: clear above a wavy crest, a soft edge, and a colour below it.
Image hills(int width, int height) {
    Image image(width, height, colors::clear);
    for (int x = 0; x < width; ++x) {
        const float crest = height * (0.45f + 0.3f * std::sin(x * 9.0f / width) + 0.1f * std::sin(x * 31.0f / width));
        for (int y = 0; y < height; ++y)
            if (const float below = y + 0.5f - crest; below > 0)
                image.at(x, y) = below >= 1 ? Color(90, 200, 60) : Color(45, 100, 30, 128);
    }
    return image;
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

TEST(OutlineColumns, AnUnevenTopEdgeIsFollowedByColumnsThatLeaveOutOnlyWhatIsClear) {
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

TEST(OutlineColumns, AnUnevenSideKeepsItsRows) {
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

using OutlineColumnsDrawing = Canvas;

TEST_F(OutlineColumnsDrawing, HillsDrawnByColumnsLookAsIfDrawnWhole) {
    // The usual program under another name, which draws every shape whole.
    const auto whole = std::make_shared<Shader>(Shader{.fragmentSource = R"(
        precision highp float; uniform highp sampler2D picture; varying vec2 pictureAt; varying vec4 tint;
        void main() { gl_FragColor = tint * texture2D(picture, pictureAt); })"});
    // Shrunk and enlarged, tinted and flipped.
    for (const float scale : {0.17f, 0.9f}) {
        SCOPED_TRACE(scale);
        auto& sprite = scene().add<Sprite>({.at = {90.3f, 100.6f}, .scale = scale, .color = Color(250, 180, 120)},
                                           Texture::fromImage(hills(1000, 272)));
        for (const bool flipped : {false, true}) {
            sprite.setFlippedX(flipped);
            sprite.setShader(nullptr);
            const Image trimmed = renderer().screenshot();
            sprite.setShader(whole);
            const Image drawnWhole = renderer().screenshot();
            int coloured = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    coloured += trimmed.at(x, y) != black;
                    ASSERT_LE(std::abs(trimmed.at(x, y).g - drawnWhole.at(x, y).g), 1) << x << ", " << y;
                    ASSERT_LE(std::abs(trimmed.at(x, y).r - drawnWhole.at(x, y).r), 1) << x << ", " << y;
                }
            EXPECT_GT(coloured, 2000);
        }
        sprite.remove();
    }
}

} // namespace
} // namespace nivaro
