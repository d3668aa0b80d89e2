/*
 * Shakes a node about the position that `start` records and `stop` restores. Each step takes a new
 * random offset from that home, not from the last place, so the node cannot drift. The two kinds
 * of shake differ only in their amplitude.
 */
#include "game/shell/Shake.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace nivaro {

namespace {

float randomOffset(float strength) {
    // Stretches the unit range to both sides of zero: with a strength of 8, a draw of 0.25 gives
    // -4.
    return rand31Unit() * 2 * strength - strength;
}

} // namespace

Action Shake::createWithStrength(float duration, float strengthX, float strengthY) {
    return std::make_unique<Shake>(duration, Vec2{strengthX, strengthY});
}

void Shake::start(Node& node) {
    home = node.position();
}

void Shake::step(Node& node, float progress) {
    const Vec2 offset{randomOffset(strength.x), randomOffset(strength.y)};
    node.setPosition(home + offset * amplitude(progress));
}

void Shake::stop(Node& node) {
    node.setPosition(home);
}

Action FallOffShake::createWithStrength(float duration, float strengthX, float strengthY) {
    return std::make_unique<FallOffShake>(duration, Vec2{strengthX, strengthY});
}

float FallOffShake::amplitude(float progress) const {
    return std::max(1 - progress, 0.0f);
}

Action cameraShock(float strength) {
    std::vector<Action> jolts;
    // The moves are relative and add up to 0, which brings the node back. Changing one number
    // means balancing it with another.
    for (const int rise : {10, -18, 14, -6, -5, 4, 4, -3, -2, 2})
        jolts.push_back(act::moveBy(0.04f, {0, strength * rise}));
    return act::sequence(std::move(jolts));
}

} // namespace nivaro
