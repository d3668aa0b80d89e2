/*
 * Builds shared scenery for the action games from pictures and plain colour layers. GroundStrip
 * and Block put their parts together as children in their constructors, so each moves as one node.
 * The hills and clouds are added straight to the mode.
 */
#include "game/modes/action/boards/Scenery.h"

#include "engine/core/Random.h"

#include <string>

namespace nivaro {
namespace {

constexpr Color bedrock{211, 211, 211};
constexpr float bedrockDepth = 400;
constexpr float grassHeight = 22;
constexpr float bevel = 5;

} // namespace

GroundStrip::GroundStrip() : Sprite("image/universal/ground.png") {
    setAnchor(anchor::left);
    add<Sprite>({.at = {width(), 0}, .anchor = anchor::bottomLeft}, frame());
    // The bedrock spans both copies of the picture and overlaps them by one point, so no gap shows
    // between them.
    add<ColorLayer>({.at = {0, 1 - bedrockDepth}, .z = -1}, bedrock, Size{2 * width(), bedrockDepth});
}

void GroundStrip::placeSurfaceAt(float y) {
    // The strip's origin is halfway up, so half the height is taken off: a surface at 300 puts
    // top() at 322.
    setY(y + grassHeight - height() / 2);
}

void GroundStrip::roll(float distance) {
    setX(x() - distance);
    // The second copy covers the jump back by one width. Only one width is added, so a single step
    // must not be longer than that.
    if (x() <= -width())
        setX(x() + width());
}

Block::Block(Color color, Size size) : ColorLayer(color, size) {
    setCascadeOpacity(true);
    // In a block narrower than 10 the side bevels shrink to half its width, so that they never
    // overlap.
    const float side = std::min(bevel, size.width / 2);
    const Color light = colors::white.withAlpha(70);
    const Color shade = colors::black.withAlpha(40);
    add<ColorLayer>({.at = {0, size.height - bevel}}, light, Size{size.width, bevel});
    add<ColorLayer>({.at = {0, bevel}}, light, Size{side, size.height - 2 * bevel});
    add<ColorLayer>({.at = {size.width - side, bevel}}, shade, Size{side, size.height - 2 * bevel});
    add<ColorLayer>({}, shade, Size{size.width, bevel});
}

Sprite& addHills(Node& mode, float y) {
    return mode.add<Sprite>({.at = {mode.width() / 2, y}, .anchor = anchor::bottom, .z = -1},
                            "image/universal/hills.png");
}

void addFourClouds(Node& mode, int z) {
    const Size window = windowSize();
    const int opacity = randomInt(1, 4) * 255 / 100;
    for (int i = 0; i < 4; ++i) {
        auto& cloud =
            mode.add<Sprite>({.z = z, .opacity = opacity}, "image/Mode157/Cloud" + std::to_string(i) + ".png");
        cloud.setPosition(
            {window.width * (i % 2 == 0 ? 0.35f : 0.65f), 0.25f * i * window.height + 1.2f * cloud.height()});
    }
}

} // namespace nivaro
