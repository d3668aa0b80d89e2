#include "game/modes/action/catch/Mode84.h"

#include "engine/core/Random.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

#include <cmath>

namespace nivaro {
namespace {

TEST(CatchPlanTest, ABallOnAFreeBoardKeepsItsDelayAndLandsNearSideFirst) {
    CatchPlan plan;
    float delay = 1;
    EXPECT_EQ(plan.plan(10, delay, 2, CatchPlan::fromLeft), (CatchPlan::Landings{12, 14.08f, 16.16f}));
    EXPECT_EQ(delay, 1);
    EXPECT_EQ(plan.landingsOf(0, 0, 2, CatchPlan::fromRight), (CatchPlan::Landings{5.16f, 3.08f, 1}));
    EXPECT_EQ(plan.pendingAt(2).count(14.08f), 1u);
    plan.erase(2, 14.08f);
    EXPECT_TRUE(plan.pendingAt(2).empty());
}

TEST(CatchPlanTest, ABallWaitsUntilNoneOfItsLandingsComesNearAPendingOneAtAnyPoint) {
    CatchPlan plan;
    float delay = 0;
    plan.plan(0, delay, 2, CatchPlan::fromLeft);
    // The same ball again would land on every pending landing: it waits in tenths of a second until clear.
    delay = 0;
    const CatchPlan::Landings later = plan.plan(0, delay, 2, CatchPlan::fromLeft);
    EXPECT_NEAR(delay, 0.5f, 1e-4f);
    EXPECT_NEAR(later[0], 1.5f, 1e-4f);

    // Many balls on a clock that runs on, under a tolerance that narrows: each new one clears all that are pending.
    for (int ball = 0; ball < 300; ++ball) {
        const float clock = 2 + 0.3f * static_cast<float>(ball);
        plan.tolerance = catchTolerance(ball / 8, plan.tolerance);
        std::array<std::set<float>, 3> before{plan.pendingAt(1), plan.pendingAt(2), plan.pendingAt(3)};
        float wait = static_cast<float>(randomInt(5, 24)) * 0.125f;
        const float asked = wait;
        const CatchPlan::Landings times = plan.plan(clock, wait, static_cast<float>(randomInt(6, 8)) / 3.5f,
                                                    randomInt(0, 1) == 1 ? CatchPlan::fromRight : CatchPlan::fromLeft);
        EXPECT_GE(wait, asked);
        for (const auto& table : before)
            for (const float pending : table)
                for (const float time : times)
                    ASSERT_GE(std::abs(pending - time), plan.tolerance - 1e-4f) << "ball " << ball;
    }
}

TEST(CatchPlanTest, TheToleranceNarrowsAboveEachStepAndStaysBelowTheFirst) {
    const struct {
        int progress;
        float current;
        float expected;
    } cases[] = {{0, 0.5f, 0.5f},  {5, 0.35f, 0.35f}, {6, 0.5f, 0.4f},   {10, 0.5f, 0.4f}, {11, 0.5f, 0.35f},
                 {16, 0.5f, 0.3f}, {21, 0.5f, 0.25f}, {30, 0.5f, 0.25f}, {31, 0.5f, 0.2f}};
    for (const auto& [progress, current, expected] : cases)
        EXPECT_EQ(catchTolerance(progress, current), expected) << progress;
}

class Mode84Test : public MixTest {
protected:
    Mode84& open(int subMode) {
        bootOnce();
        auto& game = openGame<Mode84>(20003, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
    /// The middle of a point's column, at that height of the window.
    static Vec2 column(int point, float heightShare) {
        return {windowSize().width * static_cast<float>(2 * point - 1) / 6, windowSize().height * heightShare};
    }
};

TEST_F(Mode84Test, TheFirstTouchStartsWithoutMovingTheBlockAndTheHalvesSteerTheirBoards) {
    Mode84& game = open(2);
    tap(column(3, 0.2f));
    EXPECT_EQ(game.board().blockPoint(), 1);
    EXPECT_TRUE(game.isUnderWay());
    tap(column(3, 0.2f));
    EXPECT_EQ(game.board().blockPoint(), 3);
    EXPECT_EQ(game.secondBoard()->blockPoint(), 1);
    // The middle line belongs to the upper board.
    tap(column(2, 0.5f));
    EXPECT_EQ(game.board().blockPoint(), 3);
    EXPECT_EQ(game.secondBoard()->blockPoint(), 2);
}

TEST_F(Mode84Test, ABallThatLandsBesideTheBlockIsSavedByABlockThatArrivesDuringItsSquash) {
    Mode84& game = open(1);
    tap(column(2, 0.3f));
    stepUntil([&] { return !game.board().balls().empty(); });
    const CatchBoard::NodeData& ball = game.board().balls().begin()->second;
    const int first = ball.side == CatchPlan::fromLeft ? 1 : 3;
    // The block waits under the middle, away from the first landing.
    tap(column(2, 0.3f));
    stepUntil([&] { return ball.squashing; });
    EXPECT_EQ(ball.point, first);
    EXPECT_TRUE(ball.pendingMiss);
    tap(column(first, 0.3f));
    stepUntil([&] { return !ball.squashing; });
    EXPECT_FALSE(game.isOver());
    EXPECT_EQ(game.score, 0);

    // The next landing, missed, loses the game; the result pays the least diamond.
    stepUntil([&] { return game.isOver(); }, 10);
    EXPECT_EQ(ball.point, 2);
    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.diamonds, 1);
    EXPECT_EQ(result.scoreBoardId, "com.quillmere.NV4_Mode84_1");
}

TEST_F(Mode84Test, TheUpperBoardsBallsMustFindTheBlockWaitingAndCatchesOnEitherBoardScore) {
    Mode84& game = open(3);
    playTill(game, [&] { return game.score >= 12; });
    EXPECT_FALSE(game.isOver());
    // Its balls start marked as missed, until the block has been seen under them.
    stepUntil([&] {
        return std::ranges::any_of(game.secondBoard()->balls(),
                                   [](const auto& ball) { return ball.second.point == ball.second.side; });
    });
    for (const auto& [node, ball] : game.secondBoard()->balls()) {
        if (ball.point == ball.side) {
            EXPECT_TRUE(ball.pendingMiss);
        }
    }
}

} // namespace
} // namespace nivaro
