#include "engine/draw/ClippingNode.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/MotionStreak.h"
#include "engine/draw/Primitives.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "tests/support/Canvas.h"

#include <cmath>

namespace nivaro {
namespace {

using Drawing = Canvas;

int countOf(Color color) {
    const Image shot = renderer().screenshot();
    return static_cast<int>(std::count(&shot.at(0, 0), &shot.at(0, 0) + shot.width() * shot.height(), color));
}

TEST_F(Drawing, PrimitivesJoinTheirVerticesAndLinesArePixelsWide) {
    // A square on pixel centres, from (20.5, 20.5) to (180.5, 180.5).
    const std::vector<Vec2> square{{20.5, 20.5}, {180.5, 20.5}, {180.5, 180.5}, {20.5, 180.5}};
    const struct {
        Primitive kind;
        std::vector<Vec2> lit, dark;
    } cases[] = {
        {Primitive::LineLoop, {{100, 20}, {180, 100}, {20, 100}}, {{100, 100}, {100, 21}, {100, 19}}},
        {Primitive::LineStrip, {{100, 20}, {100, 180}}, {{20, 100}, {100, 100}}},
        {Primitive::Lines, {{100, 20}, {100, 180}}, {{180, 100}, {20, 100}}},
        {Primitive::Points, {{20, 20}, {180, 180}}, {{100, 20}, {22, 20}}},
        {Primitive::TriangleFan, {{100, 100}, {21, 179}}, {{10, 100}}},
        {Primitive::Triangles, {{150, 40}}, {{40, 150}}},
    };
    Primitive kind{};
    std::vector<Vec2> vertices;
    scene().add<Sketch>({}, [&](DrawList& list, const Matrix& toWorld) {
        drawPrimitive(list, toWorld, kind, vertices, red);
        // A vertex at no place leaves out only its own line.
        drawPrimitive(list, toWorld, Primitive::Lines, std::vector<Vec2>{{NAN, 5}, {9, 5}, {5.5, 1}, {5.5, 9}}, green);
    });
    for (const auto& [each, lit, dark] : cases) {
        kind = each;
        vertices = square;
        for (const Vec2 point : lit)
            EXPECT_EQ(pixel(point.x, point.y), red) << static_cast<int>(kind) << " at " << point.x << ", " << point.y;
        for (const Vec2 point : dark)
            EXPECT_EQ(pixel(point.x, point.y), black) << static_cast<int>(kind) << " at " << point.x << ", " << point.y;
    }
    EXPECT_EQ(pixel(5, 5), green);

    director().setFrameSize({2 * side, 2 * side});
    kind = Primitive::Lines;
    vertices = {{0, 100.25f}, {side, 100.25f}};
    EXPECT_EQ(countOf(red), 2 * side);
}

TEST_F(Drawing, PolygonsMayBeConcaveAndTakeEitherWinding) {
    // An L whose first corner is the inner one, so that a fan from it would cover the notch.
    std::vector<Vec2> corners{{180, 60}, {60, 60}, {60, 180}, {20, 180}, {20, 20}, {180, 20}};
    for (const bool reversed : {false, true}) {
        if (reversed)
            std::reverse(corners.begin(), corners.end());
        auto& shape = scene().add<DrawNode>();
        shape.drawPolygon(corners, red, 2, blue);
        EXPECT_EQ(pixel(100, 100), black) << reversed;
        EXPECT_EQ(pixel(100, 40), red) << reversed;
        EXPECT_EQ(pixel(40, 100), red) << reversed;
        EXPECT_EQ(pixel(100, 60), blue) << reversed;
        shape.remove();
    }
}

TEST_F(Drawing, APolygonsCornerColoursRunEvenlyAcrossItAndItsRimFadesOut) {
    const Vertex corners[] = {{.at = {20, 20}, .color = red},
                              {.at = {180, 20}, .color = blue},
                              {.at = {180, 180}, .color = blue},
                              {.at = {20, 180}, .color = red}};
    scene().add<Sketch>({}, [&](DrawList& list, const Matrix& toWorld) { list.polygon(toWorld, corners); });
    // Pixel centres at 20.5 + 40 k lie at an eighth, three eighths and five eighths of the way across.
    for (const auto& [x, share] : {std::pair{60, 0.25f}, {100, 0.5f}, {140, 0.75f}}) {
        const auto blueOf = static_cast<std::uint8_t>(std::lround(255 * (x + 0.5f - 20) / 160));
        EXPECT_THAT(pixel(x, 100), IsAbout(Color{static_cast<std::uint8_t>(255 - blueOf), 0, blueOf})) << share;
    }
    // The rim reaches a pixel out: the pixel whose centre lies half a pixel outside is half covered.
    EXPECT_THAT(pixel(180, 100), IsAbout(Color{0, 0, 128}));
    EXPECT_THAT(pixel(19, 100), IsAbout(Color{128, 0, 0}));
    EXPECT_EQ(pixel(182, 100), black);
    EXPECT_EQ(renderer().stats().drawCalls, 1);
}

TEST_F(Drawing, HundredsOfQuadsRefilledEachFrameLeaveNoSeamAndZeroWidthOnesNothing) {
    auto& ground = scene().add<DrawNode>();
    for (int frame = 0; frame < 3; ++frame) {
        ground.clear();
        // Like a hill drawn strip by strip, with an empty strip at each sample and one that stands out far above.
        for (float x = 0; x < side; x += 0.5f) {
            const float top = 100 + 10 * frame + 20 * std::sin(x / 20);
            ground.drawPolygon({{x, top}, {x + 0.5f, top}, {x + 0.5f, 0}, {x, 0}}, white);
            ground.drawPolygon({{x, top + 90}, {x, top + 90}, {x, 0}, {x, 0}}, red);
        }
        step();
        const Image shot = renderer().screenshot();
        for (int x = 0; x < side; ++x)
            ASSERT_EQ(shot.at(x, side - 1 - 50), white) << "frame " << frame << " at " << x;
        EXPECT_EQ(countOf(red), 0);
    }
    EXPECT_LE(renderer().stats().drawCalls, 2);
}

TEST_F(Drawing, SeventyInvertedStencilsAtOnceAndALayoutAsAStencil) {
    constexpr int tiles = 70, across = 10;
    for (int i = 0; i < tiles; ++i) {
        auto& tile = scene().add<ClippingNode>({.at = {i % across * 20, i / across * 20}});
        tile.setInverted(true);
        tile.add<ColorLayer>({}, red, Size{20, 20});
        // Each cuts a hole of 10 points square out of its own tile, every other one with a layout.
        if (i % 2)
            tile.stencil().add<Layout>({.at = {5, 5}}, Size{10, 10});
        else
            tile.stencil().add<ColorLayer>({.at = {5, 5}}, colors::white, Size{10, 10});
    }
    const Image shot = renderer().screenshot();
    for (int i = 0; i < tiles; ++i) {
        const int x = i % across * 20, y = i / across * 20;
        EXPECT_EQ(shot.at(x + 2, side - 1 - (y + 2)), red) << i;
        EXPECT_EQ(shot.at(x + 10, side - 1 - (y + 10)), black) << i;
    }
}

TEST_F(Drawing, AStencilLeavesNothingBehindForTheNext) {
    // The first marks the left half but draws only a speck; the second covers everything with its own mark.
    auto& first = scene().add<ClippingNode>();
    first.stencil().add<ColorLayer>({}, white, Size{100, 200});
    first.add<ColorLayer>({.at = {10, 10}}, green, Size{2, 2});
    auto& second = scene().add<ClippingNode>();
    second.stencil().add<ColorLayer>({.at = {150, 0}}, white, Size{50, 200});
    second.add<ColorLayer>({}, red);
    EXPECT_EQ(pixel(11, 11), green);
    EXPECT_EQ(pixel(50, 100), black);
    EXPECT_EQ(pixel(175, 100), red);
}

TEST_F(Drawing, PlacesThatAreNotFiniteDrawNothingAndHarmNothing) {
    auto& text = scene().add<Label>({}, "Lost", "arial", 30);
    auto& sprite = scene().add<Sprite>({}, Texture::fromImage(quarters()));
    auto& shape = scene().add<DrawNode>();
    shape.drawDot({}, 20, red);
    auto& clip = scene().add<ClippingNode>();
    clip.stencil().add<DrawNode>().drawDot({}, 20, white);
    clip.add<ColorLayer>({}, green);
    auto& trail = scene().add<MotionStreak>({}, 1, 2, 10, white, TexturePtr());
    trail.setPosition({50, 50});
    // A picture of no width shows nothing wherever it is.
    scene().add<Sprite>({.at = {100, 100}}, SpriteFrame(Texture::fromImage(quarters())).part({0, 0, 0, 40}));
    step();
    EXPECT_LT(countOf(black), side * side);
    std::vector<Node*> nodes{&text, &sprite, &shape, &clip, &trail};
    for (const float lost : {NAN, INFINITY, -INFINITY}) {
        for (Node* node : nodes) {
            node->setPosition({lost, 100});
            node->setScale(lost);
        }
        step(2);
        EXPECT_EQ(countOf(black), side * side) << lost;
    }
}

TEST_F(Drawing, NegativeScaleMirrors) {
    auto& sprite = scene().add<Sprite>({.at = {100, 100}}, Texture::fromImage(quarters()));
    auto& shape = sprite.add<DrawNode>();
    constexpr Color magenta{255, 0, 255};
    shape.drawPolygon({{0, 0}, {10, 0}, {0, 10}}, magenta);
    // Red and green above, blue and white below, with the triangle's right angle at the lower left corner.
    const struct {
        Vec2 scale;
        Color upperLeft, lowerRight;
        Vec2 triangleCorner;
    } cases[] = {{{1, 1}, red, white, {82, 82}},
                 {{-1, 1}, green, blue, {118, 82}},
                 {{1, -1}, blue, green, {82, 118}},
                 {{-1, -1}, white, red, {118, 118}}};
    for (const auto& [scale, upperLeft, lowerRight, corner] : cases) {
        sprite.setScale(scale.x, scale.y);
        EXPECT_EQ(pixel(95, 105), upperLeft) << scale.x << ", " << scale.y;
        EXPECT_EQ(pixel(105, 95), lowerRight) << scale.x << ", " << scale.y;
        EXPECT_EQ(pixel(corner.x, corner.y), magenta) << scale.x << ", " << scale.y;
    }
}

} // namespace
} // namespace nivaro
