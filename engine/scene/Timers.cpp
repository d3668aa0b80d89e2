/*
 * Runs the timers of all owners from two shared queues, one for updates and one for the rest. A
 * `Timer` is shared between its owner's list and a queue, so a callback may cancel timers, even
 * its own, while a queue is being walked: cancelling only clears `owner`, and the queue drops such
 * entries after its pass.
 */
#include "engine/scene/Timers.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Services.h"

#include <algorithm>
#include <utility>

namespace nivaro {

struct Timers::Timer {
    /// Null once cancelled.
    Timers* owner;
    Kind kind;
    TimerKey key;
    float interval;
    TimerCallback callback;
    TimerPace pace;
    double elapsed = 0;

    bool isTicking() const { return owner && !owner->paused; }

    void advance(double seconds) {
        if (!isTicking())
            return;
        elapsed += seconds;
        if (kind == Kind::Once) {
            if (hasElapsed(elapsed, interval)) {
                // Unscheduled before the call, so that the callback can schedule the same key
                // afresh; otherwise `add` would find this timer and merely change its interval.
                owner->unschedule(key);
                callback.call(interval);
            }
        } else if (interval <= 0) {
            elapsed = 0;
            callback.call(static_cast<float>(seconds));
        } else if (pace == TimerPace::AtMostOnceAFrame) {
            // With an interval of 0.5 s and frames of 0.2 s, it fires in the third frame and hands
            // over 0.6.
            if (hasElapsed(elapsed, interval))
                callback.call(static_cast<float>(std::exchange(elapsed, 0)));
        } else {
            fireWholeIntervals();
        }
    }

    void fireWholeIntervals() {
        // All is checked again for each call, since the callback may cancel or pause the timer or
        // change its interval. An interval of 0.1 s in a frame of 0.25 s gives two calls and
        // leaves 0.05.
        while (isTicking() && interval > 0 && elapsed > 0 && hasElapsed(elapsed, interval)) {
            // A remainder that is only rounding is dropped, or it would add up to a lost or an extra tick.
            elapsed = hasElapsed(interval, elapsed) ? 0 : elapsed - interval;
            callback.call(interval);
        }
    }
};

/// The timers of all owners, in the order scheduled.
struct Timers::Queues {
    using Queue = std::vector<std::shared_ptr<Timer>>;

    Queue updates;
    Queue intervals;

    static void advance(Queue& queue, double seconds) {
        // Timers that a callback adds lie beyond `count` and wait for the next pass.
        for (std::size_t index = 0, count = queue.size(); index < count; ++index)
            queue[index]->advance(seconds);
        std::erase_if(queue, [](const auto& timer) { return !timer->owner; });
    }
};

Timers::~Timers() {
    unscheduleAll();
}

void Timers::schedule(TimerKey key, float interval, TimerCallback callback, TimerPace pace) {
    add(Kind::Repeating, std::move(key), interval, std::move(callback), pace);
}

void Timers::scheduleOnce(TimerKey key, float delay, TimerCallback callback) {
    add(Kind::Once, std::move(key), delay, std::move(callback));
}

void Timers::scheduleUpdate(TimerKey key, TimerCallback callback) {
    add(Kind::Update, std::move(key), 0, std::move(callback));
}

void Timers::unschedule(const TimerKey& key) {
    if (Timer* timer = find(key)) {
        timer->owner = nullptr;
        std::erase_if(timers, [](const auto& each) { return !each->owner; });
    }
}

void Timers::unscheduleAll() {
    // The queues may still hold these timers, so their pointers to this owner must be cleared
    // before it goes.
    for (const auto& timer : timers)
        timer->owner = nullptr;
    timers.clear();
}

bool Timers::isScheduled(const TimerKey& key) const {
    return find(key) != nullptr;
}

void Timers::advanceAll(double seconds) {
    auto& queues = service<Queues>();
    Queues::advance(queues.updates, seconds);
    // Its length is taken only now, so an interval timer scheduled by an update callback already
    // advances in this pass.
    Queues::advance(queues.intervals, seconds);
}

void Timers::add(Kind kind, TimerKey key, float interval, TimerCallback callback, TimerPace pace) {
    // The given kind and callback are dropped here: a one-shot timer scheduled again as repeating
    // still fires once.
    if (Timer* existing = find(key)) {
        existing->interval = interval;
        existing->pace = pace;
        return;
    }
    timers.push_back(std::make_shared<Timer>(Timer{this, kind, std::move(key), interval, std::move(callback), pace}));
    auto& queues = service<Queues>();
    (kind == Kind::Update ? queues.updates : queues.intervals).push_back(timers.back());
}

Timers::Timer* Timers::find(const TimerKey& key) const {
    const auto found = std::find_if(timers.begin(), timers.end(), [&](const auto& timer) { return timer->key == key; });
    return found == timers.end() ? nullptr : found->get();
}

} // namespace nivaro
