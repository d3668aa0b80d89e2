/*
 * Checks a ball that hops through rings hung in the gaps between pillars. The geometry of RingPair
 * is tried alone with rectangles and frame numbers, and whole boards then show how hits turn into
 * lost points, a lost run or a hidden pair. Pairs leave a board's list at the front and join it at
 * the back, and the tests rely on this order when they compare a pair before and after some play.
 */
#include "game/modes/action/flight/Mode43.h"

#include "engine/animation/ParticleSystem.h"
#include "tests/support/MixTest.h"

#include <algorithm>

namespace nivaro {
namespace {

TEST(RingPairTest, APillarCostsAwayFromTheGapAndEndsTheRunAtItsRimWhileTheRingScoresNearItsMiddle) {
    // The gap runs from 470 to 700, and the ring's middle is at 585.
    const RingPair pair{.x = 100, .restingTop = 700, .bobWay = 50};
    struct Case {
        float ballY;
        std::vector<std::pair<RingPair::Pillar, bool>> hits;
        bool nearRing;
    };
    // A hit is at the rim while the ball's centre is at most 40 past the edge of the gap: 740 -
    // 700 = 40 is, 741 is not, and 470 - 430 = 40 is, 429 is not. The ring reaches a little over
    // 121 from its middle: 585 - 463.65 = 121.35 is near, 121.37 is not. At 706.3 both hold, so
    // one ball can touch the rim and be near the ring.
    const Case cases[] = {
        {585, {}, true},
        {706.3f, {{RingPair::upper, true}}, true},
        {740, {{RingPair::upper, true}}, false},
        {741, {{RingPair::upper, false}}, false},
        {1000, {{RingPair::upper, false}}, false},
        {430, {{RingPair::lower, true}}, false},
        {429, {{RingPair::lower, false}}, false},
        {463.65f, {{RingPair::lower, true}}, true},
        {463.63f, {{RingPair::lower, true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballY);
        // The ball is 62 across, so its box starts 31 below the centre under test.
        const Rect ball{100, c.ballY - 31, 62, 62};
        std::vector<std::pair<RingPair::Pillar, bool>> hits;
        for (const RingPair::Hit hit : pair.hits(ball))
            hits.emplace_back(hit.pillar, hit.atRim);
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(pair.isNearRing(c.ballY), c.nearRing);
    }
    // The pair's x is its left edge and a pillar is 40 wide, so it ends at 140 and a ball from 141
    // on is clear of it.
    EXPECT_TRUE(pair.hits(Rect{141, 600, 62, 62}).empty()) << "right of the pillars";

    RingPair hidden = pair;
    hidden.hidden = true;
    EXPECT_TRUE(hidden.hits(Rect{100, 1000, 62, 62}).empty());
}

TEST(RingPairTest, APairBobsFiftyPointsThereAndBackInEachSecondAndAHalfUntilItStops) {
    RingPair pair{.restingTop = 700, .bobWay = -50};
    // One way takes 48 frames and the round trip 96, at an even pace: 24 frames give half of -50,
    // so 700 - 25 = 675. At 120 the second round is 24 frames old and stands at 675 again.
    const std::pair<int, float> frames[] = {{0, 700}, {24, 675}, {48, 650}, {72, 675}, {96, 700}, {120, 675}};
    for (const auto& [frame, top] : frames)
        EXPECT_FLOAT_EQ(pair.gapTop(frame), top) << frame;
    pair.bobFrame = 24;
    pair.bobs = false;
    // A pair that no longer bobs keeps the height of its own bobFrame, and the frames asked for
    // ahead change nothing.
    EXPECT_FLOAT_EQ(pair.gapTop(48), 675);
    // Ten frames at 4.6 move the pair 46 to the left. The gap is 230 high, so the lower pillar's
    // top is at 675 - 230 = 445, and its box starts 680 below that.
    EXPECT_EQ(pair.pillar(RingPair::lower, 10, 4.6f), (Rect{-46, 675 - 230 - 680, 40, 680}));
}

using PillarHop = MixTest;

TEST_F(PillarHop, EachPillarCostsFivePointsOnceAndANegativeScoreBecomesNoughtAtTheLoss) {
    const auto& game = openBoard<Mode43>(10042);
    playTill(game, [&] { return game.score >= 3; });
    const int before = game.score;
    // Held against the top of the window, the ball slides through the upper pillars.
    for (int frame = 0; frame < 600 && game.score > before - 10; frame += 4) {
        tap({320, 300});
        step(2);
        EXPECT_LE(game.ball().y(), windowSize().height);
    }
    // Two pillars at 5 points each. From a score of 3 this leads to -7.
    EXPECT_EQ(game.score, before - 10);
    EXPECT_TRUE(game.isUnderWay()) << "a pillar away from the gap is no loss";
    // One sound for each pillar, although the ball stays inside it for many frames.
    EXPECT_EQ(heard("tileDrop.wav"), 2);
    EXPECT_NE(findText(std::to_string(game.score)), nullptr) << "the score shows below nought";
    stepUntil([&] { return !game.isUnderWay(); });
    // The score is read only once the ball has gone, not at the moment of the loss.
    stepUntil([&] { return !game.ball().isVisible(); });
    EXPECT_EQ(game.score, 0);
}

TEST_F(PillarHop, AfterAContinueTheOldPairsStandStillAndTheTapThatGoesOnAlsoHops) {
    const auto& game = openBoard<Mode43>(10042);
    playTill(game, [&] { return game.score >= 6; });
    stepUntil([&] { return !game.isUnderWay(); });
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    std::vector<float> tops;
    for (const RingPair& pair : game.ringPairs())
        tops.push_back(pair.gapTop());
    ASSERT_FALSE(tops.empty());
    // A full second without a touch shows that the game waits, so the start and the hop below both
    // come from the one tap.
    stepSeconds(1);
    EXPECT_FALSE(game.isUnderWay());
    const float waiting = game.ball().y();
    tap({320, 300});
    EXPECT_GT(game.ball().y(), waiting);
    EXPECT_TRUE(game.isUnderWay());

    const auto bobbing = [&] { return std::ranges::count_if(game.ringPairs(), &RingPair::bobs); };
    // Past frame 30 a new pair is well away from its resting height, which the last check needs.
    playTill(game, [&] { return bobbing() > 0 && game.ringPairs().back().bobFrame > 30; });
    const auto stillOld = static_cast<std::size_t>(std::ssize(game.ringPairs()) - bobbing());
    ASSERT_GT(stillOld, 0U);
    // Old pairs that scrolled out were dropped from the front, so those left match the end of the
    // saved list. With 5 saved and 3 left, the first is compared with number 2.
    for (std::size_t i = 0; i < stillOld; ++i)
        EXPECT_FLOAT_EQ(game.ringPairs()[i].gapTop(), tops[tops.size() - stillOld + i]);
    EXPECT_NE(game.ringPairs().back().gapTop(), game.ringPairs().back().restingTop);
}

TEST_F(PillarHop, AfterARimHitTheContinueHidesThatPairWithABurstAboveAndBelowItsRing) {
    const auto& game = openBoard<Mode43>(10042);
    playTill(game, [&] { return game.score >= 6; });
    // Hopping from the gap, the ball meets the upper pillar at its rim.
    const auto reaching = [&] {
        // A pair counts only while its left edge is less than 5 behind the ball's right edge,
        // which catches the moment the ball reaches it.
        return std::ranges::find_if(game.ringPairs(), [&](const RingPair& pair) {
            const float right = game.ball().boundingBox().right();
            return pair.x <= right && pair.x > right - 5;
        });
    };
    playTill(game, [&] { return reaching() != game.ringPairs().end() || !game.isUnderWay(); });
    ASSERT_TRUE(game.isUnderWay());
    // The resting height serves as the mark by which the pair is known again later, since bobbing
    // does not change it.
    const float hitTop = reaching()->restingTop;
    for (int taps = 0; taps < 10 && game.isUnderWay(); ++taps) {
        tap({320, 300});
        step(2);
    }
    ASSERT_FALSE(game.isUnderWay());
    EXPECT_GT(game.ball().y(), game.ball().height() / 2) << "a pillar, not the bottom";
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    const auto hidden = std::ranges::find_if(game.ringPairs(), &RingPair::hidden);
    ASSERT_NE(hidden, game.ringPairs().end());
    EXPECT_FLOAT_EQ(hidden->restingTop, hitTop) << "the pair that was hit";
    EXPECT_FALSE(hidden->back->isVisible() || hidden->front->isVisible());
    EXPECT_EQ(std::ranges::count_if(game.ringPairs(), &RingPair::hidden), 1);
    EXPECT_GE(findAll<ParticleSystem>().size(), 2U);
    tap({320, 300});
    playTill(game, [&] { return game.score >= 9; });
    EXPECT_FALSE(game.reliveOffered) << "the hidden pair stands in the way no more";
}

} // namespace
} // namespace nivaro
