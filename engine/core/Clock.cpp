/*
 * Tells the time in microseconds since 1970 and splits seconds into calendar fields. The machine's
 * clock and the manual one share breakDown and differ in the source of the count and in the zone
 * converter they pass.
 */
#include "engine/core/Clock.h"

#include "engine/core/Services.h"

#include <chrono>
#include <ctime>

namespace nivaro {
namespace {

CalendarTime breakDown(std::int64_t unixSeconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t moment = unixSeconds;
    std::tm parts{};
    if (!convert(&moment, &parts))
        return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday, parts.tm_yday};
}

} // namespace

std::int64_t Clock::microseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

CalendarTime Clock::localTime(std::int64_t unixSeconds) const {
    return breakDown(unixSeconds, localtime_r);
}

std::int64_t ManualClock::microseconds() const {
    const std::int64_t now = frames;
    // Whole seconds and leftover frames are scaled apart to keep the products small: 90 frames
    // give 1000000 + 30 * 1000000 / 60 = 1500000.
    return now / framesPerSecond * 1000000 + now % framesPerSecond * 1000000 / framesPerSecond;
}

CalendarTime ManualClock::localTime(std::int64_t unixSeconds) const {
    return breakDown(unixSeconds, gmtime_r);
}

Clock& wallClock() {
    return service<Clock>();
}

} // namespace nivaro
