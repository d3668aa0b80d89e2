/*
 * Draws small 2D scenes and checks both the picture and what it cost: draw calls, programs,
 * textures, bytes and how often a picture was decoded. Where the painter has a shorter way to a
 * result, a test draws the same scene twice, once as usual and once with something in it that
 * rules the shorter way out, and compares the two. The statistics belong to the latest drawing, so
 * they are read right after the shot they describe. Sketch nodes write straight into the DrawList,
 * for what ordinary nodes would not produce. A few tests use the list, the painter or framebuffers
 * directly.
 */
#include "engine/draw/ClippingNode.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/ColorMath.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Progress.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/gl/Offscreen.h"
#include "engine/draw/gl/Painter.h"
#include "engine/text/Label.h"
#include "tests/support/Canvas.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace nivaro {
namespace {

using Rendering = Canvas;

// The tolerance holds for each channel by itself, alpha included.
MATCHER_P2(IsWithin, wanted, tolerance, "") {
    return std::abs(arg.r - wanted.r) <= tolerance && std::abs(arg.g - wanted.g) <= tolerance &&
           std::abs(arg.b - wanted.b) <= tolerance && std::abs(arg.a - wanted.a) <= tolerance;
}

// The picture is 40 a side and centred on 100, so it covers pixels 80 to 119 and pixel 79 is
// outside. Its quarters are red and green above, blue and white below, which tells a flip in
// either direction from the right way up.
TEST_F(Rendering, SpritesAreUprightAndFollowFlipTintAndOpacity) {
    auto& sprite = scene().add<Sprite>({.at = {100, 100}}, Texture::fromImage(quarters()));
    EXPECT_EQ(pixel(80, 119), red);
    EXPECT_EQ(pixel(119, 80), white);
    EXPECT_EQ(pixel(79, 119), black);
    sprite.setX(100.5f);
    // Half a pixel to the right, the border between red and green runs through the middle of pixel
    // 100, which filtering makes half of each.
    EXPECT_THAT(pixel(100, 110), IsAbout(Color(128, 128, 0)));
    sprite.setX(100);
    sprite.setFlippedX(true);
    EXPECT_EQ(pixel(80, 119), green);
    sprite.setColor({200, 100, 0});
    sprite.setOpacity(128);
    // The flip brings the white quarter to the lower left, where the tint shows as it is: 200,
    // 100, 0 at an opacity of 128 over black gives 100, 50, 0.
    EXPECT_THAT(pixel(85, 85), IsAbout(Color(100, 50, 0)));
    sprite.setX(NAN);
    EXPECT_EQ(pixel(85, 85), black);
}

TEST_F(Rendering, ASpriteOnAPlainBlockDrawsAsItsWholePictureWouldAtAnyScale) {
    // Large enough for a texture of its own, as such pictures have: a soft crest and a grey band over white. Drawn
    // small, a picture is averaged over squares of up to eight pixels; this one is a whole number of them high.
    constexpr int width = 420, height = 504, kept = 208;
    Image whole(width, height, white);
    for (int y = 0; y < kept; ++y)
        for (int x = 0; x < width; ++x) {
            // The crest swings between rows 60 and 140 and the grey band ends 30 rows below it, at
            // 170 at the most. The 208 rows kept in the shorter picture thus hold all that is not
            // plain white.
            const float below = static_cast<float>(y) - (100 + 40 * std::sin(static_cast<float>(x) / 30));
            const auto share = static_cast<std::uint8_t>(std::clamp(below / 3, 0.0f, 1.0f) * 255);
            // The share stands in the colour channels as well as in alpha, as pictures hold
            // colours already multiplied by their alpha.
            whole.at(x, y) = below > 20 && below < 30 ? Color{150, 150, 150} : Color{share, share, share, share};
        }
    Image top(width, kept);
    // The pixels lie row after row from the top, so the first width * kept of them are the upper
    // part of the picture.
    std::copy_n(&whole.at(0, 0), width * kept, &top.at(0, 0));
    scene().add<ColorLayer>({}, Color{40, 30, 60});
    auto& wholly = scene().add<Sprite>({.anchor = {0, 0}}, Texture::fromImage(whole));
    auto& standing = scene().add<Sprite>({.anchor = {0, 0}}, Texture::fromImage(top));
    // Gives the short picture the full height again, with the missing rows filled by the plain
    // block, so that both sprites have the same size and one position and scale fits both.
    standing.standOnPlain(height);
    EXPECT_EQ(standing.size(), wholly.size());
    const struct {
        Vec2 at;
        float scale;
        std::uint8_t opacity;
        bool flipped;
    } cases[] = {{{-20.3f, -250.7f}, 0.8f, 255, false},
                 {{10.5f, -40.2f}, 0.37f, 255, false},
                 {{5, 3}, 0.1f, 255, true},
                 {{-100, -500.4f}, 1.3f, 128, false},
                 {{-60.25f, -60.5f}, 0.45f, 200, true}};
    for (const auto& [at, scale, opacity, flipped] : cases) {
        for (Sprite* sprite : {&wholly, &standing}) {
            sprite->setPosition(at);
            sprite->setScale(scale);
            sprite->setColor({110, 55, 225});
            sprite->setOpacity(opacity);
            sprite->setFlippedX(flipped);
        }
        // Just one of the two is visible in a shot, since they stand in the same place and would
        // otherwise cover each other.
        standing.setVisible(false);
        wholly.setVisible(true);
        const Image expected = renderer().screenshot();
        wholly.setVisible(false);
        standing.setVisible(true);
        const Image shown = renderer().screenshot();
        ASSERT_EQ(shown.size(), expected.size());
        // Finds the first pixel that differs, for the message only. The number counts along the
        // rows: divided by the side of the window it gives the row, and the remainder is the
        // column.
        const auto differing = std::mismatch(&shown.at(0, 0), &shown.at(0, 0) + side * side, &expected.at(0, 0));
        EXPECT_TRUE(shown == expected) << "at scale " << scale << ", first at pixel "
                                       << (differing.first - &shown.at(0, 0));
    }
}

// The pictures come from a callback that counts its calls, so the count shows when the pixels are
// really asked for. Preparing only puts a picture down for later; the work follows a drawing, and
// a sprite that shows the picture afterwards finds it ready.
TEST_F(Rendering, APreparedPictureIsDecodedAfterTheNextDrawingAndNotAgainWhenShown) {
    int decodes = 0;
    const auto picture = [&](Color color) {
        return std::make_shared<Texture>("", Size{500, 400}, [&decodes, color] {
            ++decodes;
            return Image(500, 400, color);
        });
    };
    const TexturePtr coming = picture(red);
    TexturePtr gone = picture(green);
    renderer().prepare(coming);
    renderer().prepare(gone);
    // This was the last owner here. The renderer must not keep the picture alive just because it
    // was asked to prepare it.
    gone.reset();
    EXPECT_EQ(decodes, 0) << "not before a drawing";
    EXPECT_EQ(pixel(100, 100), black);
    EXPECT_EQ(decodes, 1) << "the one that went is not decoded";
    scene().add<Sprite>({.at = {100, 100}}, coming);
    EXPECT_EQ(pixel(100, 100), red);
    EXPECT_EQ(decodes, 1);
}

// The test holds the Shader throughout, so its program goes because the scene has gone and not
// because the object has. The glow adds full blue to the picture, which turns the red quarter into
// 255, 0, 255.
TEST_F(Rendering, AGoneScenesOwnProgramsAreLetGoAndLinkedAgainWhenDrawnWith) {
    const auto glowing = std::make_shared<Shader>(Shader{"",
                                                         R"(
        precision highp float; uniform highp sampler2D picture; varying vec2 pictureAt;
        void main() { gl_FragColor = texture2D(picture, pictureAt) + vec4(0.0, 0.0, 1.0, 0.0); })"});
    const auto glowingSprite = [&] {
        scene().add<Sprite>({.at = {20, 20}}, Texture::fromImage(quarters())).setShader(glowing);
    };
    glowingSprite();
    scene().add<Sprite>({.at = {100, 100}}, Texture::fromImage(quarters()));
    EXPECT_EQ(pixel(10, 30), Color(255, 0, 255));
    // Counts the glowing program together with the painter's own, which the second sprite brought
    // in. One less is therefore what has to be left without the glow.
    const int programs = renderer().stats().programs;

    director().replaceScene(std::make_unique<Scene>());
    step();
    scene().add<Sprite>({.at = {20, 20}}, Texture::fromImage(quarters()));
    EXPECT_EQ(pixel(10, 30), red) << "the frame after the scene has gone";
    EXPECT_EQ(renderer().stats().programs, programs - 1) << "the painter's own stay";
    // One more frame without a change of scene must not let go of anything else.
    EXPECT_EQ(pixel(10, 30), red);
    EXPECT_EQ(renderer().stats().programs, programs - 1);

    glowingSprite();
    // Drawn with again, the same Shader gets its program back, and the count is as it was at
    // first.
    EXPECT_EQ(pixel(10, 30), Color(255, 0, 255));
    EXPECT_EQ(renderer().stats().programs, programs);
}

TEST_F(Rendering, PicturesThatTwoGoneScenesDidNotDrawLeaveGLAndComeBackWhenShown) {
    // Too tall for the atlas, side by side, and held outside the scenes, as a cache holds a sheet.
    int redDecodes = 0, greenDecodes = 0;
    const auto picture = [](Color color, int& decodes) {
        return std::make_shared<Texture>("", Size{20, 700}, [&decodes, color] {
            ++decodes;
            return Image(20, 700, color);
        });
    };
    const TexturePtr stays = picture(red, redDecodes), goes = picture(green, greenDecodes);
    const auto show = [&](const TexturePtr& texture, Vec2 at) { scene().add<Sprite>({.at = at}, texture); };
    show(stays, {50, 100});
    show(goes, {150, 100});
    EXPECT_EQ(pixel(150, 100), green);
    const int textures = renderer().stats().textures;

    // Three scenes go in turn. The first had drawn both pictures, so nothing is dropped; the
    // second is one scene without the green picture, and the third is two in a row, after which
    // its texture leaves and the count falls by one.
    for (const int textureCount : {textures, textures, textures - 1}) {
        director().replaceScene(std::make_unique<Scene>());
        step();
        show(stays, {50, 100});
        EXPECT_EQ(pixel(50, 100), red) << "the frame after a scene has gone";
        EXPECT_EQ(renderer().stats().textures, textureCount);
    }
    EXPECT_EQ(pixel(50, 100), red);
    EXPECT_EQ(renderer().stats().textures, textures - 1) << "only once a scene has gone";

    show(goes, {150, 100});
    EXPECT_EQ(pixel(150, 100), green);
    EXPECT_EQ(renderer().stats().textures, textures);
    EXPECT_EQ(redDecodes, 1);
    // The green picture had left GL and was decoded again when shown, while the red one, drawn in
    // each of the scenes, was decoded just once.
    EXPECT_EQ(greenDecodes, 2);
}

// A fade of one second spends half of it going to black and half coming back. Sixteen steps are
// about a quarter of a second, so red is half gone; thirty more reach three quarters, where blue
// is half there.
TEST_F(Rendering, AFadePassesThroughBlackAndAMoveInCoversTheOldScene) {
    const auto sceneOf = [](Color color) { return Scene::with(std::make_unique<ColorLayer>(color)); };
    scene().add<ColorLayer>({}, red);
    director().replaceScene(sceneOf(blue), {Transition::Kind::Fade, 1});
    step(16);
    EXPECT_THAT(pixel(100, 100), IsAbout(Color(128, 0, 0)));
    step(30);
    EXPECT_THAT(pixel(100, 100), IsAbout(Color(0, 0, 128)));

    // The next change starts while the fade still has about a quarter to go, and the blue scene
    // has to show at full strength behind the new one.
    director().replaceScene(sceneOf(green), {Transition::Kind::MoveInFromTop, 1});
    step(31);
    // After half the time the lower edge of the green scene is already between 45 and 55, well
    // below the middle of the window, so the move starts fast and slows down.
    EXPECT_EQ(pixel(100, 45), blue);
    EXPECT_EQ(pixel(100, 55), green);
}

TEST_F(Rendering, BlendModes) {
    scene().add<ColorLayer>({}, Color{100, 100, 100});
    auto& top = scene().add<ColorLayer>({}, Color{200, 0, 100});
    // Over a grey of 100, the top's 200, 0, 100 adds up to 300, 100, 200 with red held at 255.
    // Multiplied it gives 200 * 100 / 255 = 78, 0 and 39, and Screen is the sum less that product:
    // 222, 100, 161.
    for (const auto& [blend, wanted] : {std::pair{Blend::Normal, Color{200, 0, 100}},
                                        {Blend::Add, {255, 100, 200}},
                                        {Blend::Multiply, {78, 0, 39}},
                                        {Blend::Screen, {222, 100, 161}}}) {
        top.setBlend(blend);
        EXPECT_THAT(pixel(5, 5), IsAbout(wanted));
    }
}

// The square scene is fitted to the height of 400, which leaves 200 of the width, a bar of 100 on
// each side. Pixel 100 is x = 0 of the scene. The bars stay black although the clear colour is
// blue, and they cut off the part of the red layer that lies left of 0.
TEST_F(Rendering, AFrameOfAnotherShapeGetsBars) {
    director().setFrameSize({600, 400});
    director().setClearColor(blue);
    scene().add<ColorLayer>({.at = {-50, 0}}, red, Size{100, 100});
    EXPECT_EQ(pixel(99, 10), black);
    EXPECT_EQ(pixel(100, 10), red);
    EXPECT_EQ(pixel(200, 10), blue);
    EXPECT_EQ(pixel(500, 10), black);
}

// Lays down 150 random shapes with clips, overlaps and see-through colours, where joining or
// reordering the wrong ones would show. The picture must equal the one drawn shape by shape, pixel
// for pixel, and still take less than half the calls.
TEST_F(Rendering, BatchingNeverChangesThePicture) {
    const SpriteFrame pictures[] = {
        Texture::fromImage(Image(8, 8, {0, 90, 0, 90})), Texture::fromImage(Image(500, 500, blue)), {}};
    bool oneByOne = false;
    scene().add<Sketch>({}, [&](DrawList& list, const Matrix& toWorld) {
        // Made anew with a fixed seed each time the sketch runs, so that both shots get the same
        // shapes.
        std::mt19937 random(7);
        for (int i = 0; i < 150; ++i) {
            const Rect rect{random() % side, random() % side, 1 + random() % (i % 9 ? 30 : 190), 1 + random() % 150};
            const Color color(random() % 256, random() % 256, random() % 256, random() % 2 ? 255 : 120);
            // A clip is pushed for each shape, so that push and pop stay in pairs. Every fourth
            // one is a real cut and the others allow what is shown anyway.
            list.pushClip(toWorld, i % 4 ? list.shown() : Rect{20, 20, 150, 120});
            // The third frame is empty, which turns a third of the shapes, more or less, into
            // plain fills between the pictures.
            if (const SpriteFrame& picture = pictures[random() % 3])
                list.picture(toWorld, rect, picture.part({2, 2, 4, 4}), color);
            else
                list.fill(toWorld, rect, color);
            list.popClip();
            // Setting the camera ends the batch even though it is the same camera, so each shape
            // takes a call of its own.
            if (oneByOne)
                list.setCamera({});
        }
    });
    const Image batched = renderer().screenshot();
    const int batchedCalls = renderer().stats().drawCalls;
    oneByOne = true;
    EXPECT_TRUE(renderer().screenshot() == batched);
    EXPECT_LT(batchedCalls * 2, renderer().stats().drawCalls);
}

TEST_F(Rendering, PicturesDrawnTexelForPixelBesideScaledOnesAreSampledApartAndLookTheSame) {
    const auto stripes = [](int side) {
        Image image(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                image.at(x, y) = Color(x * 6, y * 6, (x + y) % 2 ? 200 : 40, 200);
        return Texture::fromImage(image);
    };
    const SpriteFrame picture = stripes(40);
    // Twelve copies at whole positions and at scale 1, where one texel falls on one pixel and
    // reading without filtering gives the same as with it.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row)
            scene().add<Sprite>({.at = {40.0f * column, 40.0f * row}, .anchor = {0, 0}}, picture);
    auto& scaled = scene().add<Sprite>({.anchor = {0, 0}, .scale = 0.7f}, picture);
    // Large enough, with the others, to pay for two more calls.
    const SpriteFrame large = stripes(120);
    auto& top = scene().add<Sprite>({.at = {80, 80}, .anchor = {0, 0}, .z = 2}, large);
    // Each ends a batch where the shapes are drawn one by one, so that each kind is sampled as it would be alone.
    bool oneByOne = false;
    for (const int z : {-1, 0, 1})
        scene().add<Sketch>({.z = z}, [&](DrawList& list, const Matrix&) {
            if (oneByOne)
                list.setCamera({});
        });
    const struct {
        const char* name;
        Vec2 at;
        int z;
        bool topShown;
        int calls;
    } cases[] = {{"apart from them", {165.3f, 150.6f}, 0, false, 2},
                 {"over one of them", {100.3f, 90.6f}, 0, false, 2},
                 {"under one of them", {100.3f, 90.6f}, -1, false, 2},
                 {"over one and under another", {100.3f, 90.6f}, 0, true, 3}};
    // The copies end at x = 160, so at 165.3 the scaled picture touches none of them, while at
    // 100.3 it lies over them. Copies and scaled picture then take a call each. With the large one
    // shown above it, the scaled picture must come between the two kinds of exact copies, which
    // makes a third call.
    for (const auto& [name, at, z, topShown, calls] : cases) {
        SCOPED_TRACE(name);
        scaled.setPosition(at);
        scaled.setZ(z);
        top.setVisible(topShown);
        oneByOne = false;
        const Image shown = renderer().screenshot();
        EXPECT_EQ(renderer().stats().drawCalls, calls);
        // Drawn each in a call of its own, the pictures drawn one to one are sampled without filtering, the other
        // with it.
        oneByOne = true;
        // At z = 1 the scaled picture comes after the break that the sketch at z = 0 makes, and so
        // falls into another batch than the copies, without a change in what covers what.
        scaled.setZ(z == 0 ? 1 : z);
        EXPECT_TRUE(renderer().screenshot() == shown);
    }
}

TEST_F(Rendering, AWindowFilledWithOneColourIsClearedAndLooksAsIfDrawn) {
    bool drawnFirst = false;
    Color color;
    scene().add<Sketch>({}, [&](DrawList& list, const Matrix& toWorld) {
        // A camera set before the fill means that the fill is no longer the first thing in the
        // list, which leaves it to be drawn instead of cleared.
        if (drawnFirst)
            list.setCamera({});
        // Reaches 5 beyond the window on each side, so that no edge of it can be seen.
        list.fill(toWorld, {-5, -5, side + 10, side + 10}, color);
    });
    for (const Color each : {Color(3, 127, 254), Color(255, 1, 128), colors::black}) {
        SCOPED_TRACE(testing::PrintToString(each));
        color = each;
        drawnFirst = false;
        const Image cleared = renderer().screenshot();
        // No call at all, as the colour went into the clearing of the window. The odd values among
        // the colours would show a clearing that rounds otherwise than drawing does.
        EXPECT_EQ(renderer().stats().drawCalls, 0);
        drawnFirst = true;
        EXPECT_TRUE(renderer().screenshot() == cleared);
        EXPECT_EQ(renderer().stats().drawCalls, 1);
        EXPECT_EQ(cleared.at(0, 0), each);
    }
}

TEST_F(Rendering, ABackdropSeenThroughTheFirstCameraIsClearedToo) {
    // As a 3D game lays its backdrop: the usual camera, which shows the plane of the window whole, drawn first.
    auto& back = scene().add<SceneCamera>();
    back.setCameraFlag(4);
    back.setDepth(-2);
    auto& backdrop = scene().add<ColorLayer>({}, Color(3, 127, 254), Size{side, side});
    backdrop.setCameraMask(4);
    scene().add<Sprite>({.at = {100, 100}}, Texture::fromImage(Image(50, 50, Color(60, 0, 0, 60)))).setCameraMask(4);
    const Image shown = renderer().screenshot();
    // The one call is for the small picture; the backdrop took none.
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    EXPECT_EQ(shown.at(0, 0), Color(3, 127, 254));
    // The picture's 60, 0, 0 is already multiplied by its alpha of 60, so 195 / 255 of the
    // backdrop is added: 60 + 2, 97 and 194.
    EXPECT_EQ(shown.at(100, 100), Color(62, 97, 194));

    // Turned, it no longer covers the window, and is drawn.
    backdrop.setRotation(10);
    // The turned backdrop still covers the middle, so the colour there stays the same while the
    // count rises by one.
    EXPECT_EQ(renderer().screenshot().at(100, 100), Color(62, 97, 194));
    EXPECT_EQ(renderer().stats().drawCalls, 2);
}

// Paints three kinds of picture in four sizes and draws each with the usual program and then with
// one that takes the picture whole. What is left out as clear must not be missed anywhere, so the
// two may differ by 1 in a channel at the most, which leaves room for rounding.
TEST_F(Rendering, APictureThatIsMostlyClearDrawsOnlyItsMiddleAndLooksTheSame) {
    const auto whole = drawnWhole();
    // On clear, a slanted band with hard edges and a dot alone in a corner, and a soft ring round a clear middle with
    // a dot in it off the centre; one of each in the atlas, one on its own.
    const auto band = [](Image& image, int x, int y) {
        // The band follows the diagonal: in a picture of 120 by 90, row 45 has its middle at
        // column 60 and is coloured from 49 to 71.
        if (std::abs(x - image.width() * y / static_cast<float>(image.height())) < 12)
            image.at(x, y) = Color(200, 40, 90);
        // Set on each call and after the band, so it lasts whatever the loop paints before or
        // after. Being alone in its corner, it would be lost if only the band were kept.
        image.at(1, image.height() - 2) = blue;
    };
    const auto ring = [](Image& image, int x, int y) {
        // In a picture of 200 by 200 the outer radius is 90 and the inner 76.5, with edges 1.5
        // pixels soft. The dot lies half a radius, 45, left of the centre and so within the clear
        // middle.
        const float radius = std::min(image.width(), image.height()) * 0.45f;
        const float apart = std::hypot(x + 0.5f - image.width() / 2.f, y + 0.5f - image.height() / 2.f);
        const float inside = std::clamp(std::min(apart - radius * 0.85f, radius - apart) / 1.5f, 0.f, 1.f);
        const auto alpha = static_cast<int>(std::lround(inside * 230));
        image.at(x, y) = premultiplied(Color(60, 200, 140, alpha));
        // Written after the pixel, as the line above would otherwise clear it when the loop comes
        // to its place.
        image.at(image.width() / 2 - static_cast<int>(radius / 2), image.height() / 2) = blue;
    };
    // A row of hills: clear above a soft crest, one colour below it, which is drawn as a plain shape.
    const auto hills = [](Image& image, int x, int y) {
        // The crest runs through two waves over the width, between 0.15 and 0.65 of the height. In
        // a picture 300 high that is from row 45 to row 195.
        const float crest =
            image.height() * (0.4f + 0.25f * std::sin(x * 4 * std::numbers::pi_v<float> / image.width()));
        const float below = std::clamp((y + 0.5f - crest) / 1.5f, 0.f, 1.f);
        image.at(x, y) = premultiplied(Color(90, 160, 220, static_cast<int>(std::lround(below * 255))));
    };
    for (const Size size : {Size{120, 90}, Size{640, 300}, Size{200, 200}, Size{500, 420}})
        for (const auto& paint :
             {std::function<void(Image&, int, int)>(band), std::function<void(Image&, int, int)>(ring),
              std::function<void(Image&, int, int)>(hills)}) {
            SCOPED_TRACE(size.width);
            Image picture(static_cast<int>(size.width), static_cast<int>(size.height), colors::clear);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    paint(picture, x, y);
            // Scaled to a width of 190 and put at a broken position, so that the edges of what is
            // drawn fall between pixels, where a wrong cut would show.
            auto& sprite =
                scene().add<Sprite>({.at = {100.3f, 99.6f}, .scale = 190 / size.width}, Texture::fromImage(picture));
            // Over another colour, and see-through too.
            auto& under = scene().add<ColorLayer>({.z = -1}, Color{40, 30, 60});
            for (const int opacity : {255, 128}) {
                SCOPED_TRACE(opacity);
                sprite.setOpacity(opacity);
                sprite.setShader(nullptr);
                const Image trimmed = renderer().screenshot();
                sprite.setShader(whole);
                const Image drawnWhole = renderer().screenshot();
                // Guards against two pictures that agree because neither shows anything: at least
                // 501 pixels must differ from the ground.
                int coloured = 0;
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x) {
                        coloured += trimmed.at(x, y) != Color{40, 30, 60};
                        ASSERT_THAT(trimmed.at(x, y), IsWithin(drawnWhole.at(x, y), 1)) << x << ", " << y;
                    }
                EXPECT_GT(coloured, 500);
            }
            under.remove();
            sprite.remove();
        }
}

// Smoothed edges would let the red through where two triangles meet, so inside the ground not one
// pixel may differ from its colour. At its outer edge the pixels next to it must stay pure red.
TEST_F(Rendering, SolidTrianglesMeetWithoutSeamsAndEndWithoutARim) {
    // Slanted columns side by side, as a ground is built, over a red backdrop.
    scene().add<ColorLayer>({}, red);
    auto& ground = scene().add<DrawNode>();
    std::vector<Vec2> corners;
    for (float x = 20.3f; x < 170; x += 10) {
        // The right corner of a column is worked out just as the left corner of the next, from x +
        // 10, so that neighbours share the very same points.
        const Vec2 a{x, 40 + x / 3}, b{x + 10, 40 + (x + 10) / 3};
        corners.insert(corners.end(), {a, b, {b.x, 20.6f}, a, {b.x, 20.6f}, {a.x, 20.6f}});
    }
    ground.drawTriangles(corners, Color(40, 120, 90));
    const Image drawn = renderer().screenshot();
    // Rows from the bottom up: inside, every pixel is the ground's colour; a pixel outside is untouched.
    for (int y = 22; y < 45; ++y)
        for (int x = 21; x < 170; ++x)
            ASSERT_EQ(drawn.at(x, side - 1 - y), Color(40, 120, 90)) << x << ", " << y;
    EXPECT_EQ(drawn.at(19, side - 1 - 30), red);
    EXPECT_EQ(drawn.at(100, side - 1 - 19), red);
}

TEST_F(Rendering, AnUprightEvenRampOrAPictureOfOneColourIsDrawnByItsCornersAndLooksAsIfSampled) {
    // The usual program under another name, which samples every picture.
    const auto sampled = std::make_shared<Shader>(Shader{.fragmentSource = R"(
        precision highp float; uniform highp sampler2D picture; varying vec2 pictureAt; varying vec4 tint;
        void main() { gl_FragColor = tint * texture2D(picture, pictureAt); })"});
    // Fills a picture row by row. The function gets 0 for the first row and 1 for the last, so the
    // height must be at least 2.
    const auto rows = [](int width, int height, auto colorOf) {
        Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.at(x, y) = colorOf(static_cast<float>(y) / static_cast<float>(height - 1));
        return image;
    };
    const auto level = [](float share) { return static_cast<int>(std::lround(share * 255)); };
    const Image fade = rows(16, 760, [&](float down) {
        const int a = level(down);
        return Color(a, a, a, a);
    });
    // Too wide for the atlas, so that sampling one takes a draw call of its own between the plain shapes.
    const struct {
        const char* name;
        // Some of these bind to pictures made in the list itself. Braces around an aggregate keep
        // such temporaries alive as long as the array; with a constructor in between they would be
        // gone after the list.
        const Image& picture;
        float turn;
        bool isShaded;
    } cases[] = {
        {"clear to white", fade, 0, true},
        {"red to blue", rows(1100, 300, [&](float down) { return Color(level(1 - down), 0, level(down)); }), 0, true},
        {"turned, so with soft edges", fade, 20, false},
        {"bent", rows(1100, 300, [&](float down) { return Color(level(down * down), 0, 0); }), 0, false},
        {"too short", rows(1100, 40, [&](float down) { return Color(level(down), 0, 0); }), 0, false},
        {"of one colour, and turned", rows(1100, 40, [](float) { return Color(70, 140, 180, 200); }), 20, true},
    };
    for (const auto& [name, picture, turn, isShaded] : cases) {
        SCOPED_TRACE(name);
        auto& under = scene().add<ColorLayer>({.at = {10, 10}}, Color{20, 140, 60}, Size{120, 120});
        auto& ramp = scene().add<Sprite>({.at = {100.3f, 99.6f}, .rotation = turn}, Texture::fromImage(picture));
        // Brings the pictures to 150 by 180 whatever their own size, so that one set of layers
        // below and above fits them all.
        ramp.setScale(150 / ramp.width(), 180 / ramp.height());
        ramp.setColor({250, 200, 120});
        ramp.setOpacity(230);
        auto& over = scene().add<ColorLayer>({.at = {60, 60}}, Color{200, 40, 90, 160}, Size{100, 100});
        const Image shaded = renderer().screenshot();
        // Drawn by its corners, the ramp goes into one call together with the plain layers before
        // and after it. Sampled, it stands between them with a texture of its own, which makes
        // three.
        EXPECT_EQ(renderer().stats().drawCalls, isShaded ? 1 : 3);
        ramp.setShader(sampled);
        const Image drawnSampled = renderer().screenshot();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_THAT(shaded.at(x, y), IsWithin(drawnSampled.at(x, y), 2)) << x << ", " << y;
        for (Node* node : std::initializer_list<Node*>{&under, &ramp, &over})
            node->remove();
    }
}

// Where the colour below a shape is known throughout, the blended colour can be worked out at the
// corners and the shape joins the plain ones in a single call. The cases cover when that is so: on
// an opaque block, on a shape already blended that way, and on the cleared window.
TEST_F(Rendering, SeeThroughShapesOverOneKnownColourAreBlendedAtTheirCornersAndLookAsIfBlended) {
    // The usual programs under other names, which the painter leaves to blend as they come.
    const Shader plain{.fragmentSource = R"(
        precision highp float; varying vec2 pictureAt; varying vec4 tint;
        void main() { gl_FragColor = tint; })"};
    const Shader sampled{.fragmentSource = R"(
        precision highp float; uniform highp sampler2D picture; varying vec2 pictureAt; varying vec4 tint;
        void main() { gl_FragColor = tint * texture2D(picture, pictureAt); })"};
    Image fade(16, 760);
    for (int y = 0; y < fade.height(); ++y)
        for (int x = 0; x < fade.width(); ++x) {
            const auto a = static_cast<std::uint8_t>(std::lround(255.0 * y / (fade.height() - 1)));
            fade.at(x, y) = {a, a, a, a};
        }
    const SpriteFrame ramp = Texture::fromImage(fade), picture = Texture::fromImage(Image(8, 8, {0, 90, 0, 90}));
    const Color ground{20, 140, 60}, glass{200, 40, 90, 160}, mist{30, 30, 200, 70};
    using Sketching = std::function<void(DrawList&, const Matrix&, bool)>;
    const struct {
        const char* name;
        Sketching sketch;
        int calls;
    } cases[] = {
        {"a large block within an opaque one, and another within that",
         [&](DrawList& list, const Matrix& m, bool blended) {
             list.fill(m, {10, 10, 180, 180}, ground);
             // With a shader of its own the shape is left to ordinary blending, which gives the
             // picture to compare with. The list is handed the address of the shader, which is why
             // the two shaders live as long as the test.
             list.fill(m, {20.5f, 20.5f, 150, 150}, glass, {.shader = blended ? &plain : nullptr});
             list.fill(m, {40, 40.3f, 120, 100}, mist, {.shader = blended ? &plain : nullptr});
         },
         1},
        {"a ramp over the clear, and a block beside it",
         [&](DrawList& list, const Matrix& m, bool blended) {
             list.picture(m, {-10, 0, 220, 140}, ramp, {250, 200, 120, 230}, {.shader = blended ? &sampled : nullptr});
             list.fill(m, {0, 150, 200, 50}, ground);
         },
         1},
        {"reaching past the block",
         [&](DrawList& list, const Matrix& m, bool blended) {
             list.fill(m, {10, 10, 180, 180}, ground);
             // Starts at 5 where the block starts at 10, so part of it lies on the block and part
             // on the clear: two colours below one shape, and a second call.
             list.fill(m, {5, 20, 150, 150}, glass, {.shader = blended ? &plain : nullptr});
         },
         2},
        {"over a picture on the block",
         [&](DrawList& list, const Matrix& m, bool blended) {
             list.fill(m, {10, 10, 180, 180}, ground);
             list.picture(m, {30, 30, 100, 100}, picture, colors::white);
             // The green picture in the middle of the block means that the colour below is no
             // longer one and the same, so this one is blended as usual.
             list.fill(m, {20, 20, 150, 150}, glass, {.shader = blended ? &plain : nullptr});
         },
         2},
    };
    bool blended = false;
    const Sketching* sketch = nullptr;
    // Looks up the current case each time it runs, so one node serves them all. A case must be
    // chosen before the first drawing, as the pointer starts out null.
    scene().add<Sketch>({}, [&](DrawList& list, const Matrix& toWorld) { (*sketch)(list, toWorld, blended); });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        sketch = &each.sketch;
        blended = false;
        const Image shown = renderer().screenshot();
        EXPECT_EQ(renderer().stats().drawCalls, each.calls);
        blended = true;
        const Image expected = renderer().screenshot();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_THAT(shown.at(x, y), IsWithin(expected.at(x, y), 1)) << x << ", " << y;
    }
}

// The camera that faces the window's plane squarely leaves the ramp's rows level on the screen,
// and it may then be coloured from its corners. Turned by 5 degrees about y, it must be sampled.
// The picture has to agree with the sampled one in both cases.
TEST_F(Rendering, ARampIsDrawnByItsCornersAlsoThroughACameraThatShowsThePlaneAsTheWindowDoes) {
    Image fade(16, 760);
    for (int y = 0; y < fade.height(); ++y)
        for (int x = 0; x < fade.width(); ++x) {
            const int a = static_cast<int>(std::lround(255.0f * static_cast<float>(y) / 759));
            fade.at(x, y) = Color(a, a, a, a);
        }
    const auto sampled = std::make_shared<Shader>(Shader{.fragmentSource = R"(
        precision highp float; uniform highp sampler2D picture; varying vec2 pictureAt; varying vec4 tint;
        void main() { gl_FragColor = tint * texture2D(picture, pictureAt); })"});
    // A backdrop behind a 3D world: the usual camera, and one turned a little, which shows the picture slanted.
    for (const float turn : {0.0f, 5.0f}) {
        SCOPED_TRACE(turn);
        Node& layer = scene().add<Node>();
        auto& camera = layer.add<SceneCamera>();
        // A flag of its own, as the last layer goes only at the end of a frame.
        const unsigned flag = turn == 0 ? 2 : 4;
        camera.setCameraFlag(flag);
        camera.setRotation3D({0, turn, 0});
        auto& under = layer.add<ColorLayer>({.at = {10, 10}}, Color{20, 140, 60}, Size{120, 120});
        auto& ramp = layer.add<Sprite>({.at = {100.3f, 99.6f}}, Texture::fromImage(fade));
        ramp.setScale(150 / ramp.width(), 180 / ramp.height());
        ramp.setColor({250, 200, 120});
        layer.add<ColorLayer>({.at = {60, 60}}, Color{200, 40, 90, 160}, Size{100, 100});
        layer.setCameraMask(flag);
        // Records the frame without drawing it, to find the shape that shows the ramp's texture
        // and read how it was marked.
        DrawList list({{}, windowSize()});
        director().drawScenes(list);
        const auto shape = std::ranges::find(list.shapes(), ramp.frame().texture, &DrawList::Shape::texture);
        ASSERT_NE(shape, list.shapes().end());
        // Upright on the screen, it may be shaded by its corners.
        EXPECT_EQ(shape->fillsBox, turn == 0);
        const Image shaded = renderer().screenshot();
        ramp.setShader(sampled);
        const Image drawnSampled = renderer().screenshot();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_THAT(shaded.at(x, y), IsWithin(drawnSampled.at(x, y), 2)) << x << ", " << y;
        // The parent of this layer is the node added at the top of the loop, so the camera and the
        // three shapes go with it.
        under.parent()->remove();
    }
}

// The shots before and after warming up must be equal to the last pixel, and the count of calls
// must not include those made for warming up. The nodes of the first pass stay for the second,
// which only lays the opaque picture below the clipped and the see-through one.
TEST_F(Rendering, WarmingUpLeavesNoTraceInTheFrameThatFollows) {
    // A frame that clears, and one that an opaque picture covers; each with a mask and a see-through picture.
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered);
        if (covered)
            scene().add<Sprite>({.at = {100, 100}}, Texture::fromImage(Image(side, side, blue)));
        auto& clip = scene().add<ClippingNode>({.z = 1});
        clip.stencil().add<ColorLayer>({.at = {20, 20}}, white, Size{80, 80});
        clip.add<Sprite>({.at = {60, 60}}, Texture::fromImage(quarters()));
        scene().add<Sprite>({.at = {150, 150}, .z = 2}, Texture::fromImage(Image(50, 50, Color(60, 0, 0, 60))));
        const Image plain = renderer().screenshot();
        const int calls = renderer().stats().drawCalls;
        renderer().warmUp();
        EXPECT_TRUE(renderer().screenshot() == plain);
        EXPECT_EQ(renderer().stats().drawCalls, calls);
    }
}

// One background and twenty tiles, each with a picture and a text, are 61 nodes in all, and they
// have to fit into eight calls. This works only if pictures, text and plain colours can share a
// batch.
TEST_F(Rendering, ABoardOfTilesPicturesAndTextTakesFewDrawCalls) {
    director().setDesignSize({640, 1136});
    scene().add<Sprite>({.at = {320, 568}}, Texture::fromImage(Image(640, 1136, white)));
    for (int i = 0; i < 20; ++i) {
        auto& tile = scene().add<ColorLayer>({.at = {i % 4 * 160, i / 4 * 284}}, i % 3 ? black : white.withAlpha(40),
                                             Size{160, 284});
        // A width of 60 + i makes each tile's picture a different one, so twenty separate textures
        // would break up the batch.
        tile.add<Sprite>({.at = {80, 142}}, Texture::fromImage(quarters(60 + i, 60)));
        tile.add<Label>({.at = {80, 40}}, std::to_string(i), "", 30);
    }
    ASSERT_TRUE(renderer().drawOffscreen());
    EXPECT_LE(renderer().stats().drawCalls, 8);
}

// Shows 90 large pictures one after the other while the test keeps hold of them, so it is the
// renderer that has to make room, not the end of the textures. At four bytes a pixel they come to
// about 95 million bytes, more than twice the limit checked below.
TEST_F(Rendering, TextureMemoryStaysBoundedAndDroppedPicturesComeBack) {
    auto& kept = scene().add<Sprite>({.at = {20, 20}, .z = 1}, Texture::fromImage(quarters()));
    ASSERT_TRUE(renderer().drawOffscreen());
    const RenderStats before = renderer().stats();
    std::vector<SpriteFrame> held;
    auto& changing = scene().add<Sprite>({.at = {100, 100}});
    for (int i = 0; i < 90; ++i) {
        const int size = i % 3 ? 390 : 700;
        changing.setFrame(held.emplace_back(
            std::make_shared<Texture>("", Size{size, size}, [=] { return Image(size, size, Color(i, 0, 9)); })));
        // The small picture is shown in every second frame only, so it is missing from the frames
        // between and still must be right when it returns. While it is hidden, the large one shows
        // in its place, as even 390 a side reaches past that corner.
        kept.setVisible(i % 2);
        ASSERT_EQ(pixel(100, 100), Color(i, 0, 9));
        ASSERT_EQ(pixel(10, 10), i % 2 ? blue : Color(i, 0, 9));
    }
    EXPECT_LT(renderer().stats().textureBytes, 40u << 20);
    // The first picture has long made room for others and has to be brought back from its
    // callback.
    changing.setFrame(held.front());
    EXPECT_EQ(pixel(100, 100), Color(0, 0, 9));

    changing.setFrame({});
    held.clear();
    renderer().drawOffscreen();
    // Once the large pictures themselves are gone, one more drawing gives back their memory to the
    // last byte.
    EXPECT_EQ(renderer().stats().textureBytes, before.textureBytes);
}

// Three other pictures of 1800 a side are drawn between the two showings of the shared one.
// Without keepDrawn it has to make room and is decoded a second time; with it, the first decoding
// serves both.
TEST_F(Rendering, AKeptPictureOutlastsTheLargePicturesDrawnAfterIt) {
    // Each of these alone nearly fills the room for pictures that come and go.
    constexpr int largeSide = 1800;
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        int decodes = 0;
        const auto shared = std::make_shared<Texture>("", Size{largeSide, largeSide}, [&] {
            ++decodes;
            return Image(largeSide, largeSide, blue);
        });
        if (keep)
            shared->keepDrawn();
        auto& sprite = scene().add<Sprite>({.at = {100, 100}}, SpriteFrame(shared));
        ASSERT_EQ(pixel(100, 100), blue);
        // Keeps the three large pictures alive, so that it is their use of the room and nothing
        // else that decides about the shared one.
        std::vector<SpriteFrame> held;
        for (int i = 0; i < 3; ++i) {
            sprite.setFrame(held.emplace_back(std::make_shared<Texture>(
                "", Size{largeSide, largeSide}, [=] { return Image(largeSide, largeSide, Color(i, 0, 9)); })));
            ASSERT_EQ(pixel(100, 100), Color(i, 0, 9));
        }
        sprite.setFrame(SpriteFrame(shared));
        EXPECT_EQ(pixel(100, 100), blue);
        EXPECT_EQ(decodes, keep ? 1 : 2);
        sprite.remove();
    }
}

