/*
 * Advances a sprite by its velocity and acceleration, and shows a short-lived label for points
 * gained.
 */
#include "game/modes/action/boards/MovingSprite.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/modes/framework/ScorePop.h"

#include <fmt/format.h>

namespace nivaro {
namespace {

constexpr Color gainColor{253, 149, 0};
constexpr float gainSize = 60;
constexpr float gainRise = 70;
constexpr float gainSeconds = 0.5f;

} // namespace

void MovingSprite::move(float seconds) {
    if (frozen)
        return;
    // The speed changes first and the move uses the new one: from rest, an acceleration of 100
    // over 0.1 seconds gives a speed of 10 and a shift of 1.
    velocity += acceleration * seconds;
    shift(velocity * seconds);
}

void showCoinGain(Node& parent, Vec2 at, int points) {
    auto& label = parent.add<Label>({.at = at, .z = 999}, fmt::format("+{}", points), "ComixHeavy", gainSize);
    label.setTextColor(gainColor);
    label.run(act::sequence(pop::floatAway(gainSeconds, gainRise), act::removeSelf()));
}

} // namespace nivaro
