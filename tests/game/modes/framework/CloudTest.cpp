#include "game/modes/framework/Cloud.h"

#include "engine/draw/ColorLayer.h"
#include "tests/support/Canvas.h"

#include <array>
#include <cmath>

namespace nivaro {
namespace {

using CloudLook = Canvas;

/// The cloud's shape as the painting of its picture has it, in its own points from the bottom left.
bool withinCloud(int kind, Vec2 at) {
    constexpr std::array<std::array<std::array<float, 2>, 4>, Cloud::kinds> puffs{{
        {{{62, 42}, {124, 54}, {180, 34}}},
        {{{52, 30}, {104, 46}, {168, 52}}},
        {{{70, 50}, {136, 40}, {190, 28}}},
        {{{48, 28}, {92, 40}, {146, 50}, {196, 30}}},
    }};
    if ((at - Vec2{std::clamp(at.x, 27.f, 213.f), 25}).length() <= 23)
        return true;
    for (const auto& [x, radius] : puffs[static_cast<std::size_t>(kind)])
        if (radius > 0 && (at - Vec2{x, 12 + radius}).length() <= radius)
            return true;
    return false;
}

TEST_F(CloudLook, EachKindCoversItsShapeWithASoftEdgeInFewTriangles) {
    // Drawn half size and opaque on white, each pixel shows how much of it the cloud covers.
    constexpr float scale = 0.5f;
    scene().add<ColorLayer>({}, white);
    auto& holder = scene().add<Node>({.scale = scale});
    for (int kind = 0; kind < Cloud::kinds; ++kind) {
        SCOPED_TRACE(kind);
        auto& cloud = holder.add<Cloud>({.at = Cloud::shape.centre() + Vec2{20, 30}}, kind);
        EXPECT_LT(Cloud::triangles(kind).size() / 3, 300);
        step();
        const Image shot = renderer().screenshot();
        int far = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < side; ++x) {
                // Sixteen samples of the pixel, in the cloud's own points.
                int covered = 0;
                for (int sample = 0; sample < 16; ++sample) {
                    const Vec2 at{(x + (sample % 4 + 0.5f) / 4) / scale - 20,
                                  (y + (sample / 4 + 0.5f) / 4) / scale - 30};
                    covered += withinCloud(kind, at);
                }
                const float wanted = covered / 16.f;
                const float shown = (255 - shot.at(x, shot.height() - 1 - y).r) / float(255 - Cloud::color.r);
                ASSERT_NEAR(shown, wanted, 0.55f) << x << ", " << y;
                far += std::abs(shown - wanted) > 0.2f;
            }
        EXPECT_LT(far, 60) << "pixels more than a fifth off";
        cloud.remove();
    }
}

} // namespace
} // namespace nivaro