// The picture behind has the size of the one in front. An opaque cover leaves nothing of it to
// see, so its callback must not run. At an alpha of 128 it shows through and is decoded once.
TEST_F(Rendering, APictureHiddenByANewOpaqueOneIsNeverDecoded) {
    for (const Color cover : {red, red.withAlpha(128)}) {
        // The plus makes an int of the alpha, so that a number is printed and not a character.
        SCOPED_TRACE(+cover.a);
        int decodes = 0;
        auto& behind = scene().add<Sprite>({.at = {100, 100}}, std::make_shared<Texture>("", Size{side, side}, [&] {
                                               ++decodes;
                                               return Image(side, side, blue);
                                           }));
        // That the cover is opaque can only be known from its pixels, and it is new in this very
        // frame, so they must be looked at before the picture behind is decoded.
        auto& front = scene().add<Sprite>({.at = {100, 100}, .z = 1},
                                          Texture::fromImage(Image(side, side, premultiplied(cover))));
        const Color shown = pixel(100, 100);
        EXPECT_EQ(decodes, cover.a == 255 ? 0 : 1);
        EXPECT_EQ(shown == red, cover.a == 255);
        behind.remove();
        front.remove();
    }
}

// Two white halves meet along a line through the middle of the board, which is turned by 10
// degrees. Smoothing that line as if it were an outer edge would leave a grey seam on it.
TEST_F(Rendering, TurnedEdgesAreSmoothAndTurnedNeighboursLeaveNoSeam) {
    auto& board = scene().add<Node>({.at = {100, 100}, .rotation = 10});
    board.add<ColorLayer>({.at = {-50, -50}}, white, Size{50, 100});
    board.add<ColorLayer>({.at = {0, -50}}, white, Size{50, 100});
    const Image shot = renderer().screenshot();
    int greys = 0;
    for (int y = 70; y < 130; ++y)
        for (int x = 0; x < side; ++x) {
            greys += shot.at(x, y) != black && shot.at(x, y) != white;
            // Columns 70 to 130 lie well inside the board in these rows and hold the line where
            // the halves meet, so nothing but white may be there.
            ASSERT_TRUE(x < 70 || x > 130 || shot.at(x, y) == white);
        }
    // Each of the 60 rows crosses two slanted outer edges, about 120 places in all. More than 80
    // of them have to be a mixture of white and black.
    EXPECT_GT(greys, 80);
}

