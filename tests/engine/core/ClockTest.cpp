/*
 * Checks that ManualClock adds up frames without drift and carries the seconds into the calendar.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

TEST(ManualClock, SixtyFramesAreExactlyASecondAndTurnTheCalendar) {
    ManualClock clock(1767225599);
    for (int frame = 0; frame < 59; ++frame)
        clock.advanceFrame();
    // 59 frames are 983.33 ms, cut to 983; steps rounded to 17 ms would already make 1003.
    EXPECT_EQ(clock.milliseconds(), 1767225599983);
    EXPECT_EQ(clock.localNow().dayOfYear, 364);

    clock.advanceFrame();
    EXPECT_EQ(clock.microseconds(), 1767225600000000);
    const CalendarTime now = clock.localNow();
    EXPECT_EQ(std::tie(now.year, now.month, now.day, now.hour, now.weekday, now.dayOfYear),
              std::tuple(2026, 1, 1, 0, 4, 0));
}

} // namespace
} // namespace nivaro
