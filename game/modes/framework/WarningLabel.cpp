/*
 * Builds a hidden red label and leaves its whole life to one action sequence, from the wait to its
 * removal.
 */
#include "game/modes/framework/WarningLabel.h"

#include "engine/action/Actions.h"
#include "game/modes/framework/ScorePop.h"

namespace nivaro {

Label& showWarning(Node& mode, SizedText english, SizedText chinese, WarningTimes times) {
    Label& label =
        addTitleText(mode, {.at = windowSize().at({0.5f, 0.8f}), .z = 9, .visible = false}, english, chinese);
    label.setTextColor(colors::red);
    label.setOutline(colors::white, 2);
    // The label removes itself at the end, so the returned reference must not be used after delay,
    // hold and fade have run: 4.6 seconds with the defaults.
    label.run(act::sequence(act::delay(times.delay), act::show(), act::delay(times.hold),
                            pop::floatAway(times.fade, 60), act::removeSelf()));
    return label;
}

Label& showStormWarning(Node& mode, float delay) {
    return showWarning(mode, {"Warning: It is getting dark!", 46}, {"警告：闪电风暴接近中！", 50}, {.delay = delay});
}

} // namespace nivaro