TEST_F(Rendering, StencilsNestInvertAndFollowAlpha) {
    auto& outer = scene().add<ClippingNode>();
    // Drawn in a clear colour and still a stencil: as long as no alpha threshold is set, the shape
    // counts and not what colour it has.
    outer.stencil().add<DrawNode>().drawDot({100, 100}, 80, colors::clear);
    auto& inner = outer.add<ClippingNode>();
    inner.setInverted(true);
    Image half = quarters();
    // Clears the rows 0 to 19, the upper half of the picture of 40 rows. The end of the range is
    // the first pixel of row 20, which stays.
    std::fill(&half.at(0, 0), &half.at(0, 20), colors::clear);
    inner.stencil().add<Sprite>({.at = {100, 100}}, Texture::fromImage(half));
    inner.add<ColorLayer>({}, red);
    scene().add<ColorLayer>({}, green, Size{10, 10});

    // This point is 60 from the centre, inside the circle of 80 and above the inner picture, so
    // the red shows. The next is 99 away and outside the circle; the green one shows that the
    // clipping ends with its node.
    EXPECT_EQ(pixel(100, 160), red);
    EXPECT_EQ(pixel(30, 170), black);
    EXPECT_EQ(pixel(5, 5), green);
    EXPECT_EQ(pixel(100, 110), black);
    // Up to here the whole square of the picture was cut out, its clear half included. With the
    // threshold, clear pixels no longer count, so the red returns at 110 while 90, in the opaque
    // half, stays cut out.
    inner.setAlphaThreshold(0.5f);
    EXPECT_EQ(pixel(100, 110), red);
    EXPECT_EQ(pixel(100, 90), black);
}

