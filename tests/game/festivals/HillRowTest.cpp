/*
 * Tests the hills of the drive: the shape of a crest, the search for the lowest point along a
 * line, and the leaving out of what something nearer hides. A cover is a function that tells how
 * high the nearer things reach over a stretch of the row. The first tests count shapes and compare
 * heights, and the last one compares whole rendered pictures with covers on and off.
 */
#include "game/festivals/drive/HillRow.h"

#include "engine/draw/ColorLayer.h"
#include "tests/support/Canvas.h"

#include <cmath>

namespace nivaro {
namespace {

using HillRowLook = Canvas;

TEST(HillRow, TheLowestAlongALineIsFoundBetweenItsPointsAndAtBothEndsWhereItReaches) {
    const std::vector<Vec2> line{{0, 100}, {10, 50}, {20, 80}, {40, 80}};
    // From 12 to 18 the line climbs from 50 at 10 to 80 at 20, three per unit, so it runs from 56
    // to 74 and the lowest is 56. From 2 to 18 the point at 10 lies inside, which gives 50. A
    // stretch that leaves the line at either end gives minus infinity, which as a cover hides
    // nothing.
    const struct {
        float from, to, lowest;
    } cases[] = {{0, 4, 80},  {12, 18, 56},        {2, 18, 50},         {15, 40, 65},
                 {0, 40, 50}, {-30, 5, -INFINITY}, {30, 90, -INFINITY}, {41, 50, -INFINITY}};
    for (const auto& [from, to, lowest] : cases) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        EXPECT_FLOAT_EQ(lowestAlong(line, from, to), lowest);
    }
}

TEST(HillRow, ItsCrestStartsHalfWayUpAndPassesThroughEachFoot) {
    const HillShape shape = driveHills({}, false)[4];
    const HillRow row(shape);
    EXPECT_EQ(row.size(), (Size{768, 672}));
    // 336 is half the height of 672.
    EXPECT_EQ(row.crest().front(), (Vec2{0, 336}));
    for (const HillShape::Peak& peak : shape.peaks)
        EXPECT_THAT(row.crest(), testing::Contains(Vec2{peak.x, peak.crest * 0.4f}));
    // Each curve rises towards its crest and never reaches it.
    EXPECT_GT(row.lowestCrest(96, 96), 336);
    EXPECT_LT(row.lowestCrest(96, 96), shape.peaks[0].crest);
}

TEST(HillRow, WhatItsCoverHidesWholeIsNotDrawnNorItsRimNorItsCaps) {
    HillRow row(driveHills({}, true)[0]);
    const auto shapesUnder = [&](float cover) {
        // A constant cover stands for something nearer that is equally high everywhere.
        row.setCover([cover](float, float) { return cover; });
        DrawList list({0, 0, HillRow::width, 600});
        row.drawTree(list, {});
        return list.shapes().size();
    };
    // The body, the rim and the four caps.
    EXPECT_EQ(shapesUnder(-INFINITY), 6);
    EXPECT_EQ(shapesUnder(300), 6) << "every peak shows above it";
    EXPECT_EQ(shapesUnder(1000), 0);
}

TEST_F(HillRowLook, RowsLeaveOutOnlyWhatTheirCoverHides) {
    // Two rows, a quarter of their size, the near one over the far one, and a wavy ground over both.
    scene().add<ColorLayer>({}, blue);
    // At this scale four units of the layer make one point of the window, which the pixel
    // positions below rely on.
    auto& layer = scene().add<Node>({.scale = 0.25f});
    const HillShapes shapes = driveHills({red, red, red, green, green, green}, true);
    auto& far = layer.add<HillRow>({.at = {-100, 0}}, shapes[3]);
    auto& near = layer.add<HillRow>({.at = {0, 40}}, shapes[0]);
    std::vector<Vec2> top;
    // The ground swings between 160 and 280 in layer units, so it hides the feet of the rows and
    // leaves higher parts free.
    for (float x = 0; x <= 800; x += 8)
        top.push_back({x, 220 + 60 * std::sin(x / 40)});
    auto& ground = layer.add<Sketch>({}, [&](DrawList& list, const Matrix& toWorld) {
        std::vector<Vec2> corners = top;
        corners.insert(corners.end(), {{800, 0}, {0, 0}});
        list.polygon(toWorld, corners, white);
    });
    const auto underGround = [&](float from, float to) { return lowestAlong(top, from, to); };
    const auto setCovers = [&](bool on) {
        near.setCover(on ? std::function<float(float, float)>(underGround) : nullptr);
        // The far row is hidden by whichever reaches higher, the ground or the near row. The near
        // row has the ground alone in front of it.
        far.setCover(on ? std::function<float(float, float)>([&](float from, float to) {
            return std::max(underGround(from, to), near.lowestCrest(from, to));
        })
                        : nullptr);
    };

    setCovers(false);
    step();
    // The picture drawn without covers is the measure: leaving shapes out must not change a single
    // pixel of it.
    const Image whole = renderer().screenshot();
    setCovers(true);
    step();
    EXPECT_EQ(renderer().screenshot(), whole);

    // Without the ground, what it hid is left out: the backdrop shows under the near row's crests.
    ground.setVisible(false);
    step();
    // Pixel column 24 is x = 96 in the layer, where the ground reaches 220 + 60 * sin(2.4), about
    // 260, or 65 in the window. So 50 lies in the part left out and 75 above it.
    EXPECT_THAT(pixel(24, 50), IsAbout(blue));
    EXPECT_THAT(pixel(24, 75), IsAbout(red)) << "above the ground the near row is whole";
}

} // namespace
} // namespace nivaro
