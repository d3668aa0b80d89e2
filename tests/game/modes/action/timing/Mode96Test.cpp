#include "game/modes/action/timing/Mode96.h"

#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(Mode96Test, AHitCloseToTheMiddleIsPerfectAndTheFirstSwingIsSlow) {
    for (const auto& [offset, points] :
         {std::pair{0.0f, 2}, {19.9f, 2}, {-19.9f, 2}, {20.0f, 1}, {-20.0f, 1}, {90.0f, 1}})
        EXPECT_EQ(Mode96::hitPoints(offset), points) << offset;
    EXPECT_FLOAT_EQ(Mode96::legSeconds(0, 8), 1.2f);
    EXPECT_FLOAT_EQ(Mode96::legSeconds(1, 8), 0.8f);
    EXPECT_FLOAT_EQ(Mode96::legSeconds(7, 12), 1.2f);
    EXPECT_FLOAT_EQ(Mode96::flightTarget(319, 640), 580);
    EXPECT_FLOAT_EQ(Mode96::flightTarget(320, 640), 60);
}

class Snipe : public MixTest {
protected:
    const Mode96& open() {
        const auto& game = openGame<Mode96>(10089);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    /// Shoots once the bot's aim says so, or at the side for a miss, and waits for the end of the flight.
    void shoot(const Mode96& game, bool hits) {
        stepUntil([&] {
            return game.isReady() && game.isSwinging() &&
                   (hits ? std::abs(game.aimOffset()) < 20 : std::abs(game.aimOffset()) > 200);
        });
        tap({320, 300});
    }

    static int stars() {
        return static_cast<int>(std::ranges::count_if(findAll<Sprite>(), [](const Sprite* sprite) {
            return sprite->shownPicture() == "image/universal/box03.png";
        }));
    }
};

TEST_F(Snipe, TheFirstTapStartsAndShootsAndAPerfectHitScoresTwoWithTheLabel) {
    const Mode96& game = open();
    const float start = game.ballSprite().y();
    shoot(game, true);
    EXPECT_TRUE(game.isUnderWay());
    EXPECT_FALSE(game.isReady());
    step(3);
    EXPECT_GT(game.ballSprite().y(), start);

    std::set<int> gains;
    for (int shots = 0; shots < 40 && gains.size() < 2; ++shots) {
        const int before = game.score;
        stepUntil([&] { return game.isReady(); });
        const int gain = game.score - before;
        gains.insert(gain);
        const Node* label = findText("PERFECT!!");
        ASSERT_TRUE(label);
        EXPECT_EQ(gain == 2, label->opacity() > 0) << "after a gain of " << gain;
        // The field scrolls the ball back to its start height in the window.
        stepSeconds(0.4);
        EXPECT_NEAR(game.ballSprite().worldBox().centre().y, start, 1);
        stepUntil([&] { return label->opacity() == 0; });
        shoot(game, true);
    }
    EXPECT_EQ(gains, (std::set<int>{1, 2}));
}

TEST_F(Snipe, AMissBurstsTheBallAtTheTopAndAContinueMakesNoNewStars) {
    const Mode96& game = open();
    // Enough for a continue.
    while (game.score < 5) {
        shoot(game, true);
        stepUntil([&] { return game.isReady(); });
    }
    const int score = game.score;
    shoot(game, false);
    ASSERT_TRUE(continueIsOffered(5));
    EXPECT_FALSE(game.ballSprite().isVisible());
    EXPECT_EQ(game.score, score);
    takeContinue();
    stepSeconds(0.5);
    EXPECT_TRUE(game.ballSprite().isVisible());
    EXPECT_NEAR(game.ballSprite().worldBox().centre().y, 300, 1);

    int alive = stars();
    for (int tenth = 0; tenth < 60; ++tenth) {
        stepSeconds(0.1);
        EXPECT_LE(stars(), alive);
        alive = stars();
    }
    EXPECT_EQ(alive, 0);
}

} // namespace
} // namespace nivaro