// The two clips leave what they have in common: from 0 to 50 across and -50 to 50 up around the
// node, which is pixels 100 to 149 and 50 to 149.
TEST_F(Rendering, ClipRectanglesNestAndTurn) {
    auto& node = scene().add<Sketch>({.at = {100, 100}}, [](DrawList& list, const Matrix& toWorld) {
        list.pushClip(toWorld, {-50, -50, 100, 100});
        list.pushClip(toWorld, {0, -90, 90, 180});
        list.fill(toWorld, {-200, -200, 400, 400}, red);
        list.popClip();
        list.popClip();
    });
    EXPECT_EQ(pixel(149, 149), red);
    EXPECT_EQ(pixel(150, 149), black);
    EXPECT_EQ(pixel(99, 100), black);
    node.setRotation(45);
    // Turned by 45 degrees, a point 65 to the right of the node is 46 along either axis of the
    // clip and so within its 50. The next, 45 right and 45 up, is 64 along a single axis and falls
    // outside, though it was inside before the turn.
    EXPECT_EQ(pixel(165, 100), red);
    EXPECT_EQ(pixel(145, 145), black);
}

// The panel starts at x = 10 and its left corner is 24 wide. Unstretched, the picture's change
// from red to green after 20 pixels stays at x = 30, between the tested 29 and 31. From the top at
// 150, the change from red to blue comes 20 lower, so 128 is blue.
TEST_F(Rendering, NineSliceKeepsItsCorners) {
    scene().add<NineSlice>({.at = {100, 100}}, writePicture("a.png", quarters()), Size{180, 100}, Rect{24, 24, 4, 4});
    EXPECT_EQ(pixel(29, 140), red);
    EXPECT_EQ(pixel(31, 140), green);
    EXPECT_EQ(pixel(15, 128), blue);
    EXPECT_EQ(pixel(189, 50), white);
}

