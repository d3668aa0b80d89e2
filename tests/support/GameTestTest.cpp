/*
 * Checks the fixture's own promises: that absent things are reported as failures, and what
 * survives a restart.
 */
#include "tests/support/GameTest.h"

#include "engine/draw/Sprite.h"

#include <gtest/gtest-spi.h>

namespace nivaro {
namespace {

using FixtureTest = GameTest;

TEST_F(FixtureTest, AMissingResourceOrWidgetFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(showAlone<Sprite>("never-drawn.png"), "never-drawn.png");
    EXPECT_THROW(tapText("Absent"), std::runtime_error);
    EXPECT_THROW(stepUntil([] { return false; }, 1), std::runtime_error);
}

// The checks between `restart` and the second `boot` see the game while it is down, with no screen
// and no live node.
TEST_F(FixtureTest, ARestartKeepsTheSavesAndTheClockAndNothingElse) {
    boot();
    settings().setInt("kept", 1);
    manualClock().set(2000000000);
    restart();
    EXPECT_EQ(settings().getInt("kept"), 1);
    EXPECT_EQ(wallClock().seconds(), 2000000000);
    EXPECT_EQ(screen(), Screen::none);
    EXPECT_EQ(Node::liveCount(), 0);
    boot();
    EXPECT_EQ(screen(), Screen::mainMenu);
}

} // namespace
} // namespace nivaro
