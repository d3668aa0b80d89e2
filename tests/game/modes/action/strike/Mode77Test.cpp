/*
 * Checks the strike rules on plain values, then plays them with real touches. Monsters walk in
 * from four sides in numbered steps, where step 0 is three cells out, step 2 is next to the ball
 * and step 3 is on it. A swipe picks a direction, and the rules turn that direction and the list
 * of walkers into the index of the one that is struck. The played tests use the same rule
 * functions to find a monster within reach, so a change to the rules moves both the game and its
 * tests.
 */
#include "game/modes/action/strike/Mode77.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Rules = StrikeRules;

// The longer axis gives the direction, and its length must be more than 30. So (30, -31) is down,
// because 31 beats 30 on both counts, while (30, 30) is still too short. Positive y is up.
TEST(StrikeRules, ASwipeMustPassThirtyPointsAndSidewaysWinsATie) {
    struct Case {
        Vec2 moved;
        int direction;
    };
    const Case cases[] = {
        {{30, 0}, Rules::none},   {{31, 0}, Rules::right}, {{-31, 5}, Rules::left},  {{0, 31}, Rules::up},
        {{0, -31}, Rules::down},  {{30, 30}, Rules::none}, {{40, 40}, Rules::right}, {{-40, -40}, Rules::left},
        {{30, -31}, Rules::down}, {{0, 0}, Rules::none},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Rules::swipeDirection(row.moved), row.direction) << row.moved.x << ", " << row.moved.y;
}

TEST(StrikeRules, OnlyTheMonsterNextToTheBallOnTheSwipedSideIsStruck) {
    const std::vector<Rules::Walker> walkers{
        {.direction = Rules::right, .step = 1}, {.direction = Rules::up, .step = 2},
        {.direction = Rules::right, .step = 2}, {.direction = Rules::right, .step = 2},
        {.direction = Rules::left, .step = 3},  {.direction = Rules::down, .step = 0},
    };
    // Walkers 2 and 3 both stand at step 2 on the right; the lower index wins, and that is the one
    // that came first.
    EXPECT_EQ(Rules::struck(walkers, Rules::right), 2) << "the older of two";
    EXPECT_EQ(Rules::struck(walkers, Rules::up), 1);
    EXPECT_EQ(Rules::struck(walkers, Rules::left), -1) << "one on the ball is past striking";
    EXPECT_EQ(Rules::struck(walkers, Rules::down), -1) << "three cells out";
    EXPECT_EQ(Rules::struck(walkers, Rules::none), -1);
    EXPECT_TRUE(Rules::reachesBall(walkers[4]));
    EXPECT_FALSE(Rules::reachesBall(walkers[2]));

    const Vec2 centre{320, 568};
    // The distance from the centre is 3 less the step, in cells: step 0 upwards is 568 + 3 x 100 =
    // 868, and step 3 is the centre itself.
    EXPECT_EQ(Rules::cellAt(Rules::up, 0, centre, 100), (Vec2{320, 868}));
    EXPECT_EQ(Rules::cellAt(Rules::left, 2, centre, 100), (Vec2{220, 568}));
    EXPECT_EQ(Rules::cellAt(Rules::down, 3, centre, 100), centre);
}

TEST(StrikeRules, DiamondsAreTheScoreOverTwoPointSevenFromOneToAHundred) {
    // The quotient is rounded down and then held between 1 and 100: 26 / 2.7 = 9.6 gives 9, 2 /
    // 2.7 gives 0 and so 1, and 999 stops at 100.
    for (const auto& [score, diamonds] :
         {std::pair{0, 1}, {2, 1}, {26, 9}, {27, 10}, {100, 37}, {270, 100}, {999, 100}})
        EXPECT_EQ(Rules::diamonds(score), diamonds) << score;
}

