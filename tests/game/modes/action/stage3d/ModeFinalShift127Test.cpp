#include "game/modes/action/stage3d/ModeFinalShift127.h"

#include "engine/draw/Sprite3D.h"
#include "tests/support/MixTest.h"

#include <map>

namespace nivaro {
namespace {

using Runner = ModeFinalShift127;
using Record = FINAL_SHIFT_DATA;

class LaneRunner : public MixTest {
protected:
    const Runner& open(int gameID = 10106) {
        bootOnce();
        const auto& game = openGame<Runner>(gameID);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
    /// One touch that moves `dx` points across, in steps, before it lifts.
    void sweep(float dx, int frames = 1) {
        const Vec2 from{320, 400};
        fingerDown(from);
        step();
        for (int i = 1; i <= frames; ++i) {
            fingerMove(from + Vec2{dx * static_cast<float>(i) / static_cast<float>(frames), 0});
            step();
        }
        fingerUp(from + Vec2{dx, 0});
        step();
    }
};

TEST_F(LaneRunner, TheCourseStartsOnABareFloorAndNoTwoSpecialStretchesFollowEachOther) {
    const auto& game = open();
    ASSERT_EQ(game.records().size(), 5u);
    const Record& first = game.records().front();
    EXPECT_EQ(first.startZ, 80);
    EXPECT_EQ(first.endZ, -400);
    EXPECT_EQ(first.index, 1);
    EXPECT_EQ(std::ranges::count_if(game.floors(), [](const Sprite3D* piece) { return piece->tag() == 1; }), 5)
        << "one whole piece for each lane";
    EXPECT_TRUE(std::ranges::none_of(game.obstacles(), [](const Sprite3D* item) { return item->positionZ() > -400; }));

    // The records that the bot's run goes through, by index.
    std::map<int, Record> seen;
    const auto note = [&] {
        for (const Record& record : game.records())
            seen[record.index] = record;
        return game.score >= 60;
    };
    playTill(game, note, 120);
    ASSERT_GT(seen.size(), 20u);
    for (auto at = std::next(seen.begin()); at != seen.end(); ++at) {
        const Record& before = std::prev(at)->second;
        const Record& record = at->second;
        SCOPED_TRACE(record.index);
        EXPECT_EQ(record.startZ, before.endZ);
        EXPECT_EQ(record.endZ, record.startZ - record.length);
        if (before.kind != Record::floor) {
            EXPECT_EQ(record.kind, Record::floor);
        }
        switch (record.kind) {
        case Record::floor:
            EXPECT_GE(record.length, 200);
            EXPECT_LE(record.length, 400);
            EXPECT_EQ(static_cast<int>(record.length) % 20, 0);
            break;
        case Record::broken:
            EXPECT_TRUE(record.length == 40 || record.length == 60 || record.length == 80) << record.length;
            break;
        case Record::rampGap:
            EXPECT_EQ(record.length, 50);
            break;
        case Record::boost:
            EXPECT_EQ(record.length, 600);
            break;
        }
    }
}

TEST_F(LaneRunner, OneSweepOfThirtyPointsChangesOneLaneAndTheEdgeLeadsRoundToTheOtherSide) {
    const auto& game = open();
    sweep(29, 3);
    step(10);
    EXPECT_EQ(game.ball().x(), 0) << "29 points is not a sweep";
    EXPECT_TRUE(game.isRunning()) << "but the touch starts the run";
    sweep(90, 6);
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), 10) << "one touch, one lane";
    sweep(30);
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), 20);
    sweep(30);
    step(2);
    EXPECT_TRUE(game.isSupported()) << "on its way round, the ball keeps to the edge of the outer floor";
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), -20);
    sweep(-30);
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), 20);
    EXPECT_TRUE(game.isRunning());
}

TEST_F(LaneRunner, ASweepDuringALaneChangeStartsFromTheLaneItGoesTo) {
    const auto& game = open();
    sweep(30);
    sweep(30);
    step(10);
    ASSERT_FLOAT_EQ(game.ball().x(), 20);
    // Sweeps two frames apart, within the 0.07 s of a change: in and out of the leftmost lane, then back round.
    for (const auto& [dx, lane] :
         {std::pair{-30.0f, 3}, std::pair{30.0f, 4}, std::pair{30.0f, 0}, std::pair{-30.0f, 4}}) {
        sweep(dx);
        EXPECT_EQ(game.lane(), lane);
    }
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), 20) << "it ends on a lane, never off the course";
    EXPECT_TRUE(game.isRunning());
}

TEST_F(LaneRunner, ATouchBeforeTheTrailIsMadeStartsTheRun) {
    bootOnce();
    const auto& game = openGame<Runner>(10106);
    tap({320, 400});
    step(30);
    EXPECT_TRUE(game.isRunning());
    EXPECT_LT(game.ball().positionZ(), 15);
}

TEST_F(LaneRunner, AContinueClearsTheObstaclesNearbyAndTheRunGoesOnAtTheNextTouch) {
    for (const int gameID : {10106, 300017}) {
        SCOPED_TRACE(gameID);
        const auto& game = open(gameID);
        tap({320, 400});
        // Runs straight on until something stops it.
        stepUntil([&] { return game.isOver(); }, 60);
        ASSERT_TRUE(continueIsOffered());
        EXPECT_EQ(game.score, static_cast<int>(-game.ball().positionZ() / 80));
        takeContinue();
        // While the ball is put back, touches are refused.
        step();
        tap({320, 400});
        EXPECT_TRUE(game.isOver());
        EXPECT_FALSE(game.isRunning());
        stepSeconds(0.6);
        ASSERT_FALSE(game.isOver());
        const float z = game.ball().positionZ();
        for (const Sprite3D* item : game.obstacles())
            EXPECT_GT(std::abs(item->positionZ() - z), 40);
        step(60);
        EXPECT_EQ(game.ball().positionZ(), z) << "nothing moves before the touch";
        tap({320, 400});
        step(20);
        EXPECT_TRUE(game.isRunning()) << "the paid continue goes on";
        EXPECT_LT(game.ball().positionZ(), z);
    }
}

} // namespace
} // namespace nivaro
