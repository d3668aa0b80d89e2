#include "game/modes/action/physics/Mode151.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/MixTest.h"

#include <vector>

namespace nivaro {
namespace {

using Bonus = Mode151::Bonus;

TEST(StackJumpRules, PerfectLandingsPayARisingBonusThatAnyOtherLandingEnds) {
    // From a new game: the first landing pays 1 however it lands, then each bonus level lasts as many landings.
    const bool perfect[] = {true, true, true, true, true, true, true, true, false, true, true};
    const int totals[] = {1, 2, 4, 6, 9, 12, 15, 19, 20, 21, 23};
    Bonus bonus;
    int score = 0;
    for (std::size_t k = 0; k < std::size(perfect); ++k) {
        const Mode151::Landing landing = Mode151::land(bonus, score, perfect[k]);
        EXPECT_EQ(landing.celebrates, perfect[k] && k > 0) << k;
        score += landing.points;
        bonus = landing.bonus;
        EXPECT_EQ(score, totals[k]) << k;
    }
    // A score above 0 from an earlier game part, as after a continue, starts the bonus at once.
    EXPECT_EQ(Mode151::land({}, 7, true).points, 1);
    EXPECT_EQ(Mode151::land({.count = 1, .level = 3}, 7, false).bonus.level, 0);
}

TEST(StackJumpRules, TheTempoDrawnEverySixBlocksStartsAgainFromTwoSeconds) {
    struct Case {
        Mode151::Tempo before;
        int drawn;
        float cycle;
        int count;
        int mode;
    };
    const Case cases[] = {
        {{.cycle = 2, .count = 0, .mode = 1}, 0, 1.99f, 1, 1},    // steady
        {{.cycle = 1.8f, .count = 2, .mode = 2}, 0, 1.82f, 3, 2}, // easing
        {{.cycle = 1.99f, .count = 2, .mode = 2}, 0, 2, 3, 2},    // never above 2
        {{.cycle = 1.8f, .count = 2, .mode = 3}, 0, 1.69f, 3, 3}, // hurrying
        {{.cycle = 1.55f, .count = 1, .mode = 3}, 0, 1.5f, 2, 3}, // never below 1.5
        {{.cycle = 1.5f, .count = 5, .mode = 3}, 1, 2, 0, 1},     // a new steady tempo
        {{.cycle = 1.5f, .count = 5, .mode = 1}, 2, 2, 0, 2},     // a new easing one
        {{.cycle = 1.5f, .count = 5, .mode = 1}, 3, 1.9f, 0, 3},  // a new hurrying one
    };
    for (const Case& row : cases) {
        int draws = 0;
        const Mode151::Tempo after = Mode151::nextTempo(row.before, [&] {
            ++draws;
            return row.drawn;
        });
        EXPECT_NEAR(after.cycle, row.cycle, 1e-5f) << row.before.cycle << " " << row.before.mode;
        EXPECT_EQ(after.count, row.count);
        EXPECT_EQ(after.mode, row.mode);
        EXPECT_EQ(draws, row.drawn != 0 ? 1 : 0);
    }
}

class StackJump : public MixTest {};

TEST_F(StackJump, ARunOfPerfectLandingsScoresOneTwoFourSixNineAContinueRemovesTheKillingBlockAndAHopPaysNothing) {
    const auto& game = openGame<Mode151>(10114);
    stepUntil([&] { return game.isTouchEnabled(); });
    // The first touch only sends the first block.
    tap({320, 300});
    stepSeconds(0.2);
    EXPECT_EQ(game.jumpState(), Mode151::Jump::standing);
    ASSERT_EQ(game.floors().size(), 2u);

    std::vector<int> scores;
    playTill(game, [&] {
        if (scores.empty() || scores.back() != game.score)
            scores.push_back(game.score);
        return scores.size() == 6;
    });
    EXPECT_EQ(scores, (std::vector<int>{0, 1, 2, 4, 6, 9}));

    // Standing still, the next block knocks the ball off.
    std::vector<const Node151*> before;
    ASSERT_TRUE(continueIsOffered());
    for (const Node151* floor : game.floors())
        before.push_back(floor);
    takeContinue();
    const std::vector<Node151*>& after = game.floors();
    ASSERT_LT(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k], before[k]);
        EXPECT_EQ(after[k]->tag(), 0) << "a block nobody landed on is left";
    }
    const Node151& top = *after.back();
    EXPECT_FLOAT_EQ(game.ballNode()->y(), top.y() + top.size.height + game.ballNode()->height() / 2);

    // Half a second later play goes on by itself with a new block, and the ball stands.
    const std::size_t kept = after.size();
    stepUntil([&] { return !game.resumePending; }, 1);
    EXPECT_EQ(game.jumpState(), Mode151::Jump::standing);
    EXPECT_EQ(game.floors().size(), kept + 1);
    // While that block is on its way, a hop lands back on the block already landed on and pays nothing; a tap in
    // its fall jumps again at once on landing, and lower.
    const int score = game.score;
    const float from = game.ballNode()->y();
    tap({320, 300});
    stepUntil([&] { return game.jumpState() == Mode151::Jump::falling; });
    tap({320, 300});
    stepUntil([&] { return game.jumpState() != Mode151::Jump::falling; }, 2);
    ASSERT_EQ(game.jumpState(), Mode151::Jump::rising);
    EXPECT_FLOAT_EQ(game.ballNode()->y(), from);
    float highest = from;
    stepUntil([&] {
        highest = std::max(highest, game.ballNode()->y());
        return game.jumpState() == Mode151::Jump::standing || game.isOverNow();
    });
    EXPECT_NEAR(highest - from, 100, 10) << "the queued jump leaves at 800 points a second, not 1000";
    EXPECT_FLOAT_EQ(game.ballNode()->y(), from);
    EXPECT_EQ(game.score, score);
}

TEST_F(StackJump, FloorsThatTheStackPushesOutOfTheWindowGoWithTheirBodies) {
    const auto& game = openGame<Mode151>(10114);
    stepUntil([&] { return game.isTouchEnabled(); });
    std::size_t most = 0;
    playTill(
        game,
        [&] {
            most = std::max(most, game.floors().size());
            return game.score >= 300;
        },
        300);
    // The window holds sixteen floors, and a few more are on their way in.
    EXPECT_LE(most, 22u);
    EXPECT_LE(game.world()->bodies().size(), most + 2);
    const Node151& lowest = *game.floors().front();
    EXPECT_GT(lowest.parent()->toWorld(lowest.position()).y, -150) << "only the floor just below the window stays";
}

} // namespace
} // namespace nivaro
