/*
 * Plays a game in which the player circles on rings and a tap sends it flying off to another. A
 * helper works out from the positions which ring the player is on, and the tests use it to
 * recognise a landing. One test counts the frames until the player spins out, and the other
 * follows a single jump and the scoring of the first ring.
 */
#include "game/modes/action/timing/Mode94.h"

#include "tests/support/MixTest.h"

#include <cmath>

namespace nivaro {
namespace {

using RingToRing = MixTest;

/// The ring that the player stands on, if any.
const CircleSpinnerRole* standingOn(const CircleSpinnerLayer& spinner) {
    // In flight the player can come close to a ring without standing on it, so distance counts
    // only while it circles.
    if (!spinner.isCircling())
        return nullptr;
    for (const CircleSpinnerRole* ring : spinner.rings())
        if (ring->position().distanceTo(spinner.player().position()) <
            ring->width() / 2 + spinner.player().width() / 2 + 2)
            return ring;
    return nullptr;
}

TEST_F(RingToRing, ThePlayerSpinsOutAfterTwoTurnsOnARingWhateverItsSpeed) {
    // The speed is in degrees per frame and two turns are 720 degrees, so 720 / 3 = 240 frames,
    // 720 / 6 = 120 and 720 / 4.5 = 160.
    for (const auto& [speed, frames] : {std::pair{3.0f, 240}, {6.0f, 120}, {4.5f, 160}}) {
        SCOPED_TRACE(speed);
        const auto& game = openBoard<Mode94>(10084);
        const CircleSpinnerLayer& spinner = game.spinner();
        // The first jump lands on the first ring, the slowest.
        playTill(
            game,
            [&] {
                const CircleSpinnerRole* ring = standingOn(spinner);
                // A turn of 0 means that the player has just landed, so the count below covers
                // both turns in full.
                return ring && ring->speed == speed && spinner.turnedSoFar() == 0;
            },
            120);
        const int spun = stepUntil([&] { return !spinner.isCircling(); }, 6);
        EXPECT_EQ(spun, frames);
        EXPECT_FALSE(spinner.isTouchEnabled());
        const int score = game.score;
        const gameOverParam& result = awaitResult(5);
        EXPECT_EQ(result.score, score);
        // The share is cut to a whole number and kept from 1 to 100: 10 points give 3, and 2
        // points give 0, raised to 1.
        EXPECT_EQ(result.diamonds, std::clamp(static_cast<int>(score * 0.33), 1, 100));
    }
}

TEST_F(RingToRing, ATapInFlightChangesNothingAndARingScoresOnceThePlayerIsAboveIt) {
    const auto& game = openBoard<Mode94>(10084);
    const CircleSpinnerLayer& spinner = game.spinner();
    CircleSpinnerRole* first = spinner.rings().front();
    tap({320, 300});
    ASSERT_TRUE(spinner.isFlying());
    const Vec2 before = spinner.player().position();
    step();
    // The way covered in one step is measured before and after the second tap. Equal vectors show
    // that the tap changed neither direction nor speed.
    const Vec2 way = spinner.player().position() - before;
    tap({320, 300});
    const Vec2 after = spinner.player().position();
    step();
    EXPECT_LT((spinner.player().position() - after - way).length(), 0.01f);
    EXPECT_NEAR(way.length(), CircleSpinnerLayer::jumpSpeed, 0.01f);

    stepUntil([&] { return spinner.isCircling(); }, 2);
    EXPECT_EQ(standingOn(spinner), first);
    // The name "2" marks a ring that has scored, and at the landing it may or may not be set yet.
    EXPECT_EQ(game.score, first->name() == "2" ? 1 : 0);
    // The ring it stands on scores as the player passes above its middle, and only then.
    stepUntil([&] { return spinner.player().y() > first->y(); }, 4);
    step();
    EXPECT_EQ(first->name(), "2");
    EXPECT_EQ(game.score, 1);
    // A second pass below and above the ring must add nothing, as the ring is already marked.
    stepUntil([&] { return spinner.player().y() < first->y(); }, 4);
    stepUntil([&] { return spinner.player().y() > first->y(); }, 4);
    step();
    EXPECT_EQ(game.score, 1);
}

} // namespace
} // namespace nivaro
