#include "engine/draw/gl/Outline.h"

#include "engine/draw/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

/// A ring round a clear middle, as a frame or a glass is drawn; `dotted` puts a dot in the middle, off its centre.
Image ring(int width, int height, bool dotted) {
    Image image(width, height, colors::clear);
    const float outer = std::min(width, height) * 0.48f, inner = outer * 0.8f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const float apart = std::hypot(x + 0.5f - width / 2.f, y + 0.5f - height / 2.f);
                apart > inner && apart < outer)
                image.at(x, y) = Color(255, 255, 255);
    if (dotted)
        image.at(width / 2 - static_cast<int>(inner / 2), height / 2) = Color(9, 9, 9, 9);
    return image;
}

/// A row of hills: clear above a soft crest that rises and falls, white below it; `marked` greys the bottom texel of
/// the middle column.
Image hills(int width, int height, bool marked) {
    Image image(width, height, colors::clear);
    for (int x = 0; x < width; ++x) {
        const float crest = height * (0.35f + 0.25f * std::sin(x * 2 * std::numbers::pi_v<float> / width));
        for (int y = 0; y < height; ++y) {
            const auto shown = static_cast<std::uint8_t>(std::clamp((y + 0.5f - crest) / 1.5f, 0.f, 1.f) * 255);
            image.at(x, y) = Color(shown, shown, shown, shown);
        }
    }
    if (marked)
        image.at(width / 2, height - 1) = Color(200, 200, 200);
    return image;
}

TEST(Outline, ColumnsThatEndInOneColourEndInAPlainPart) {
    constexpr int width = 640, height = 300;
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        const Image image = hills(width, height, marked);
        OutlineMaker maker(width, height);
        // In runs of any length.
        maker.addRows(&image.at(0, 0), 7);
        maker.addRows(&image.at(0, 7), height - 7);
        const auto outline = maker.finish();
        ASSERT_TRUE(outline && outline->upright);
        EXPECT_EQ(outline->plain, colors::white);
        int plainBands = 0, rowsLeftToSample = 0;
        for (const Outline::Band& band : outline->bands) {
            const int left = static_cast<int>(std::lround(band.top * width));
            const int right = static_cast<int>(std::lround(band.bottom * width));
            const auto from = static_cast<int>(std::lround(band.plainFrom * height));
            if (marked && left <= width / 2 + 1 && right >= width / 2 - 1) {
                EXPECT_EQ(band.plainFrom, 1) << "the band with the grey texel, and those that filter it in";
                continue;
            }
            ASSERT_LT(band.plainFrom, 1);
            ++plainBands;
            // Filtering reaches a texel beyond the plain part on every side.
            for (int y = from - 1; y < height; ++y)
                for (int x = std::max(left - 1, 0); x < std::min(right + 1, width); ++x)
                    ASSERT_EQ(image.at(x, y), colors::white) << x << ", " << y;
            int lowestCrest = 0;
            for (int x = left; x < right; ++x)
                while (lowestCrest < height && image.at(x, lowestCrest) != colors::white)
                    ++lowestCrest;
            rowsLeftToSample += from - lowestCrest;
        }
        EXPECT_GE(plainBands, marked ? 28 : 32);
        // The plain parts begin close below the crest.
        EXPECT_LT(rowsLeftToSample, plainBands * height / 10);
    }
}

TEST(Outline, ALandOpaqueBelowAHillLeavesOutTheSkyAboveIt) {
    // A soft hill over a land that is opaque from below its lowest edge down, with a grey stratum in it: the bands
    // cover the rows down to the opaque ones, and only where the hill is.
    constexpr int width = 600, height = 580;
    Image image(width, height, colors::clear);
    for (int x = 0; x < width; ++x) {
        const float edge = 20 + 110 * std::pow(std::abs(x - width / 2.f) / (width / 2.f), 1.5f);
        for (int y = 0; y < height; ++y) {
            const auto shown = static_cast<std::uint8_t>(std::clamp((y + 0.5f - edge) / 1.5f, 0.f, 1.f) * 255);
            image.at(x, y) = y > edge + 40 && y < edge + 60 ? Color(200, 200, 200) : Color(shown, shown, shown, shown);
        }
    }
    OutlineMaker maker(width, height);
    maker.addRows(&image.at(0, 0), height);
    const auto outline = maker.finish();
    ASSERT_TRUE(outline);
    EXPECT_FALSE(outline->upright);
    EXPECT_NEAR(outline->opaqueBelow * height, 133, 2);
    ASSERT_GT(outline->bands.size(), 1u);
    EXPECT_LT(outline->bands.front().rightTop - outline->bands.front().leftTop, 0.5f);
    for (const Outline::Band& band : outline->bands)
        for (int y = static_cast<int>(band.top * height); y < std::min<int>(band.bottom * height, height); ++y)
            for (int x = 0; x < width; ++x)
                if (image.at(x, y) != colors::clear) {
                    const float across = (x + 0.5f) / width,
                                share = (y * 1.f / height - band.top) / (band.bottom - band.top);
                    ASSERT_GE(across, band.leftTop + (band.leftBottom - band.leftTop) * share - 1.f / width)
                        << x << ", " << y;
                    ASSERT_LE(across, band.rightTop + (band.rightBottom - band.rightTop) * share + 1.f / width)
                        << x << ", " << y;
                }
}

TEST(Outline, LeavesOutTheClearMiddleOfARingAndOnlyWhatIsClear) {
    for (const auto& [width, height, dotted] : {std::tuple{410, 410, false}, {300, 180, true}, {96, 400, false}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Image image = ring(width, height, dotted);
        OutlineMaker maker(width, height);
        maker.addRows(&image.at(0, 0), height);
        const auto outline = maker.finish();
        ASSERT_TRUE(outline);
        float leftOut = 0;
        for (const Outline::Band& band : outline->bands) {
            if (band.holeLeft >= band.holeRight)
                continue;
            // Filtering reaches a texel into the hole from either side and from the bands above and below.
            const int left = static_cast<int>(std::lround(band.holeLeft * width)) - 1;
            const int right = static_cast<int>(std::lround(band.holeRight * width)) + 1;
            const int top = std::max(0, static_cast<int>(std::lround(band.top * height)) - 1);
            const int bottom = std::min(height, static_cast<int>(std::lround(band.bottom * height)) + 1);
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    ASSERT_EQ(image.at(x, y), colors::clear) << x << ", " << y;
            leftOut += (band.holeRight - band.holeLeft) * (band.bottom - band.top);
        }
        // At least half the clear middle, which bands of whole rows and the filtering's margins cut down.
        const float inner = std::min(width, height) * 0.48f * 0.8f;
        EXPECT_GT(leftOut, 0.5f * std::numbers::pi_v<float> * inner * inner / static_cast<float>(width * height));
    }
}

} // namespace
} // namespace nivaro
