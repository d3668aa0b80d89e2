#pragma once

#include "engine/core/FrameTime.h"

#include <atomic>
#include <cstdint>

namespace nivaro {

/// A moment as the player's calendar and watch show it.
struct CalendarTime {
    int year = 1970;
    int month = 1;     ///< 1 to 12
    int day = 1;       ///< 1 to 31
    int hour = 0;      ///< 0 to 23
    int minute = 0;    ///< 0 to 59
    int second = 0;    ///< 0 to 59
    int weekday = 0;   ///< 0 is Sunday
    int dayOfYear = 0; ///< 0 to 365
};

/// The wall clock and the time zone: those of the machine, unless overridden.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since 1970-01-01 00:00 UTC.
    virtual std::int64_t microseconds() const;
    std::int64_t milliseconds() const { return microseconds() / 1000; }
    std::int64_t seconds() const { return microseconds() / 1000000; }

    virtual CalendarTime localTime(std::int64_t unixSeconds) const;
    CalendarTime localNow() const { return localTime(seconds()); }
};

/// A clock in UTC that moves only when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixSeconds = 0) { set(unixSeconds); }

    void set(std::int64_t unixSeconds) { frames = unixSeconds * framesPerSecond; }
    void advanceSeconds(std::int64_t count) { frames += count * framesPerSecond; }
    void advanceFrame() { ++frames; }

    std::int64_t microseconds() const override;
    CalendarTime localTime(std::int64_t unixSeconds) const override;

private:
    std::atomic<std::int64_t> frames;
};

/// Replace it with `provide<Clock>(...)`.
Clock& wallClock();

} // namespace nivaro
