/*
 * Checks how a charge becomes a jump, how landings are scored and how a missed jump is continued.
 * jumpFor and landingOf are called on their own with tables of values, while the play test runs a
 * real game and uses a tap as a sure miss. Its steps build on each other: the box position read
 * before the miss is compared after the continue.
 */
#include "game/modes/action/physics/Mode158.h"

#include "game/modes/framework/Relive.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(ChargeJump, TheChargeSetsTheLengthTimeAndArcOfTheJump) {
    struct Case {
        float charge;
        bool toLeft;
        Mode158::Jump jump;
    };
    // Charges under 100 count as 100. The time is 0.2 plus a thousandth of the charge, so 150
    // gives 0.35, up to 0.5 at 300; the arc is the charge over 150, up to 3 at 450. The distance
    // has no such limit: 900 still goes 900 sideways.
    const Case cases[] = {
        {50, false, {0.3f, {100, 57.735027f}, 2.0f / 3}}, // a tap still jumps
        {99, true, {0.3f, {-100, 57.735027f}, 2.0f / 3}},  {150, false, {0.35f, {150, 150 * 0.57735026f}, 1}},
        {300, true, {0.5f, {-300, 300 * 0.57735026f}, 2}}, // the time stops growing here
        {450, false, {0.5f, {450, 450 * 0.57735026f}, 3}}, // and the arc here
        {900, false, {0.5f, {900, 900 * 0.57735026f}, 3}},
    };
    for (const Case& row : cases) {
        const Mode158::Jump jump = Mode158::jumpFor(row.charge, row.toLeft);
        EXPECT_FLOAT_EQ(jump.seconds, row.jump.seconds) << row.charge;
        EXPECT_FLOAT_EQ(jump.offset.x, row.jump.offset.x) << row.charge;
        EXPECT_FLOAT_EQ(jump.offset.y, row.jump.offset.y) << row.charge;
        EXPECT_FLOAT_EQ(jump.arc, row.jump.arc) << row.charge;
    }
}

TEST(ChargeJump, LandingsOnTheMiddleBuildARunThatAnyOtherLandingEnds) {
    struct Case {
        float distance;
        int run;
        Mode158::Landing landing;
    };
    // A distance of 19.9 still counts as the middle and 20 does not. The points double with the
    // run, 2, 4, 8, and both stop there: a fourth middle landing again gives 8 points and a run of
    // 3.
    const Case cases[] = {
        {0, 0, {2, 1}},  {19.9f, 1, {4, 2}}, {5, 2, {8, 3}},  {5, 3, {8, 3}},
        {20, 3, {1, 0}}, {20, 0, {1, 0}},    {69, 2, {1, 0}},
    };
    for (const Case& row : cases) {
        const Mode158::Landing landing = Mode158::landingOf(row.distance, row.run);
        EXPECT_EQ(landing.points, row.landing.points) << row.distance << " after " << row.run;
        EXPECT_EQ(landing.run, row.landing.run) << row.distance << " after " << row.run;
    }
}

using ChargeJumpPlay = MixTest;

TEST_F(ChargeJumpPlay, EachBoxClimbsThirtyDegreesFromTheLastAndAMissEndsOnTheBoxJumpedFrom) {
    bootOnce();
    const auto& game = openGame<Mode158>(10116);
    stepUntil([&] { return game.isTouchEnabled(); });
    playTill(game, [&] { return game.score >= 12; });
    stepUntil([&] { return game.isReady(); });
    const Vec2 from = game.currentBox().position();
    const Vec2 to = game.nextBox().position();
    const float sideways = std::abs(to.x - from.x);
    EXPECT_GE(sideways, 180);
    EXPECT_LE(sideways, 350);
    EXPECT_NEAR(to.y - from.y, sideways * 0.5773502588f, 0.01f);

    // A tap goes 100 sideways by jumpFor, and the next box is at least 180 away, so the ball falls
    // short.
    tap({320, 300});
    ASSERT_TRUE(continueIsOffered());
    // Past the best the screen shows a motto, and the gap below it is what the best falls short by.
    ASSERT_GT(game.score, game.best);
    // The gap is negative here: a best of 10 and a score of 12 would give -2.
    EXPECT_EQ(get<Relive>().offered().gap, game.best - game.score);
    EXPECT_TRUE(get<Relive>().offered().showMotto);
    takeContinue();
    stepSeconds(0.3);
    EXPECT_EQ(game.currentBox().position().x, from.x) << "the ball comes back on the box it jumped from";
    EXPECT_EQ(game.perfectRun(), 0);
    ASSERT_TRUE(game.isReady());
    fingerDown({320, 300}, 0);
    step();
    EXPECT_FALSE(game.isReady()) << "the first hold after the continue charges";
    fingerUp({320, 300}, 0);
}

} // namespace
} // namespace nivaro
