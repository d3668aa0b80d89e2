#include "game/economy/CapsuleMachine.h"

#include "tests/support/Canvas.h"

namespace nivaro {
namespace {

TEST(CapsuleMachineStage, ShadesAsThePictureThatItWasDrawnAs) {
    // Read off that picture, 768 by 1136, at places from its top left: the violet light's middle, its stops and
    // beyond them, the rays' glow, the corners and the sides.
    const struct {
        Vec2 place;
        Color color;
    } cases[] = {
        {{384, 420}, {158, 56, 202}}, {{384, 398}, {154, 57, 198}}, {{384, 300}, {132, 51, 172}},
        {{384, 100}, {83, 37, 112}},  {{0, 0}, {49, 26, 70}},       {{767, 1135}, {85, 26, 118}},
        {{100, 420}, {96, 37, 129}},  {{384, 654}, {111, 39, 147}}, {{384, 810}, {83, 29, 115}},
        {{384, 940}, {78, 26, 109}},  {{150, 600}, {98, 34, 131}},  {{600, 250}, {96, 37, 127}},
        {{64, 568}, {84, 30, 116}},
    };
    for (const auto& [place, color] : cases) {
        const Vec2 fromMiddle{place.x + 0.5f - 384, 568 - place.y - 0.5f};
        EXPECT_THAT(CapsuleMachine::stageColorAt(fromMiddle), IsAbout(color)) << place.x << ", " << place.y;
    }
}

} // namespace
} // namespace nivaro
