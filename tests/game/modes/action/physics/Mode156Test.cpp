/*
 * Checks a game in which a ball bounces down a staircase, collecting score bricks and avoiding
 * death bricks. The rules fix what a step carries, where its tread holds the ball and what a run
 * of bricks pays. The played test collects a brick, misses the step in the same bounce, continues,
 * and then builds a full run of five.
 */
#include "game/modes/action/physics/Mode156.h"
#include "engine/physics/PhysicsBody.h"
#include "tests/support/MixTest.h"

#include <algorithm>

namespace nivaro {
namespace {

TEST(ColourStairsRules, StepsCarryOneScoreBrickAmongTheirDeathBricksAndTheTreadHoldsTheBall) {
    using enum Node156::Brick;
    // Only counts of 2 to 4 give bricks, one for score and the rest deadly: 4 makes one and three.
    // Other counts leave the step bare.
    for (const int count : {0, 1, 2, 3, 4, 5}) {
        const auto kinds = Node156::brickKinds(count);
        const auto scores = std::ranges::count(kinds, score);
        const auto deaths = std::ranges::count(kinds, death);
        const bool bricked = count >= 2 && count <= 4;
        EXPECT_EQ(scores, bricked ? 1 : 0) << count;
        EXPECT_EQ(deaths, bricked ? count - 1 : 0) << count;
    }
    // Both edges of the tread, 20 and 470, still hold the ball.
    const std::pair<float, bool> landings[] = {{19.9f, false}, {20, true}, {245, true}, {470, true}, {470.1f, false}};
    for (const auto& [x, holds] : landings)
        EXPECT_EQ(Node156::holdsLanding(x), holds) << x;

    const std::pair<int, Mode156::BrickRange> ranges[] = {{1, {0, 0}},  {2, {2, 2}},  {9, {2, 2}},  {10, {2, 3}},
                                                          {29, {2, 3}}, {30, {2, 4}}, {49, {2, 4}}, {50, {3, 4}}};
    for (const auto& [n, range] : ranges) {
        EXPECT_EQ(Mode156::bricksOfStep(n).least, range.least) << n;
        EXPECT_EQ(Mode156::bricksOfStep(n).most, range.most) << n;
    }
    // A run of bricks in consecutive bounces pays 1, 2, 3, 4, then 5 for each further one.
    const std::pair<int, int> combos[] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {5, 5}};
    for (const auto& [run, paid] : combos)
        EXPECT_EQ(Mode156::brickCombo(run), paid) << run;
}

class ColourStairs : public MixTest {};

TEST_F(ColourStairs, ABrickCollectedInTheBounceThatMissesLeavesTheListAndTheContinueGoesOn) {
    const auto& stairs = openGame<Mode156>(300030);
    stepUntil([&] { return stairs.isTouchEnabled(); });
    playTill(stairs, [&] { return stairs.comboRun() > 0; });
    ASSERT_GT(stairs.comboRun(), 0);
    const Node156& front = *stairs.steps().front();
    // A step has a single score brick, so once it is collected only DEATH bricks may remain
    // listed, all still attached to the step.
    for (const Node* brick : front.bricks) {
        EXPECT_EQ(brick->parent(), &front) << "a collected brick stays listed";
        EXPECT_EQ(physicsBody(*brick)->name(), "DEATH");
    }
    // Misses the step in the same bounce.
    fingerDown({320, 200}, 9);
    fingerMove({2, 200}, 9);
    fingerUp({2, 200}, 9);
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    // The first two steps are cleared by the continue, so the ball comes back to a stretch without
    // bricks.
    EXPECT_TRUE(stairs.steps()[0]->bricks.empty());
    EXPECT_TRUE(stairs.steps()[1]->bricks.empty());
    EXPECT_EQ(findName("FINGERMOVE")->opacity(), 255) << "the sliding hand comes back for the resume";
    // Five bricks in a row: 1 + 2 + 3 + 4 + 5 and a landing for each of the last four bounces at least.
    const int before = stairs.score;
    const int colour = stairs.colour();
    playTill(stairs, [&] { return stairs.comboRun() == 5; });
    ASSERT_EQ(stairs.comboRun(), 5);
    for (const char* part : {"FINGERMOVE", "FINGERBASE"})
        EXPECT_EQ(findName(part)->opacity(), 0) << part << " stays after the resume";
    // The bricks pay 1 + 2 + 3 + 4 + 5 = 15 and the landings at least 4 more.
    EXPECT_GE(stairs.score, before + 15 + 4);
    // The colour wraps after the sixth: 5 is followed by 0.
    EXPECT_EQ(stairs.colour(), (colour + 1) % 6) << "a full run moves the staircase to the next colour";
}

} // namespace
} // namespace nivaro
