#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <limits>
#include <optional>
#include <string_view>

namespace nivaro {

class BarProgress;

/// Time that runs out: what is left, how fast it goes and how much it may hold. Seconds or a percentage of a bar,
/// as a game counts it.
class Countdown {
public:
    enum class Pace {
        /// The drain is lost in each second of play.
        perSecond,
        /// The drain is lost in each frame, however long it took: a clock of frames.
        perFrame,
    };
    enum class Check {
        /// It runs out in the step that takes it to 0.
        afterDrain,
        /// A step that finds it at 0 or below ends it, so that it stays below 0 for one frame.
        beforeDrain,
    };

    struct Rules {
        float start;
        float drain;
        /// A step brings back to this what was added above it.
        float full = std::numeric_limits<float>::max();
        Pace pace = Pace::perSecond;
        Check check = Check::afterDrain;
        /// Once at or below this, the time is low.
        std::optional<float> lowAt = {};
    };

    explicit Countdown(const Rules& rules) : rules(rules), left(rules.start) {}

    /// A step of play that took `seconds`. Answers whether the time is out; once it is, steps leave it as it is.
    bool step(float seconds);
    /// A refill or, below 0, a penalty. It holds more than full until the next step.
    void add(float amount) { left += amount; }
    /// A new start, with the time out no more. A warning of low time that has been given is not given again.
    void reset(float value);
    void refill() { reset(rules.full); }
    /// A new pace, as for a board with a time of its own.
    void setDrain(float drain) { rules.drain = drain; }
    /// The low mark warns again.
    void rearmLowWarning() { lowReached = lowTaken = false; }

    float remaining() const { return left; }
    /// Between 0 and full, as a clock or a bar shows it.
    float shown() const;
    /// The part of full that is shown, from 0 to 100.
    float percentage() const;
    bool isOut() const { return out; }
    /// The time has come down to the low mark; answered once.
    bool takeLowWarning();

private:
    Rules rules;
    float left;
    bool out = false;
    bool lowReached = false;
    bool lowTaken = false;
};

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
