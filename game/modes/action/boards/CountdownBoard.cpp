#include "game/modes/action/boards/CountdownBoard.h"

#include "engine/draw/Progress.h"

namespace nivaro {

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