// At 30 percent the radial one has swept 108 degrees clockwise from the top: the point at about 99
// degrees is uncovered, the one at 146 is not. The bar at 25 percent shows 10 of its 40 pixels,
// from 130 to 139.
TEST_F(Rendering, ProgressUncoversItsPicture) {
    const SpriteFrame picture = Texture::fromImage(quarters());
    auto& radial = scene().add<RadialProgress>({.at = {50, 50}}, picture);
    auto& bar = scene().add<BarProgress>({.at = {150, 50}}, picture);
    EXPECT_EQ(pixel(60, 60), black);
    radial.run(act::progressTo(0.1f, 30));
    bar.run(act::progressFromTo(0.1f, 100, 25));
    step(10);
    EXPECT_EQ(pixel(68, 68), green);
    EXPECT_EQ(pixel(68, 47), white);
    EXPECT_EQ(pixel(60, 35), black);
    EXPECT_EQ(pixel(139, 60), red);
    EXPECT_EQ(pixel(141, 60), black);
    // The same share swept the other way round uncovers the upper left quarter and covers the
    // upper right one again.
    radial.setReversed(true);
    EXPECT_EQ(pixel(32, 68), red);
    EXPECT_EQ(pixel(68, 68), black);
}

// The frame has more pixels than the scene has points, yet the capture stays at one pixel a point:
// a width of 32.9 gives 32 pixels.
TEST_F(Rendering, CaptureIsOnePixelAPointAndReplacesTheCachedPicture) {
    director().setFrameSize({400, 400});
    const std::string path = writePicture("shot.jpg", Image(8, 8, green));
    // Loads the green picture under this path before the capture is saved over it, so that an old
    // entry is there to be replaced.
    scene().add<Sprite>({.visible = false}, path);
    auto& layer = scene().add<ColorLayer>({.at = {100, 100}}, red, Size{32, 16});
    const RenderTexture captured(scene(), Rect{100, 100, 32.9f, 48});
    // The capture was taken when it was made, so a colour set afterwards must not get into the
    // saved file.
    layer.setColor(blue);
    ASSERT_TRUE(captured.save("shot.jpg"));

    const Image saved = Sprite(path).frame().texture->pixels();
    ASSERT_EQ(saved.size(), Size(32, 48));
    // Rows count from the top. The layer fills the lowest 16 of the 48 rows, so row 44 is red and
    // row 4 is above it. The colours are compared loosely, as JPEG does not keep them exactly.
    EXPECT_THAT(saved.at(16, 44), IsAbout(red));
    EXPECT_THAT(saved.at(16, 4), IsAbout(black));
    EXPECT_FALSE(RenderTexture(scene(), Size{0, 10}).save("none.jpg"));
}

