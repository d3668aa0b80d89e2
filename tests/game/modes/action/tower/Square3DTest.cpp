/*
 * Draws a slab and then the picture of its top face with the same tint, scale and corner, and
 * compares the two screenshots pixel by pixel inside the face.
 */
#include "game/modes/action/tower/Square3D.h"

#include "engine/draw/Sprite.h"
#include "tests/support/Canvas.h"

#include <cmath>

namespace nivaro {
namespace {

using SlabLook = Canvas;

TEST_F(SlabLook, TheTopFaceShowsItsPicturesShadesUnderTheTint) {
    constexpr Color tint{240, 45, 86};
    constexpr float scale = 0.4f;
    constexpr Vec2 topCorner{100, 190};
    scene().add<Square3D>({.at = topCorner, .scale = scale}, Square3D::Square3DData{.topColor = tint});
    step();
    const Image plain = renderer().screenshot();
    // The slab has to go before the sprite is drawn, or the second screenshot would show both.
    scene().removeAllChildren();
    scene().add<Sprite>({.at = topCorner, .anchor = anchor::top, .scale = scale, .color = tint},
                        "image/Mode91Res/stack_basic1.png");
    step();
    const Image picture = renderer().screenshot();
    ASSERT_TRUE(missing.empty());

    const float halfWidth = 230 * scale, halfHeight = 161 * scale;
    int inside = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Image rows count from the top and scene heights from the bottom, so the row is
            // flipped; the half point aims at the pixel's middle.
            const Vec2 centre{x + 0.5f, side - y - 0.5f};
            const float across = std::abs(centre.x - topCorner.x) / halfWidth;
            const float down = std::abs(centre.y - (topCorner.y - halfHeight)) / halfHeight;
            // The face is a diamond, where both shares add up to 1 at the edge. Stopping at 0.95
            // leaves out blended edge pixels.
            if (across + down > 0.95f)
                continue;
            ++inside;
            ASSERT_THAT(plain.at(x, y), IsAbout(picture.at(x, y))) << x << ", " << y;
        }
    // The shrunken diamond covers about 10,690 pixels, so this shows that the loop really compared
    // the face.
    EXPECT_GT(inside, 10000);
}

} // namespace
} // namespace nivaro
