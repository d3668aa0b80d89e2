/*
 * Checks a timing game in which a cube runs through a cycle of twelve steps and a tap counts while
 * it stands on the centre. The first two tests feed tables to the plain rules for the cube's path
 * and for turning a score into diamonds. The board tests share a fixture that waits for a scoring
 * moment before it taps. The level lives under one settings key, which the tests write before they
 * open the board.
 */
#include "game/modes/action/timing/Mode80.h"

#include "engine/io/Settings.h"
#include "game/modes/framework/DiamondCreate.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

TEST(CentreCrossTest, TheCubeRunsToAndFroAndOnlyTheMiddleOfEachPassScores) {
    struct Case {
        int step;
        int offset;
        int next;
        int previous;
        bool scores;
    };
    // Steps 0 to 6 carry the offset from -3 to 3 and steps 7 to 11 bring it back to -2, so the
    // centre comes up at 3 and again at 9. Step 11 wraps to 0, and -1 stands for no cube.
    const Case cases[] = {
        {-1, 0, 0, 0, false}, {0, -3, 1, 11, false}, {2, -1, 3, 1, false}, {3, 0, 4, 2, true},
        {6, 3, 7, 5, false},  {7, 2, 8, 6, false},   {9, 0, 10, 8, true},  {11, -2, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(CentreCross::isCentre(c.step), c.scores);
        // The zeros in the row for -1 are fillers, since no cube has no place and no neighbours.
        if (c.step < 0)
            continue;
        EXPECT_EQ(CentreCross::offset(c.step), c.offset);
        EXPECT_EQ(CentreCross::next(c.step), c.next);
        EXPECT_EQ(CentreCross::previous(c.step), c.previous);
    }
}

TEST(ScoreShareTest, TheShareIsRoundedDownBetweenItsBounds) {
    struct Case {
        int score;
        double rate;
        int cap;
        int least;
        int diamonds;
    };
    // 62 x 1.6 is 99.2 and gives 99, while 63 x 1.6 is 100.8 and meets the cap of 100. The lower
    // bound also catches a negative score, so -5 gives 1.
    const Case cases[] = {
        {0, 1.6, 100, 1, 1},     {62, 1.6, 100, 1, 99},    {63, 1.6, 100, 1, 100},
        {500, 1.6, 100, 1, 100}, {3, 0.3, 300, 0, 0},      {10, 0.3, 300, 0, 3},
        {999, 0.3, 300, 0, 299}, {1000, 0.3, 300, 0, 300}, {-5, 0.3, 300, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scoreShare(c.score, c.rate, c.cap, c.least), c.diamonds) << c.score << " x " << c.rate;
}

class CentreTap : public TileBot {
protected:
    /// Taps the next time the cube stands on the centre.
    void hitCentre(const Mode80& game) {
        stepUntil([&] { return CentreCross::isCentre(game.cubeIndex()) && game.takesTaps(); });
        tap({320, 300});
    }
};

TEST_F(CentreTap, EachLevelNeedsOneHitMoreAndTheLevelReachedIsKept) {
    settings().setInt("mode80_max_number_2", 2);
    auto& game = openBoard<Mode80>(10075);
    EXPECT_EQ(game.hitsLeft(), 2);
    EXPECT_FLOAT_EQ(game.stepTime(), 0.1f);
    hitCentre(game);
    EXPECT_EQ(game.hitsLeft(), 1);
    EXPECT_EQ(game.score, 1);
    hitCentre(game);
    EXPECT_EQ(game.score, 2);
    EXPECT_EQ(settings().getInt("mode80_max_number_2"), 3);
    // The new level is stored before its three hits are set up, so the counter and the sound are
    // waited for.
    stepUntil([&] { return game.hitsLeft() == 3 && heard("perfectScore.mp3"); });
    EXPECT_TRUE(findText("LEVEL:3"));

    // A tap while no cube runs is a miss, and the level stays where it got to.
    hitCentre(game);
    stepUntil([&] { return game.cubeIndex() == -1; });
    tap({320, 300});
    EXPECT_FALSE(game.isUnderWay());
    EXPECT_EQ(settings().getInt("mode80_max_number_2"), 3);
}

TEST_F(CentreTap, TheRandomPaceIsDrawnAgainAfterEveryHit) {
    auto& game = openBoard<Mode80>(10075, 2);
    std::set<float> paces;
    for (int hits = 0; hits < 8; ++hits) {
        // Read before the hit, because the hit draws a new pace. More than two different values
        // among eight rule out a fixed pace and a mere swap between two.
        const float pace = game.stepTime();
        EXPECT_TRUE(pace >= 0.08f && pace <= 0.25f) << pace;
        paces.insert(pace);
        hitCentre(game);
    }
    EXPECT_GT(paces.size(), 2u);
    EXPECT_EQ(game.score, 8);
}

TEST_F(CentreTap, TheResetQuestionHoldsTheCubeAndItsYesGoesBackToTheFirstLevel) {
    settings().setInt("mode80_max_number_2", 4);
    auto& game = openBoard<Mode80>(10075);
    hitCentre(game);
    step(20);
    const int index = game.cubeIndex();
    tap({600, 1100});
    step(60);
    // The open question must keep the cube on its step, and CANCEL lets it run on at level 4.
    EXPECT_EQ(game.cubeIndex(), index);
    tapText("CANCEL");
    stepUntil([&] { return game.cubeIndex() != index; });
    EXPECT_EQ(game.level(), 4);

    tap({600, 1100});
    tapText("RESET");
    step(2);
    // One hit of level 4 had been made. The reset drops that progress, so level 1 asks for its
    // full single hit.
    EXPECT_EQ(game.level(), 1);
    EXPECT_EQ(game.hitsLeft(), 1);
    EXPECT_EQ(game.score, 1) << "the score of the game stays";
    EXPECT_EQ(settings().getInt("mode80_max_number_2"), 1);
}

} // namespace
} // namespace nivaro
