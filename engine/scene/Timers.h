#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nivaro {

/// Tells the timers of one owner apart: a name, or the member function that the timer calls.
class TimerKey {
public:
    TimerKey(const char* name) : bytes(name) {}
    TimerKey(std::string name) : bytes(std::move(name)) {}
    template <class Owner, class... Seconds>
    TimerKey(void (Owner::*step)(Seconds...)) : bytes(reinterpret_cast<const char*>(&step), sizeof step) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes;
};

/// What a timer calls: any function that takes the seconds passed, or nothing.
class TimerCallback {
public:
    template <std::invocable<float> Function>
    TimerCallback(Function function) : call(std::move(function)) {}
    template <std::invocable Function>
    TimerCallback(Function function) : call([function = std::move(function)](float) mutable { function(); }) {}
    template <class Owner, class... Seconds>
    TimerCallback(Owner* owner, void (Owner::*step)(Seconds...))
        : TimerCallback([owner, step](Seconds... seconds) { (owner->*step)(seconds...); }) {}

    std::function<void(float)> call;
};

/// How a repeating timer meets an interval shorter than a frame.
enum class TimerPace {
    /// Once for each whole interval passed, each handed the interval: ten calls a frame at 1/600 s.
    EveryInterval,
    /// At most once a frame, handed the seconds since its last call: the frame's time at 1/600 s.
    AtMostOnceAFrame,
};

/// The timers of one owner, which end with it. Every node has a set; any other object can hold one as a member.
/// Scheduling a key that is already scheduled keeps its elapsed time and changes only its interval and pace.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers();

    /// An interval of 0 is once a frame.
    void schedule(TimerKey key, float interval, TimerCallback callback, TimerPace pace = TimerPace::EveryInterval);
    void scheduleOnce(TimerKey key, float delay, TimerCallback callback);
    /// Fires once a frame, before all other kinds of timer.
    void scheduleUpdate(TimerKey key, TimerCallback callback);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    /// Paused timers keep their elapsed time.
    void setPaused(bool value) { paused = value; }

    /// The timer pass of a frame, over the timers of all owners.
    static void advanceAll(double seconds);

private:
    enum class Kind { Update, Repeating, Once };
    struct Timer;
    struct Queues;

    void add(Kind kind, TimerKey key, float interval, TimerCallback callback, TimerPace pace = {});
    Timer* find(const TimerKey& key) const;

    std::vector<std::shared_ptr<Timer>> timers;
    bool paused = false;
};

} // namespace nivaro
