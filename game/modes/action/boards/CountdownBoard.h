#pragma once

#include "engine/scene/Node.h"
#include "game/modes/framework/Countdown.h"

#include <functional>
#include <string_view>

namespace nivaro {

class BarProgress;

/// A clock or a time bar that runs down while the game lets it, is topped up by the game's rules and, once out,
/// ends the run. It shows itself through `onShow`, after every step and change.
class CountdownBoard final : public Node {
public:
    explicit CountdownBoard(const Countdown::Rules& rules) : time(rules) {}

    /// After every step, refill and penalty.
    std::function<void(const Countdown&)> onShow;
    /// Once, when the time comes down to the low mark.
    std::function<void()> onLow;
    /// Once, when the time is out; the clock has stopped by then.
    std::function<void()> onOut;

    /// Steps by itself in each frame, or at an interval of seconds, until `stop`.
    void run(float interval = 0);
    void stop();
    bool isRunning() const { return running_; }
    /// One step by hand, for a game that steps its clock with its own run.
    void step(float seconds);

    void add(float amount);
    void reset(float value);
    void refill();
    void setDrain(float drain) { time.setDrain(drain); }
    void rearmLowWarning() { time.rearmLowWarning(); }
    void show();

    const Countdown& clock() const { return time; }
    float remaining() const { return time.remaining(); }
    bool isOut() const { return time.isOut(); }

private:
    void tick(float seconds) { step(seconds); }

    Countdown time;
    bool running_ = false;
};

/// A bar that empties towards its left end, for `CountdownBoard::onShow`: `showPercentage(bar, clock)`.
BarProgress& addTimeBar(Node& parent, std::string_view picture, Vec2 at, int z = 0);
void showPercentage(BarProgress& bar, const Countdown& clock);

} // namespace nivaro
