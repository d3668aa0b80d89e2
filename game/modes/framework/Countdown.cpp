/*
 * Drains a value step by step, at a rate per call or per second, and stays ended once it has run
 * out.
 */
#include "game/modes/framework/Countdown.h"

#include <algorithm>

namespace nivaro {

bool Countdown::step(float seconds) {
    if (out)
        return true;
    // With this check, the step that reaches zero still returns false and the next one ends the
    // game, so a gain in between can rescue it.
    if (rules.check == Check::beforeDrain && left <= 0)
        return out = true;
    left -= rules.pace == Pace::perFrame ? rules.drain : rules.drain * seconds;
    // Whatever was added since the last step cannot lift the value above `full`.
    left = std::min(left, rules.full);
    if (rules.lowAt && left <= *rules.lowAt)
        lowReached = true;
    if (rules.check == Check::afterDrain && left <= 0)
        out = true;
    return out;
}

// The low warning is left as it is, so one already taken is not given again after a reset.
void Countdown::reset(float value) {
    left = value;
    out = false;
}

float Countdown::shown() const {
    return std::clamp(left, 0.0f, rules.full);
}

float Countdown::percentage() const {
    return shown() * 100 / rules.full;
}

bool Countdown::takeLowWarning() {
    if (!lowReached || lowTaken)
        return false;
    lowTaken = true;
    return true;
}

} // namespace nivaro
