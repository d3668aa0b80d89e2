/*
 * Checks the pay and the clock of a basket game as plain functions, then plays one game from its
 * first goal to its replay and leaves another by the back button. The fixture shows the scene
 * itself and hands out the game once it has settled. The long test depends on its order, since the
 * clock waits for the first goal and only later goals shorten it.
 */
#include "game/modes/action/physics/Mode149.h"

#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

// The streak is the number of swishes before this goal. An ordinary goal pays 1 whatever the
// streak, and a swish pays 2 at streak 0 and 4 from then on. The step goes on to 3 and stays
// there, so streaks 2, 3 and 4 give the same result.
TEST(AlternatingBasketsRules, ASwishStreakPaysTwoThenFourAndTheFourthPaysAsTheThird) {
    struct Case {
        bool swish;
        int streak;
        int points, step;
        std::string english;
    };
    const Case cases[] = {
        {false, 0, 1, 0, ""},         {false, 3, 1, 0, ""},         {true, 0, 2, 1, "GOOD!!"},
        {true, 1, 4, 2, "PERFECT!!"}, {true, 2, 4, 3, "AWESOME!!"}, {true, 3, 4, 3, "AWESOME!!"},
        {true, 4, 4, 3, "AWESOME!!"},
    };
    for (const Case& row : cases) {
        const GoalPay pay = Mode149::payFor(row.swish, row.streak);
        EXPECT_EQ(pay.points, row.points) << row.swish << " after " << row.streak;
        EXPECT_EQ(pay.step, row.step) << row.swish << " after " << row.streak;
        EXPECT_EQ(pay.english, row.english) << row.swish << " after " << row.streak;
    }
}

TEST(AlternatingBasketsRules, EachGoalAfterTheFirstShortensTheClockToItsFloor) {
    // Each goal takes 0.2 s off. From 8 to 3 that is exactly 25 goals. From 8 to 2.5 it is 27.5,
    // so goal 27 leaves 2.6 and goal 28 is cut short at the floor.
    for (const auto& [isPhone, floor, goals] : {std::tuple{false, 3.0f, 25}, {true, 2.5f, 28}}) {
        float limit = 8;
        for (int goal = 1; goal <= goals; ++goal) {
            limit = Mode149::nextTimeLimit(limit, isPhone);
            if (goal == 1) {
                EXPECT_NEAR(limit, 7.8f, 1e-4f);
            }
            if (goal < goals) {
                EXPECT_GT(limit, floor + 1e-3f) << goal;
            }
        }
        EXPECT_NEAR(limit, floor, 1e-3f);
        EXPECT_EQ(Mode149::nextTimeLimit(floor, isPhone), floor);
    }
}

class AlternatingBasketsTest : public MixTest {
protected:
    Mode149& open() {
        bootOnce();
        showScene(Mode149::scene(0, 1));
        stepUntil([] { return isSettled() && find<Mode149>() != nullptr; });
        return get<Mode149>();
    }
};

TEST_F(AlternatingBasketsTest, TheClockRunsFromTheFirstGoalAndTheGameEndsOnTheFloorWhenItIsOut) {
    auto& game = open();
    // Twenty seconds is well over the limit of 8, so a clock that ran before the first goal would
    // have ended the game here.
    stepSeconds(20);
    EXPECT_FALSE(game.isOverNow()) << "before the first goal the brain may lie on the floor";
    EXPECT_EQ(game.timeLeft(), 8);

    const bool startedRight = game.basket()->x() > 320;
    playTill(game, [&] { return game.score > 0; });
    EXPECT_EQ(game.timeLimit(), 8) << "the first goal keeps the limit of the start";
    EXPECT_TRUE(heard("KONGXIN1.mp3") || heard("SCORE.mp3"));
    stepSeconds(1);
    ASSERT_NE(game.basket(), nullptr);
    EXPECT_NE(game.basket()->x() > 320, startedRight) << "the next basket is on the other side";
    EXPECT_LT(game.timeLeft(), 8);

    const int first = game.score;
    playTill(game, [&] { return game.score > first; });
    EXPECT_NEAR(game.timeLimit(), 7.8f, 1e-4f);
    EXPECT_NEAR(game.timeLeft(), 7.8f, 0.05f);

    // Nobody plays from here on, so the 7.8 s run out.
    stepUntil([&] { return game.isOverNow(); }, 10);
    EXPECT_EQ(game.timeLeft(), 0);
    EXPECT_LT(game.brain().y(), 260) << "it ends on the floor";
    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.diamonds, result.score / 15);

    static_cast<ModeBase&>(game).onAgainGame();
    stepSeconds(1);
    ASSERT_NE(find<Mode149>(), nullptr);
    EXPECT_NE(find<Mode149>(), &game) << "the replay is a new game of its own";
}

TEST_F(AlternatingBasketsTest, TheBackButtonAsksAndLeavesForTheHalloweenMenu) {
    open();
    tapPicture("image/ConnectGame/fanhui.png");
    EXPECT_NE(findText("Back to Main Page?"), nullptr);
    tapText("YES");
    stepUntil([this] { return screen() == Screen::halloweenMenu && isSettled(); });
}

} // namespace
} // namespace nivaro