// Judges recorded lists without drawing them. A mask needs the stencil and an opaque model writes
// depth, while models without depth or with an alpha below full do not. A command of its own may
// do anything in GL, so both buffers have to be there for it.
TEST_F(Rendering, OnlyMasksCustomCommandsAndModelsThatWriteDepthNeedDepthAndStencil) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    mesh->normals.assign(3, {0, 0, 1});
    mesh->indices = {0, 1, 2};
    const Matrix flat;
    const Rect box{0, 0, 50, 50};
    const Camera camera = Camera::perspective(60, 1, 1, 100);
    const struct {
        const char* what;
        std::function<void(DrawList&)> draw;
        bool needs;
    } cases[] = {
        {"shapes and a clip",
         [&](DrawList& list) {
             list.pushClip(flat, box);
             list.fill(flat, box, red);
             list.popClip();
         },
         false},
        {"a mask",
         [&](DrawList& list) {
             list.pushMask([&] { list.fill(flat, box, red); });
             list.fill(flat, box, green);
             list.popClip();
         },
         true},
        {"flat shapes through a camera",
         [&](DrawList& list) {
             list.setCamera(camera);
             list.fill(flat, box, red);
             list.setCamera({});
         },
         false},
        {"an opaque model through a camera",
         [&](DrawList& list) {
             list.setCamera(camera);
             list.solid(flat, mesh, nullptr, white);
             list.setCamera({});
         },
         true},
        {"models drawn back to front, and one fading",
         [&](DrawList& list) {
             list.setCamera(camera);
             list.solid(flat, mesh, nullptr, white, {.depth = false});
             list.solid(flat, mesh, nullptr, white.withAlpha(128));
             list.setCamera({});
         },
         false},
        {"a command of its own", [&](DrawList& list) { list.custom([](const Matrix&) {}); }, true},
    };
    for (const auto& each : cases) {
        DrawList list({0, 0, side, side}, 1);
        each.draw(list);
        EXPECT_EQ(Painter::needsDepthOrStencil(list), each.needs) << each.what;
    }
}

