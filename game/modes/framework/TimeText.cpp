/*
 * Turns race times into text. A stored best is converted from milliseconds to seconds and shares
 * the formatter of the running clock, while a countdown is split into whole seconds and
 * hundredths.
 */
#include "game/modes/framework/TimeText.h"

#include <fmt/core.h>

namespace nivaro {

std::string timeText(float seconds, int decimals) {
    const int minutes = static_cast<int>(seconds) / 60;
    if (minutes == 0)
        return fmt::format("{:.{}f}{}", seconds, decimals, secondsMark);
    return fmt::format("{}:{:.2f}{}", minutes, seconds - static_cast<float>(60 * minutes), secondsMark);
}

std::string bestTimeText(int milliseconds, int decimals) {
    return milliseconds == noBestTime ? "---" : timeText(static_cast<float>(milliseconds * 0.001), decimals);
}

std::string countdownText(float seconds) {
    // Cuts off rather than rounds: 5.0625 seconds give 506, shown as 5:06 and the mark.
    const int hundredths = static_cast<int>(seconds * 100);
    return fmt::format("{}:{:02}{}", hundredths / 100, hundredths % 100, secondsMark);
}

} // namespace nivaro
