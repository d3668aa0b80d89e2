/*
 * Pops up a "+N" label that floats 70 points up in half a second and then removes itself, so the
 * caller has nothing to clean up.
 */
#include "game/modes/action/boards/Drifters.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/modes/framework/ScorePop.h"

#include <fmt/core.h>

namespace nivaro {

void addCoinLabel(Node& parent, Vec2 at, int points) {
    constexpr float seconds = 0.5f;
    constexpr float rise = 70;
    auto& label = parent.add<Label>({.at = at, .z = 999}, fmt::format("+{}", points), "ComixHeavy", 60);
    label.setTextColor({253, 149, 0});
    label.run(act::sequence(pop::floatAway(seconds, rise), act::removeSelf()));
}

} // namespace nivaro
