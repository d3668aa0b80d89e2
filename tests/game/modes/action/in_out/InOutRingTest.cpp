#include "game/modes/action/in_out/InOutRing.h"
#include "game/modes/action/in_out/Mode105.h"
#include "game/modes/action/in_out/Mode105b.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

constexpr float frame = 1.0f / 60;

using InOutRingTest = MixTest;
using Half = TwoHalves::Half;

/// Frames until a block hits the ball, or none within `limit`.
std::optional<int> framesToAHit(InOutRing& ring, int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
        if (ring.step(frame))
            return frames;
        ring.updateMonsterPosition();
    }
    return {};
}

// The last two of the four blocks reach the top while still on the outer track where they started, the nearest after
// 45 degrees, some 13 frames. On the outer track a block moves 14.5 points a frame, further than the 5 points at which
// the two-player ring hits, so at some points of a frame it would slip past.
TEST_F(InOutRingTest, AnOuterBlockOnTheBallsTrackHitsItAtEveryPointOfAFrameAndPassesItOnTheOther) {
    struct Case {
        InOutRing::Measures measures;
        bool ballOutside;
        std::optional<int> hitAfter;
    };
    const InOutRing::Measures twoPlayers{.hitDistance = 5, .hitsInPassing = true};
    for (const Case& c :
         {Case{{}, true, 13}, Case{twoPlayers, true, 13}, Case{{}, false, {}}, Case{twoPlayers, false, {}}})
        for (int phase = 0; phase < 10; ++phase) {
            Node parent;
            InOutRing ring(parent, {320, 600}, c.measures);
            if (c.ballOutside)
                ring.crossOver();
            ring.step(frame * static_cast<float>(phase) / 10);
            ring.updateMonsterPosition();
            // Before the first block has come round from the bottom with a track drawn anew.
            const std::optional<int> hit = framesToAHit(ring, 60);
            ASSERT_EQ(hit.has_value(), c.hitAfter.has_value()) << "phase " << phase;
            if (hit) {
                EXPECT_NEAR(*hit, *c.hitAfter, 1) << "phase " << phase;
            }
        }
}

TEST_F(InOutRingTest, BlocksAreSpreadEvenlyOnTheOuterTrackAndTheBallStartsInsideAtTheTop) {
    struct Case {
        int subMode;
        std::vector<float> angles;
    };
    for (const Case& c : {Case{1, {-60, -180, -300}}, Case{2, {-45, -135, -225, -315}}}) {
        const auto& game = openGame<Mode105>(10099, c.subMode);
        const InOutRing& ring = game.ring();
        ASSERT_EQ(ring.blocks().size(), c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            EXPECT_EQ(ring.blocks()[i].angle, c.angles[i]);
            EXPECT_EQ(ring.blocks()[i].track, InOutRing::outside);
        }
        EXPECT_EQ(ring.ballOutside(), InOutRing::inside);
        EXPECT_EQ(ring.ball().position(), ring.point(0, InOutRing::inside));
        EXPECT_EQ(ring.point(0, InOutRing::outside) - ring.point(0, InOutRing::inside), Vec2(0, 98));
    }
}

// With three blocks the outer one nearest the top passes it after 17 frames, and the next comes after 51.
TEST_F(InOutRingTest, TheFirstTapOnlyStartsAndATapWithinTheJumpCancelsIt) {
    const auto& game = openGame<Mode105>(300005, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    const Vec2 point{320, 200};
    tap(point);
    EXPECT_TRUE(game.isUnderWay());
    EXPECT_EQ(game.score, 0);
    step(20);
    EXPECT_EQ(game.ring().ballOutside(), InOutRing::inside);

    tap(point);
    step(3);
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(game.ring().ballOutside(), InOutRing::outside);

    // Two taps a frame apart score twice and jump once.
    fingerDown(point, 0);
    step(1);
    fingerDown(point, 1);
    step(1);
    fingerUp(point, 0);
    fingerUp(point, 1);
    step(5);
    EXPECT_EQ(game.score, 3);
    EXPECT_EQ(game.ring().ballOutside(), InOutRing::inside);
    EXPECT_TRUE(game.isUnderWay());
}

// The game without a row of its own offers a continue at any score.
TEST_F(InOutRingTest, AfterAContinueTheBallComesBackOnTheOtherTrackAndPlaysOnByItself) {
    const auto& game = openGame<Mode105>(300005, 2);
    stepUntil([&] { return game.isTouchEnabled(); });
    tap({320, 200});
    // Out onto the track of the blocks that start there.
    tap({320, 200});
    ASSERT_TRUE(continueIsOffered());
    const std::vector<InOutRing::Block> blocks = game.ring().blocks();
    takeContinue();
    EXPECT_EQ(game.ring().ballOutside(), InOutRing::inside);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(game.ring().blocks()[i].angle, blocks[i].angle);
    stepSeconds(0.5);
    EXPECT_TRUE(game.isUnderWay());
    EXPECT_TRUE(game.ring().ball().isVisible());
}

TEST_F(InOutRingTest, EachPlayerTapsTheirOwnTurnedHalfAndTheMiddleLineIsTheUpperOnes) {
    const auto& game = openGame<Mode105b>(10099, 3);
    stepUntil([&] { return game.isTouchEnabled(); });
    const float h = windowSize().height;
    const Vec2 middle{320, h / 2};
    // The upper ring is the lower one turned over: its ball sits below its middle, facing the player across.
    EXPECT_EQ(game.ring(Half::upper).ball().worldBox().centre(), Vec2(320, h * 0.75f - 140));
    EXPECT_EQ(game.ring(Half::lower).ball().worldBox().centre(), Vec2(320, h * 0.25f + 140));

    tap(middle);
    EXPECT_TRUE(game.isUnderWay());
    EXPECT_TRUE(game.isReady(Half::upper));
    EXPECT_FALSE(game.isReady(Half::lower));
    EXPECT_EQ(game.score, 0);

    tap(middle);
    step(3);
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(game.ring(Half::upper).ballOutside(), InOutRing::outside);

    tap(middle - Vec2{0, 1});
    step(3);
    EXPECT_TRUE(game.isReady(Half::lower));
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(game.ring(Half::lower).ballOutside(), InOutRing::inside);
}

TEST_F(InOutRingTest, OnATabletTheTwoPlayersRingsShrinkToFitTheirHalves) {
    useTablet();
    const auto& game = openGame<Mode105b>(10099, 3);
    const InOutRing& ring = game.ring(Half::lower);
    const Vec2 centre = windowSize().at({0.5f, 0.25f});
    EXPECT_FLOAT_EQ(ring.point(0, InOutRing::inside).y - centre.y, 114.8f);
    EXPECT_FLOAT_EQ(ring.point(0, InOutRing::outside).y - centre.y, 195.16f);
}

} // namespace
} // namespace nivaro