class Strike : public MixTest {
protected:
    const Mode77& open() {
        const auto& game = openGame<Mode77>(10073);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    /// Waits for a monster in the cell next to the ball, and answers its side.
    int awaitStrikable(const Mode77& game) {
        // Written at each poll, so after the wait it holds the side seen in the frame that ended
        // it, or none if nothing came within reach. When several sides are ready, up is taken
        // first, then down, left and right.
        int side = Rules::none;
        stepUntil([&] {
            const int found = Rules::struck(game.walkers(), Rules::up) >= 0      ? Rules::up
                              : Rules::struck(game.walkers(), Rules::down) >= 0  ? Rules::down
                              : Rules::struck(game.walkers(), Rules::left) >= 0  ? Rules::left
                              : Rules::struck(game.walkers(), Rules::right) >= 0 ? Rules::right
                                                                                 : Rules::none;
            side = found;
            return found != Rules::none;
        });
        return side;
    }
};

TEST_F(Strike, PlayStartsWithoutATouchAndEachTouchStrikesOnceAndScoresAsTheMonsterLeaves) {
    const auto& game = open();
    stepSeconds(0.7);
    EXPECT_FALSE(game.walkers().empty()) << "a monster comes without a touch";
    const int side = awaitStrikable(game);
    const Vec2 from{100, 100};
    fingerDown(from);
    step();
    fingerMove(from + Rules::unit(side) * 30);
    step();
    // The index is valid because a monster stays next to the ball for about half a second, far
    // longer than the two frames spent since it was found.
    EXPECT_FALSE(game.walkers()[static_cast<std::size_t>(Rules::struck(game.walkers(), side))].flying)
        << "30 points is no swipe";
    // The distance counts from where the finger went down, not from its last move; otherwise this
    // one point more would not make a swipe.
    fingerMove(from + Rules::unit(side) * 31);
    step();
    const std::size_t struck = game.walkers().size();
    EXPECT_TRUE(std::ranges::any_of(game.walkers(), &Rules::Walker::flying));
    stepSeconds(0.3);
    EXPECT_EQ(game.score, 0) << "the score rises when the monster has flown off";
    stepSeconds(0.1);
    EXPECT_EQ(game.score, 1);
    // One more is allowed for, as a new monster may have come while the struck one flew off.
    EXPECT_LT(game.walkers().size(), struck + 1);

    // The same touch moves on to the other side: nothing until it is lifted.
    const int next = awaitStrikable(game);
    fingerMove(from + Rules::unit(next) * 120);
    step();
    EXPECT_FALSE(std::ranges::any_of(game.walkers(), &Rules::Walker::flying));
    fingerUp(from + Rules::unit(next) * 120);
    step();
}

TEST_F(Strike, AMonsterLeftAloneStepsEveryFiftyThreeHundredthsAndReachesTheBall) {
    const auto& game = open();
    stepUntil([&] { return !game.walkers().empty(); });
    // Each step is half a second's wait and the two moves into the next cell, 0.53 s; the last move ends the run.
    std::vector<int> frames;
    // Nothing is struck here, so the front walker stays the same monster through the whole walk.
    // The waits return the frames they took: 0.53 s is 31.8 frames, and the last 0.03 s is 1.8.
    for (int step = 1; step <= 3; ++step)
        frames.push_back(stepUntil([&] { return game.walkers().front().step == step; }));
    frames.push_back(stepUntil([&] { return !game.isUnderWay(); }));
    EXPECT_NEAR(frames[0], 0.53 * 60, 2) << "from the monster's coming";
    EXPECT_NEAR(frames[1], 0.53 * 60, 1);
    EXPECT_NEAR(frames[2], 0.53 * 60, 1);
    EXPECT_NEAR(frames[3], 0.03 * 60, 1);
}

TEST_F(Strike, AContinueClearsTheBoardAndTheMonstersComeBackByThemselves) {
    const auto& game = open();
    playTill(game, [&] { return game.score >= 6; });
    stepUntil([&] { return game.reliveOffered; });
    EXPECT_FALSE(game.walkers().empty()) << "the monsters stand still under the continue screen";
    takeContinue();
    stepSeconds(0.2);
    EXPECT_TRUE(game.walkers().empty());
    EXPECT_FALSE(game.resumePending) << "no touch is needed";
    // The board is empty 0.7 s after the continue and must be filled by 1.1 s. With the 0.6 s
    // wait, that puts the ball's return between 0.1 and 0.5 s.
    stepSeconds(0.5);
    EXPECT_TRUE(game.walkers().empty()) << "the next comes 0.6 s after the ball is back";
    stepSeconds(0.4);
    EXPECT_FALSE(game.walkers().empty());
}

} // namespace
} // namespace nivaro
