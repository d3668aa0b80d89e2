#pragma once

#include "game/modes/framework/GameText.h"

namespace nivaro {

/// Seconds.
struct WarningTimes {
    float delay = 2;
    float hold = 2;
    float fade = 0.6f;
};

/// Red words high in the window that announce a disturbance, stay for a moment and drift away.
///
///     showWarning(*this, {"Warning: It's gonna Blow!", 46}, {"警告：闪光弹即将爆炸！", 50}, {.delay = 2});
Label& showWarning(Node& mode, SizedText english, SizedText chinese, WarningTimes times = {});

/// The warning of the games that a thunderstorm darkens.
Label& showStormWarning(Node& mode, float delay);

} // namespace nivaro
