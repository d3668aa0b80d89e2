/*
 * Checks where a pair of growing legs may come down on two stones, then plays holds that end too
 * long and too short. Legs that are too long are cut at the stones' outer edges, and legs that are
 * too short drop between them. A continue differs after the two: a cut leads on to new stones, a
 * fall keeps the old ones.
 */
#include "game/modes/action/timing/Mode115.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(LegLandingTest, LegsUpToEightPointsOffAreSetRightAndTheMiddleIsPerfect) {
    using Outcome = LegLanding::Outcome;
    // A left stone from 100 to 150, its middle at 125.
    struct Case {
        float tip;
        Outcome outcome;
        bool perfect;
    };
    // Both limits are inclusive. The middle allows 10 either way, 115 to 135, and the stone 8
    // beyond its edges, 92 to 158. Below 92 the leg is past the outer edge and is cut; above 158
    // it is past the inner edge and falls.
    for (const Case& c :
         {Case{125, Outcome::stands, true}, Case{115, Outcome::stands, true}, Case{135, Outcome::stands, true},
          Case{114.9f, Outcome::stands, false}, Case{100, Outcome::stands, false}, Case{150, Outcome::stands, false},
          Case{158, Outcome::stands, false}, Case{158.1f, Outcome::falls, false}, Case{92, Outcome::stands, false},
          Case{91.9f, Outcome::cut, false}, Case{40, Outcome::cut, false}, Case{300, Outcome::falls, false}}) {
        EXPECT_EQ(LegLanding::outcome(c.tip, 150, 50), c.outcome) << c.tip;
        EXPECT_EQ(LegLanding::isPerfect(c.tip, 150, 50), c.perfect) << c.tip;
    }
    EXPECT_FLOAT_EQ(LegLanding::corrected(158, 150, 50), 150);
    // The correction is a fixed shift of 8 towards the stone, not a snap to its edge: 95 becomes
    // 103, not 100.
    EXPECT_FLOAT_EQ(LegLanding::corrected(95, 150, 50), 103);

    float width = (640 - 100) / 2.0f;
    std::vector<float> widths;
    for (int pair = 0; pair < 60; ++pair)
        widths.push_back(width = Mode115::narrowedWidth(width));
    // A pair is 5% narrower than the last, 270 x 0.95 = 256.5, until the width stops at 30.
    EXPECT_FLOAT_EQ(widths.front(), 256.5f);
    EXPECT_TRUE(std::ranges::is_sorted(widths, std::greater<>()));
    EXPECT_FLOAT_EQ(widths.back(), 30);
}

class Legs : public MixTest {
protected:
    const Mode115& open(int subMode = 1) {
        const auto& game = openGame<Mode115>(10093, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST_F(Legs, AHoldToHalfTheWindowEndsByItselfAndAContinueSettlesOnTheCutLegsWithoutAPoint) {
    const Mode115& game = open();
    playTill(game, [&] { return game.score >= 5 && game.isReady(); });
    const int score = game.score;
    const float stones = game.stoneInner();

    fingerDown({320, 300});
    step();
    EXPECT_TRUE(game.isHolding());
    stepUntil([&] { return !game.isHolding(); }, 5);
    EXPECT_NEAR(2 * game.legLength(), windowSize().width, 2 * 4.2f);
    ASSERT_TRUE(continueIsOffered(5));
    // The finger was still down when the legs stopped by themselves; lifting it now must not count
    // as a landing.
    fingerUp({320, 300});
    EXPECT_EQ(game.score, score);
    // The legs were cut at the stones' outer edges.
    EXPECT_GT(game.roleNode().y(), 0);

    takeContinue();
    stepUntil([&] { return game.isReady(); }, 5);
    EXPECT_EQ(game.score, score);
    EXPECT_NE(game.stoneInner(), stones) << "a new pair of stones follows the settling";
    EXPECT_EQ(game.roleNode().position(), game.homePoint());
}

TEST_F(Legs, AfterAFallTheSameStonesWaitAndTheFirstOnesAreThereAtOnce) {
    const Mode115& game = open(4);
    EXPECT_TRUE(game.isReady());
    EXPECT_FLOAT_EQ(game.stoneWidth(), 30);
    playTill(game, [&] { return game.score >= 5 && game.isReady(); });
    const float stones = game.stoneInner();
    // A short tap leaves the legs too short to reach the stones, so the figure drops below the
    // ground.
    tap({320, 300});
    ASSERT_TRUE(continueIsOffered(5));
    EXPECT_LT(game.roleNode().y(), 0);
    takeContinue();
    stepSeconds(0.5);
    EXPECT_TRUE(game.isReady());
    EXPECT_EQ(game.stoneInner(), stones);
    EXPECT_EQ(game.roleNode().position(), game.homePoint());
}

} // namespace
} // namespace nivaro
