#include "game/modes/tilelane/Cannon.h"

#include "engine/action/Actions.h"

#include <cmath>

namespace nivaro {
namespace {

/// Points a second, along the line from the window's corner to the target.
constexpr float ballSpeed = 1200;
constexpr float targetAboveWindow = 46;

} // namespace

Shot Shot::towards(Vec2 touch, Size window) {
    const float across = std::trunc(touch.x - window.width / 2);
    const float up = std::trunc(touch.y - cannonHeight);
    // A touch level with the cannon counts as one a point above it.
    const float slope = across / (up == 0 ? 1 : up);
    const float targetY = window.height + targetAboveWindow;
    const Vec2 target{window.width / 2 + targetY * slope, targetY};
    return {.degrees = toDegrees(std::atan(slope)),
            .target = target,
            .seconds = target.length() / ballSpeed,
            .flies = touch.y > cannonHeight};
}

Cannon::Cannon()
    : Sprite("image/Mode25Fire/canon.png"),
      muzzle(&add<Sprite>({.at = size().at(anchor::top), .z = 1}, "image/Mode25Fire/canon2.png")) {}

void Cannon::recoil() {
    muzzle->run(act::thereAndBack(act::moveBy(0.05f, {0, -20})));
}

} // namespace nivaro
