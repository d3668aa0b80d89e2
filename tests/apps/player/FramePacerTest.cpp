/*
 * Checks how many frames of a sixtieth of a second FramePacer grants for the time since the last
 * refresh.
 */
#include "apps/player/FramePacer.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

using Seconds = FramePacer::Seconds;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int frames = 0;
        for (int refresh = 0; refresh < 10 * hertz; ++refresh)
            frames += pacer.advance(Seconds(1.0 / hertz));
        EXPECT_NEAR(frames, 600, 1) << hertz << " Hz";
    }
}

TEST(FramePacer, AJitteryDisplayGetsOneFrameEachRefresh) {
    FramePacer pacer;
    // Refreshes alternate between 14.7 and 18.7 ms; merely adding up time would grant no frame at
    // the first.
    for (int refresh = 0; refresh < 600; ++refresh)
        ASSERT_EQ(pacer.advance(Seconds(1.0 / 60 + (refresh % 2 ? 0.002 : -0.002))), 1);
}

TEST(FramePacer, AStallIsMadeUpByThreeFramesAndTheRestIsForgotten) {
    FramePacer pacer;
    // Two seconds are worth 120 frames.
    EXPECT_EQ(pacer.advance(Seconds(2)), 3);
    EXPECT_EQ(pacer.advance(Seconds(1.0 / 60)), 1);
}

} // namespace
} // namespace nivaro