TEST_F(Rendering, AFrameDrawnApartIsCopiedPixelForPixelWithoutBlending) {
    // Brings up GL.
    EXPECT_EQ(pixel(0, 0), black);
    constexpr int width = 70, height = 30;
    Framebuffer apart(width, height);
    ASSERT_TRUE(apart.bind(true));
    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // Rows and columns of colours, some see-through, that a copy upside down or shifted would not match.
    for (int column = 0; column < 7; ++column)
        for (int row = 0; row < 3; ++row) {
            // The blocks of 10 by 10 fill the 70 by 30 exactly. Alpha goes from 1/9 in the first
            // block to 9/9 in the last.
            glScissor(column * 10, row * 10, 10, 10);
            glClearColor(column / 6.0f, row / 2.0f, 0.5f, (1 + column + row) / 9.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    // Left on, the scissor would limit the clearing and the copy below to the last block.
    glDisable(GL_SCISSOR_TEST);
    Framebuffer window(width, height);
    ASSERT_TRUE(window.bind(false));
    // White below the copy: were the see-through blocks blended over it, they would come out
    // lighter than they were drawn.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    PictureCopy copy;
    copy.draw(apart);
    const Image drawn = apart.read(), copied = window.read();
    ASSERT_EQ(copied.size(), drawn.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(copied.at(x, y), drawn.at(x, y)) << x << ", " << y;
    // The lowest left and the highest right block differ, so the test cannot pass on two pictures
    // that are both blank.
    EXPECT_NE(drawn.at(5, 5), drawn.at(65, 25));
}

TEST_F(Rendering, ShadersCamerasAndCustomCommands) {
    auto shader = std::make_shared<Shader>(Shader{"",
                                                  R"(
        precision mediump float; uniform sampler2D picture; uniform vec3 glow; varying vec2 pictureAt;
        void main() { gl_FragColor = texture2D(picture, pictureAt) + vec4(glow, 0.0); })",
                                                  {{"glow", {0, 0, 1}}}});
    scene().add<Sprite>({.at = {20, 20}}, Texture::fromImage(quarters())).setShader(shader);
    int commandsRun = 0;
    scene().add<Sketch>({}, [&](DrawList& list, const Matrix& toWorld) {
        Camera camera = Camera::perspective(90, 1, 1, 100);
        // The camera looks straight at the plane from 10 away with an angle of 90 degrees, so it
        // sees 10 units to each side of the middle. On a window of 200 that makes 10 pixels a
        // unit, and the fill of 5 units goes from pixel 100 to 150.
        camera.lookAt({1000, 0, 10}, {1000, 0, 0});
        list.setCamera(camera);
        list.fill(toWorld, {1000, 0, 5, 5}, green);
        list.custom([&](const Matrix&) { ++commandsRun; });
        list.setCamera({});
    });
    EXPECT_EQ(pixel(10, 30), Color(255, 0, 255));
    // Checked right after the first drawing, as each further call of pixel draws the scene again
    // and would run the command once more.
    EXPECT_EQ(commandsRun, 1);
    EXPECT_EQ(pixel(148, 148), green);
    EXPECT_EQ(pixel(152, 152), black);
    // Changed in the Shader that the sprite already uses, the new source has to be noticed at the
    // next drawing. It does not compile, and the sprite is then left out while the drawing goes
    // on.
    shader->fragmentSource = "nonsense";
    EXPECT_EQ(pixel(10, 30), black);
}

} // namespace
} // namespace nivaro
