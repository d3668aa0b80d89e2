/*
 * Checks the shading of LightRays first as plain numbers and then as drawn pixels. strength()
 * gives the light at a distance from the middle, on a ray or between two, and glowStrength() the
 * round glow alone. The canvas tests work out the expected colours from these functions, so they
 * catch faults of drawing, while the first test ties the functions to measured values.
 */
#include "game/economy/LightRays.h"

#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "tests/support/Canvas.h"

#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

using LightRaysLook = Canvas;

TEST(LightRays, ShadesAsTheRaysUnderTheirGlow) {
    // Read off the picture that the rays were drawn as: {distance, on a ray, between two}, in 255ths.
    const struct {
        float distance;
        int onRay, between;
    } cases[] = {{30, 207, 112}, {67.5f, 158, 61}, {112.5f, 87, 16}, {150, 50, 0}, {187.5f, 25, 0}, {240, 0, 0}};
    for (const auto& [distance, onRay, between] : cases) {
        SCOPED_TRACE(distance);
        EXPECT_NEAR(LightRays::strength(distance, true) * 255, onRay, 2);
        EXPECT_NEAR(LightRays::strength(distance, false) * 255, between, 2);
    }
}

TEST_F(LightRaysLook, TurnedTintedAndFadedItShowsItsShadeOnlyWhereItIs) {
    constexpr float scale = 0.4f, turn = 10;
    constexpr Color tint{255, 200, 100};
    constexpr int opacity = 180;
    auto& rays = scene().add<LightRays>({.at = {side / 2, side / 2}, .scale = scale, .rotation = turn});
    rays.setColor(tint);
    rays.setOpacity(opacity);
    // Opacity and tint both scale the strength, and nothing lies behind the rays here, so the
    // product is the whole colour. At full strength the red would be 255 * 180 / 255 = 180.
    const auto expected = [&](float distance, bool onRay) {
        const float shown = LightRays::strength(distance, onRay) * opacity / 255;
        return Color(static_cast<int>(std::lround(tint.r * shown)), static_cast<int>(std::lround(tint.g * shown)),
                     static_cast<int>(std::lround(tint.b * shown)));
    };
    // A ray every 30 degrees, each 15 wide; turning the node clockwise turns them so too.
    for (const float distance : {20.f, 60.f, 100.f, 140.f, 200.f, 240.f})
        for (int ray = 0; ray < 12; ++ray)
            for (const bool onRay : {true, false}) {
                // Angles grow anticlockwise here but the node turns clockwise, hence the minus:
                // ray 1 lies at 30 - 10 = 20 degrees, and the gap after it at 35.
                const float degrees = ray * 30.f + (onRay ? 0 : 15) - turn;
                const float angle = degrees * std::numbers::pi_v<float> / 180;
                // Distances are in the units of the unscaled rays, so 240 lands 96 pixels from the
                // middle.
                const Vec2 at = Vec2{side / 2, side / 2} + Vec2{std::cos(angle), std::sin(angle)} * distance * scale;
                SCOPED_TRACE(testing::Message() << distance << " at " << degrees);
                EXPECT_THAT(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), IsAbout(expected(distance, onRay)));
            }
}

TEST_F(LightRaysLook, OverAPictureOfItsGlowItLooksAsItDoesAlone) {
    constexpr float scale = 0.4f;
    constexpr Color backdrop{70, 20, 110};
    constexpr int beneath = 60;
    // The glow as a picture beneath would show it, white at that opacity over the backdrop.
    Image glow(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Half a pixel is added to measure from the pixel's centre, and dividing by the scale
            // turns canvas pixels into the rays' own units.
            const float distance = Vec2{x + 0.5f - side / 2, y + 0.5f - side / 2}.length() / scale;
            const float share = LightRays::glowStrength(distance) * beneath / 255;
            const auto mix = [&](int channel) {
                // Moves the channel towards white by the share: with 0.2, a 70 becomes 70 + 185 *
                // 0.2 = 107. The backdrop is mixed in here because the picture is opaque and
                // covers the whole canvas.
                return static_cast<int>(std::lround(channel + (255 - channel) * share));
            };
            glow.at(x, y) = Color(mix(backdrop.r), mix(backdrop.g), mix(backdrop.b));
        }
    scene().add<ColorLayer>({}, backdrop);
    auto& pictured = scene().add<Sprite>({.at = {side / 2, side / 2}}, Texture::fromImage(glow));
    auto& rays = scene().add<LightRays>({.at = {side / 2, side / 2}, .scale = scale, .rotation = 5});
    // At the first opacity the picture already holds all of the glow; at 110 the rays have to add
    // the rest.
    for (const int opacity : {beneath, 110}) {
        SCOPED_TRACE(opacity);
        rays.setOpacity(opacity);
        // The picture and the value given to setGlowBeneath() must change together, or the glow
        // would count twice or be missing. Both are set anew each round, since the round before
        // leaves the picture showing.
        rays.setGlowBeneath(0);
        pictured.setVisible(false);
        const Image wanted = renderer().screenshot();
        rays.setGlowBeneath(beneath);
        pictured.setVisible(true);
        const Image shown = renderer().screenshot();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_THAT(shown.at(x, y), IsAbout(wanted.at(x, y))) << x << ", " << y;
    }
}

} // namespace
} // namespace nivaro
