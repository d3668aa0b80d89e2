#include "game/modes/action/boards/MovingSprite.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/modes/framework/ModeBase.h"

#include <fmt/format.h>

namespace nivaro {
namespace {

constexpr Color gainColor{253, 149, 0};
constexpr float gainSize = 60;
constexpr float gainRise = 70;
constexpr float gainSeconds = 0.5f;
constexpr int cloudOpacity = 60;
constexpr int cloudKinds = 4;

} // namespace

void MovingSprite::move(float seconds) {
    if (frozen)
        return;
    velocity += acceleration * seconds;
    shift(velocity * seconds);
}

void showCoinGain(Node& parent, Vec2 at, int points) {
    auto& label = parent.add<Label>({.at = at, .z = 999}, fmt::format("+{}", points), "ComixHeavy", gainSize);
    label.setTextColor(gainColor);
    label.run(act::sequence(act::spawn(act::fadeOut(gainSeconds), act::moveBy(gainSeconds, {0, gainRise})),
                            act::removeSelf()));
}

void addStillClouds(Node& parent, Size window) {
    const int kind = ModeBase::getRandomNumber(0, cloudKinds);
    for (int index = 0; index < 4; ++index) {
        auto& cloud = parent.add<Sprite>({.z = -2, .opacity = cloudOpacity},
                                         fmt::format("image/universal/couldForSwing{}.png", kind));
        cloud.setPosition({0.35f * window.width + 0.3f * window.width * static_cast<float>(index % 2),
                           1.2f * cloud.height() + static_cast<float>(index) * window.height / 4});
    }
}

} // namespace nivaro
