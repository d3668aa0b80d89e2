/*
 * Makes a hidden title label once and replays its show on demand, each time from the same starting
 * state.
 */
#include "game/modes/action/boards/PerfectLabel.h"

#include "engine/action/Actions.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ScorePop.h"

namespace nivaro {

Label& addPerfectLabel(Node& parent, const Place& place, float size) {
    Label& label = addTitleText(parent, place, {"PERFECT!!", size}, {"完美无瑕!!", size});
    label.setTextColor(colors::red);
    label.setOpacity(0);
    return label;
}

void popPerfect(Label& label, Vec2 at) {
    // A show still running would otherwise go on to shrink and fade the label during the new one.
    label.stopAllActions();
    label.setPosition(at);
    label.setScale(0.1f);
    // The last show ended faded out, so the label must be made visible again.
    label.setOpacity(255);
    label.run(act::sequence(pop::score(), act::delay(1), act::scaleTo(0.1f, 1.3f), act::scaleTo(0.2f, 0.1f),
                            act::fadeOut(0.05f)));
}

} // namespace nivaro
