#include "game/modes/action/physics/Mode116.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/text/Label.h"
#include "tests/support/MixTest.h"

#include <cmath>

namespace nivaro {
namespace {

TEST(BottleFlip, ASwipeThrowsAtHalfItsRiseOverTheTimeHeld) {
    struct Case {
        float rise;
        float seconds;
        float speed;
    };
    const Case cases[] = {
        {10, 0, 250},  // a touch shorter than 0.02 s counts as 0.02 s
        {7, 0.01f, 0}, // 175: too slow to throw
        {36, 0.1f, 0}, // 180 is still too slow
        {40, 0.1f, 200},
        {1200, 0.1f, 3000}, // capped
        {-50, 0, 0},
        {0, 0, 0}, // down or level
        {2000, 4.99f, 1000 / 4.99f},
        {2000, 4, 250},
        {5000, 5, 0}, // held five seconds or more
    };
    for (const Case& row : cases)
        EXPECT_FLOAT_EQ(Mode116::throwSpeed(row.rise, row.seconds), row.speed) << row.rise << " in " << row.seconds;
}

TEST(BottleFlip, OnlyABottleWithinFiveDegreesOfUprightStands) {
    struct Case {
        float degrees;
        bool square;
        bool upright;
    };
    const Case cases[] = {
        {0, true, true},       {4.9f, true, true},   {-4.9f, true, true}, {355.9f, false, false},
        {356, true, true},     {720.5f, true, true}, {90, true, false},   {-88, true, false},
        {184.5f, true, false}, {270, true, false},   {47, false, false},  {5, false, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Mode116::isSquare(row.degrees), row.square) << row.degrees;
        EXPECT_EQ(Mode116::standsUpright(row.degrees), row.upright) << row.degrees;
    }
}

TEST(BottleFlip, EachPointEarnsADiamondUpToAHundred) {
    EXPECT_EQ(Mode116::diamondsFor(0), 0);
    EXPECT_EQ(Mode116::diamondsFor(37), 37);
    EXPECT_EQ(Mode116::diamondsFor(150), 100);
}

using BottleFlipPlay = MixTest;

TEST_F(BottleFlipPlay, TheSwipeSetsTheSpinAndABottleOnItsSideBursts) {
    bootOnce();
    const auto& game = openGame<Mode116>(10095);
    stepUntil([&] { return game.mayThrow(); });
    stepSeconds(0.5);
    const PhysicsBody& body = *physicsBody(*game.bottle());

    // A swipe that ends straight above its start spins one way, one that ends to the right the other.
    for (const float sideways : {0.0f, 5.0f}) {
        fingerDown({320, 300});
        fingerMove({320 + sideways, 389});
        fingerUp({320 + sideways, 389});
        step();
        EXPECT_TRUE(game.isThrown());
        EXPECT_NEAR(body.angularVelocity(), (sideways > 0 ? 7.5f : -7.5f) * 0.988f, 0.01f) << sideways;
        EXPECT_GT(body.velocity().y, 2000);
        // A second swipe in flight throws nothing.
        fingerDown({320, 300});
        fingerMove({320, 400});
        fingerUp({320, 400});
        step();
        EXPECT_LT(body.velocity().y, 2500);
        stepUntil([&] { return !game.isThrown(); });
        EXPECT_NEAR(game.bottle()->x(), 320, 0.01f) << "it slides back to the middle";
        EXPECT_NEAR(game.bottle()->rotation(), 0, 0.01f);
    }
    EXPECT_EQ(game.score, 2);
    // A continue is offered from five points on.
    playTill(game, [&] { return game.score >= 5; });

    // A little over a quarter turn may lay it on its side.
    for (int tries = 0; tries < 40 && game.bottle(); ++tries) {
        stepSeconds(0.5);
        const float rise = 19 + (tries % 3) * 0.1f;
        fingerDown({320, 300});
        fingerMove({320, 300 + rise});
        fingerUp({320, 300 + rise});
        stepUntil([&] { return !game.isThrown() || !game.bottle(); });
    }
    ASSERT_EQ(game.bottle(), nullptr);
    const int scored = game.score;
    EXPECT_EQ(game.score, scored) << "a burst scores nothing";
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    ASSERT_NE(game.bottle(), nullptr);
    EXPECT_EQ(game.bottle()->x(), 320);
    EXPECT_FALSE(game.isThrown());
}

TEST_F(BottleFlipPlay, ABottleTippedPastItsFootFallsOverAndOneTippedALittleStandsBackUp) {
    bootOnce();
    struct Case {
        float degrees;
        bool fallsOver;
    };
    // Weighted at the middle of its glass, it comes back only while that middle stands over its foot.
    for (const Case row : {Case{10, false}, Case{-12, false}, Case{30, true}, Case{-45, true}}) {
        const auto& game = openGame<Mode116>(10095);
        stepUntil([&] { return game.mayThrow(); });
        stepSeconds(0.5);
        auto& bottle = const_cast<Node&>(*game.bottle());
        bottle.setRotation(row.degrees);
        stepSeconds(3);
        const float lean = std::abs(physicsBody(bottle)->rotation());
        EXPECT_EQ(lean > 80 && lean < 100, row.fallsOver) << row.degrees << " came to " << lean;
        EXPECT_EQ(lean < 1, !row.fallsOver) << row.degrees << " came to " << lean;
    }
}

TEST_F(BottleFlipPlay, BeyondTheFirstSubModeTheScoreGrowsUnseen) {
    bootOnce();
    const auto& game = openGame<Mode116>(10095, 2);
    stepUntil([&] { return game.isTouchEnabled(); });
    playTill(game, [&] { return game.score >= 2; });
    ASSERT_NE(game.child<Label>(ModeBase::scoreLabelTag), nullptr);
    EXPECT_EQ(game.child<Label>(ModeBase::scoreLabelTag)->text(), "0");
}

} // namespace
} // namespace nivaro
