/*
 * Drains a clock step by step and reports to its owner through callbacks. Countdown keeps the
 * amount and decides when it is out; CountdownBoard schedules the steps and, where the callbacks
 * are set, calls onShow after each, then onLow at most once, and onOut when the clock has run out.
 */
#include "game/modes/action/boards/CountdownBoard.h"

#include "engine/draw/Progress.h"

#include <algorithm>

namespace nivaro {

bool Countdown::step(float seconds) {
    if (out)
        return true;
    // With this check the step that empties the clock still answers false, and the next one
    // reports it out.
    if (rules.check == Check::beforeDrain && left <= 0)
        return out = true;
    left -= rules.pace == Pace::perFrame ? rules.drain : rules.drain * seconds;
    left = std::min(left, rules.full);
    if (rules.lowAt && left <= *rules.lowAt)
        lowReached = true;
    if (rules.check == Check::afterDrain && left <= 0)
        out = true;
    return out;
}

// Leaves lowReached and lowTaken alone, so a low warning already taken does not come again after a
// reset.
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

void CountdownBoard::run(float interval) {
    if (time.isOut())
        return;
    running_ = true;
    schedule(&CountdownBoard::tick, interval);
}

void CountdownBoard::stop() {
    running_ = false;
    unschedule(&CountdownBoard::tick);
}

void CountdownBoard::step(float seconds) {
    if (time.isOut())
        return;
    const bool out = time.step(seconds);
    show();
    if (time.takeLowWarning() && onLow)
        onLow();
    if (!out)
        return;
    // Stopped before onOut, so a handler that resets the clock and calls run keeps its new
    // schedule.
    stop();
    if (onOut)
        onOut();
}

void CountdownBoard::add(float amount) {
    time.add(amount);
    show();
}

void CountdownBoard::reset(float value) {
    time.reset(value);
    show();
}

void CountdownBoard::refill() {
    time.refill();
    show();
}

void CountdownBoard::show() {
    if (onShow)
        onShow(time);
}

BarProgress& addTimeBar(Node& parent, std::string_view picture, Vec2 at, int z) {
    auto& bar = parent.add<BarProgress>({.at = at, .z = z}, picture);
    bar.setMidpoint(anchor::left);
    bar.setChangeRate({1, 0});
    return bar;
}

void showPercentage(BarProgress& bar, const Countdown& clock) {
    bar.setPercentage(clock.percentage());
}

} // namespace nivaro
