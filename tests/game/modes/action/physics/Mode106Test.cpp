/*
 * Checks the throwing, clock and scoring rules of Mode106 as plain functions, then plays the game
 * with the bot. The throwIn helper waits for the score to rise, so a test that calls it goes on
 * from a basket and not merely from a throw. The timed tests rely on the clock standing still
 * until the first throw, and their waiting limits of 25 seconds outlast its 20.
 */
#include "game/modes/action/physics/Mode106.h"

#include "game/modes/action/boards/BackButton.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(Mode106Test, AThrowLeansHalfAsFarAsTheSwipeAndNeverAgainstIt) {
    constexpr Vec2 from{320, 200};
    struct Case {
        Vec2 to;
        std::optional<float> degrees;
    };
    // The lean is half the swipe's angle from upright: 100 across and 100 up is 45 degrees, giving
    // 22.5, and 180 across and 60 up is 71.57, giving 35.78. A swipe of 20 straight up is too
    // short, 20.5 is enough, and one going down gives no throw.
    for (const Case& c :
         {Case{{320, 300}, 0.0f}, Case{{420, 300}, 22.5f}, Case{{220, 300}, -22.5f}, Case{{320 + 173.2f, 300}, 30.0f},
          Case{{500, 260}, 35.78f}, Case{{320, 220}, {}}, Case{{320, 220.5f}, 0.0f}, Case{{400, 100}, {}}}) {
        const std::optional<Vec2> direction = Mode106::throwDirection(from, c.to);
        ASSERT_EQ(direction.has_value(), c.degrees.has_value()) << c.to.x << ", " << c.to.y;
        if (!direction)
            continue;
        // Passing x before y measures the angle from upright, positive to the right.
        EXPECT_NEAR(std::atan2(direction->x, direction->y) * 180 / std::numbers::pi_v<float>, *c.degrees, 0.1f)
            << c.to.x << ", " << c.to.y;
        EXPECT_NEAR(direction->length(), 1, 1e-5f);
    }
    EXPECT_EQ(Mode106::clockText(20), "20:00\"");
    // Hundredths are cut off, not rounded: 15.256 shows as 25, not 26.
    EXPECT_EQ(Mode106::clockText(15.256f), "15:25\"");
    EXPECT_EQ(Mode106::clockText(0), "0:00\"");
}

TEST(Mode106Test, ABallScoresOnceInAHoopAndCleanlyForTwo) {
    EXPECT_TRUE(Mode106::scoresIn(1));
    // The ball collects the sensors it has met as bits, and once sensorCategory is among them it
    // can no longer score.
    EXPECT_FALSE(Mode106::scoresIn(1 | Mode106::sensorCategory));
    EXPECT_EQ(Mode106::basketPoints(false), 2);
    EXPECT_EQ(Mode106::basketPoints(true), 1);
}

class Basketball : public MixTest {
protected:
    const Mode106& open(int subMode) {
        const auto& game = openGame<Mode106>(10092, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
    /// Throws as the bot would, and waits until that ball has come down.
    void throwIn(const Mode106& game) {
        // Taken before the bot plays, since a basket adds one or two points and the wait must
        // accept either.
        const int before = game.score;
        playTill(
            game, [&] { return game.lastThrown() && game.score > before; }, 10);
    }
};

TEST_F(Basketball, ACleanBasketScoresTwoWithThePerfectLabelAndTheHoopStandsStillUpToTen) {
    const Mode106& game = open(1);
    throwIn(game);
    EXPECT_EQ(game.score, 2);
    EXPECT_GT(findText("PERFECT!!")->opacity(), 0);
    EXPECT_EQ(game.lastThrown()->scoredSensors, 1 | Mode106::sensorCategory);
    stepSeconds(1);
    EXPECT_EQ(game.score, 2) << "the ball that has scored falls on through the sensor without scoring again";

    // The hoop is checked before each throw while the score is below 10, so the throw that reaches
    // 10 is the last made at a standing hoop.
    while (game.score < 10) {
        EXPECT_EQ(game.hoop().moveMode, Mode106::BallFrameNode::stand);
        EXPECT_FLOAT_EQ(game.hoop().x(), windowSize().width / 2);
        throwIn(game);
    }
    stepSeconds(0.5);
    EXPECT_EQ(game.hoop().moveMode, Mode106::BallFrameNode::slide);
    EXPECT_NE(game.hoop().x(), windowSize().width / 2);
}

TEST_F(Basketball, TheClockRunsFromTheFirstThrowAndStandsWhileTheBackQuestionIsOpen) {
    const Mode106& game = open(2);
    stepSeconds(2);
    EXPECT_FLOAT_EQ(game.clockSeconds(), 20);
    throwIn(game);
    const float running = game.clockSeconds();
    EXPECT_LT(running, 20);
    EXPECT_TRUE(findText(Mode106::clockText(running)));

    tap(get<BackButton>());
    step();
    const float asked = game.clockSeconds();
    stepSeconds(1);
    EXPECT_FLOAT_EQ(game.clockSeconds(), asked);
    tapText("NO");
    stepSeconds(1);
    EXPECT_LT(game.clockSeconds(), asked - 0.9f);

    // Misses cost nothing; the clock ends the game with the banner and no continue.
    EXPECT_FALSE(continueIsOffered(25));
    EXPECT_TRUE(findText("TIME OUT!"));
    EXPECT_GE(awaitResult().score, 2);
}

TEST_F(Basketball, TimeOutShowsHalfASecondAfterTheLossAndTheResultASecondAfterThat) {
    const Mode106& game = open(2);
    throwIn(game);
    stepUntil([&] { return game.isOverNow(); }, 25);
    // The frames that stepUntil counts become seconds at 60 a second.
    const double toBanner = stepUntil([] { return findText("TIME OUT!") != nullptr; }, 2) / 60.0;
    EXPECT_NEAR(toBanner, 0.5, 0.05);
    const double toResult = stepUntil([] { return find<GameOverSence>() != nullptr; }, 3) / 60.0;
    EXPECT_NEAR(toResult, 1, 0.05);
}

} // namespace
} // namespace nivaro
