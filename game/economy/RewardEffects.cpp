/*
 * Small effects shared by the reward screens, each of which starts actions on a node and leaves
 * them to run by themselves.
 */
#include "game/economy/RewardEffects.h"

#include "engine/action/Actions.h"
#include "engine/ui/Layout.h"
#include "game/economy/LightRays.h"

namespace nivaro {

std::string timesText(int amount) {
    return "   x " + std::to_string(amount);
}

// scaleTo sets the scale outright, so the node ends at 1 whatever it had before.
void popUp(Node& node, Action then) {
    node.setScale(0.01f);
    node.run(act::sequence(act::scaleTo(0.15f, 1.5f), act::scaleTo(0.15f, 1), std::move(then)));
}

LightRays& addTurningLight(Node& parent) {
    auto& light = parent.add<LightRays>({.at = windowSize().centre(), .scale = 2});
    light.run(act::forever(act::rotateBy(1, 45)));
    return light;
}

// Two loops of 4 s each run side by side. The moves are relative and keep the node's place, but
// the scaling is around 1, so a node with another scale would lose it.
void hover(Node& node) {
    node.run(act::forever(
        act::sequence(act::thereAndBack(act::moveBy(1, {0, 25})), act::thereAndBack(act::moveBy(1, {0, -25})))));
    node.run(act::forever(
        act::sequence(act::scaleTo(1, 1.02f), act::scaleTo(1, 1), act::scaleTo(1, 0.98f), act::scaleTo(1, 1))));
}

void addFlash(Node& parent) {
    parent.add<Layout>({}, windowSize(), colors::white).run(act::sequence(act::fadeOut(0.5f), act::removeSelf()));
}

} // namespace nivaro
