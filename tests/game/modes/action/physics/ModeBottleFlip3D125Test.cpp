#include "game/modes/action/physics/ModeBottleFlip3D125.h"

#include "engine/draw/SceneCamera.h"
#include "engine/draw/Sprite3D.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3DWorld.h"
#include "game/data/GameOverParam.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

#include <cmath>

namespace nivaro {
namespace {

using Flip = ModeBottleFlip3D125;

TEST(BottleFlip3D, TheSquashSetsTheJumpAndTheJumpKeepsAboveTheLowestHeight) {
    EXPECT_FLOAT_EQ(Flip::chargeFor(2), 0);
    EXPECT_NEAR(Flip::chargeFor(1.97f), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(Flip::chargeFor(0.7f), 13);

    struct Case {
        float seconds;
        float start;
        float height;
    };
    const Case cases[] = {
        {0, 8, 8},           {0.3f, 8, 12}, {0.45f, 8, 12 - 1.375f}, {0.6f, 8, 8}, {0.6f, 6.35f, 6.9f}, // held up
        {0.15f, 8, 10.625f}, {0.9f, 8, 8}, // the fall stops at its end
    };
    for (const Case& row : cases)
        EXPECT_NEAR(Flip::flightHeight(row.seconds, row.start), row.height, 1e-4f) << row.seconds;
}

TEST(BottleFlip3D, ALandingCountsStrictlyWithinHalfTheDeckAcrossTheFloor) {
    const Vec3 deck{50, 4, 50};
    EXPECT_TRUE(Flip::isWithin(deck, 3, {51.4f, 9, 50}));
    EXPECT_FALSE(Flip::isWithin(deck, 3, {51.5f, 6, 50})) << "exactly half the size misses";
    EXPECT_TRUE(Flip::isWithin(deck, 3, {51, -20, 51})) << "only the place across the floor counts";
    EXPECT_FALSE(Flip::isWithin(deck, 3, {51.1f, 6, 51.1f}));
}

class BottleFlip3DPlay : public MixTest {
protected:
    static Vec3 across(Vec3 v) { return {v.x, 0, v.z}; }
    static Vec3 middle(const Flip& game) {
        return (game.currentDeck().position3D() + game.targetDeck().position3D()) / 2;
    }
    /// Holds for that many frames and lets go, then waits until the bottle has come down.
    void hold(const Flip& game, int frames) {
        stepUntil([&] { return game.isReady(); });
        fingerDown({320, 300});
        step(frames);
        fingerUp({320, 300});
        step();
    }
};

TEST_F(BottleFlip3DPlay, ALandingScoresARetryStaysAndALossIsContinuedOnTheSameDeck) {
    bootOnce();
    const auto& game = openGame<Flip>(300015);
    stepUntil([&] { return game.isReady(); });
    // The first target stands toward -x and +z, 5 to 8 away.
    Vec3 ahead = game.targetDeck().position3D() - game.currentDeck().position3D();
    EXPECT_NEAR(ahead.x, -ahead.z, 1e-4f);
    EXPECT_GE(ahead.z, 5 / std::sqrt(2.0f) - 1e-4f);
    EXPECT_LE(ahead.z, 8 / std::sqrt(2.0f) + 1e-4f);
    EXPECT_FLOAT_EQ(game.currentDeck().scaleX(), 3.5f);

    // A scored landing: the camera pans by as much as the middle of the decks moves, and the next deck is ahead.
    const Vec3 cameraBefore = game.camera().position3D();
    const Vec3 middleBefore = middle(game);
    const Sprite3D* target = &game.targetDeck();
    playTill(game, [&] { return game.score == 1; });
    EXPECT_EQ(&game.currentDeck(), target);
    stepSeconds(0.6);
    const Vec3 panned = game.camera().position3D() - cameraBefore;
    const Vec3 moved = middle(game) - middleBefore;
    EXPECT_NEAR(panned.x, moved.x, 1e-3f);
    EXPECT_NEAR(panned.z, moved.z, 1e-3f);
    ahead = game.targetDeck().position3D() - game.currentDeck().position3D();
    EXPECT_NEAR(std::abs(ahead.x), ahead.z, 1e-4f);
    EXPECT_GT(ahead.z, 3);
    const float size = game.targetDeck().scaleX();
    EXPECT_TRUE(size == 2 || size == 3 || size == 4) << size;

    // A short press hops on the spot: another try from the same deck.
    const Sprite3D* standing = &game.currentDeck();
    hold(game, 1);
    EXPECT_FALSE(game.isReady());
    stepSeconds(1.5);
    EXPECT_TRUE(game.isReady());
    EXPECT_TRUE(game.isAlive());
    EXPECT_EQ(&game.currentDeck(), standing);
    EXPECT_EQ(game.score, 1);

    // A full squash throws it over the next deck onto the floor; the continue drops a new bottle on the same deck.
    hold(game, 60);
    stepUntil([&] { return !game.isAlive(); });
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    EXPECT_TRUE(game.isReady());
    EXPECT_FALSE(game.resumePending) << "the next touch charges at once";
    const Vec3 dropped = game.bottle()->position3D() - game.currentDeck().position3D();
    EXPECT_FLOAT_EQ(dropped.x, 0);
    EXPECT_FLOAT_EQ(dropped.z, 0);
    EXPECT_EQ(&game.currentDeck(), standing);
    EXPECT_EQ(game.score, 1);
    playTill(game, [&] { return game.score == 3; });

    // However far it went, the game earns one diamond.
    hold(game, 60);
    ASSERT_TRUE(continueIsOffered());
    EXPECT_EQ(awaitResult(30).diamonds, 1);
}

TEST_F(BottleFlip3DPlay, FarAlongAMissStillLandsOnTheFloor) {
    bootOnce();
    const auto& game = openGame<Flip>(300015);
    stepUntil([&] { return game.isReady(); });
    // Past the far end of where the floor first lay.
    playTill(
        game, [&] { return game.currentDeck().positionZ() > 130; }, 300);
    hold(game, 60);
    ASSERT_TRUE(continueIsOffered());
}

TEST_F(BottleFlip3DPlay, ACancelledTouchThrowsAsALetGoDoes) {
    bootOnce();
    const auto& game = openGame<Flip>(300015);
    stepSeconds(1);
    const float bottleY = game.bottle()->y();
    fingerDown({320, 300});
    step(10);
    EXPECT_TRUE(game.isPressing());
    EXPECT_LT(game.currentDeck().scaleY(), 2);
    input().cancelTouches();
    step(15);
    EXPECT_FALSE(game.isPressing());
    EXPECT_GT(game.bottle()->y(), bottleY + 2) << "it is in the air";
}

TEST_F(BottleFlip3DPlay, AThrowDuringThePanIsNotPulledBackWhenThePanEnds) {
    bootOnce();
    const auto& game = openGame<Flip>(300015);
    stepUntil([&] { return game.isReady(); });
    playTill(game, [&] { return game.score == 1; });
    // The bottle stands on the deck that it reached, so it may be thrown before the camera has come to rest.
    hold(game, 12);
    step(20);
    ASSERT_TRUE(game.camera().actionCount() == 0) << "the pan has ended";
    ASSERT_GT(game.bottle()->y(), 7) << "the bottle is in the air";
    EXPECT_FALSE(game.isReady());
    fingerDown({320, 300});
    step();
    EXPECT_FALSE(game.isPressing());
    fingerUp({320, 300});
}

TEST_F(BottleFlip3DPlay, TheDecksPassedGoSoThatTheWorldStaysTheSameSizeHoweverFarItIsPlayed) {
    bootOnce();
    const auto& game = openGame<Flip>(300015);
    stepUntil([&] { return game.isReady(); });
    EXPECT_EQ(game.deckCount(), 2);
    playTill(game, [&] { return game.score == 5; });
    const std::size_t early = game.world().children().size();
    EXPECT_EQ(game.deckCount(), 3) << "the deck just left stays in view";
    playTill(
        game, [&] { return game.score == 40; }, 180);
    EXPECT_EQ(game.deckCount(), 3);
    EXPECT_EQ(game.world().children().size(), early);
}

TEST_F(BottleFlip3DPlay, DebugShowsTheBodiesAndReplayStartsAnew) {
    bootOnce();
    const auto& game = openGame<Flip>(300015);
    stepUntil([&] { return game.isReady(); });
    const Physics3DWorld& world = *Physics3DWorld::of(game);
    EXPECT_FALSE(world.isDebugDrawEnabled());
    tapText("Debug");
    step();
    EXPECT_TRUE(world.isDebugDrawEnabled());
    EXPECT_FALSE(world.debugLines().empty());
    tapText("Debug");
    step();
    EXPECT_FALSE(world.isDebugDrawEnabled());

    playTill(game, [&] { return game.score == 1; });
    const Flip* before = &game;
    tapText("Replay");
    stepUntil([&] { return isSettled() && find<Flip>() && find<Flip>() != before; });
    EXPECT_EQ(get<Flip>().score, 0);
    EXPECT_EQ(find<GameOverSence>(), nullptr);
}

} // namespace
} // namespace nivaro
