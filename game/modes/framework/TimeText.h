#pragma once

#include <string>

namespace nivaro {

/// Milliseconds: the best time of a race that was never finished.
inline constexpr int noBestTime = 600000;
/// Seconds that a race clock gains in a frame. It runs at 85 % of real time.
inline constexpr float raceClockStep = 0.014166667f;

inline constexpr const char* secondsMark = "\"";

constexpr int toMilliseconds(float seconds) {
    return static_cast<int>(seconds * 1000);
}

/// `12.50"`, and from a minute on `1:15.50"`, which always has two decimals.
std::string timeText(float seconds, int decimals = 2);
/// The same for a stored best; "---" for none.
std::string bestTimeText(int milliseconds, int decimals = 2);
/// Seconds and hundredths: `29:50"`.
std::string countdownText(float seconds);

} // namespace nivaro
