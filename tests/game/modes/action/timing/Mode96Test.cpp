/*
 * Checks a shooting game in which a tap sends a ball at a monster. Points, swing times and flight
 * targets are tested as plain functions. The board tests use a fixture that reads the game's own
 * aim, waits until a shot would pass within a wanted band and only then taps, so that perfect
 * hits, plain hits and misses can be made at will. Between shots they wait for isReady(), by which
 * time the last hit has been scored.
 */
#include "game/modes/action/timing/Mode96.h"

#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

#include <limits>

namespace nivaro {
namespace {

TEST(Mode96Test, AHitCloseToTheMiddleIsPerfectAndTheFirstSwingIsSlow) {
    // Perfect means strictly less than 20 points to either side, so 20 itself is a plain hit.
    for (const auto& [offset, points] :
         {std::pair{0.0f, 2}, {19.9f, 2}, {-19.9f, 2}, {20.0f, 1}, {-20.0f, 1}, {90.0f, 1}})
        EXPECT_EQ(Mode96::hitPoints(offset), points) << offset;
    // The first leg takes 1.2 seconds although 8 is passed. Later legs take the second argument in
    // tenths of a second, so 8 gives 0.8 and 12 gives 1.2.
    EXPECT_FLOAT_EQ(Mode96::legSeconds(0, 8), 1.2f);
    EXPECT_FLOAT_EQ(Mode96::legSeconds(1, 8), 0.8f);
    EXPECT_FLOAT_EQ(Mode96::legSeconds(7, 12), 1.2f);
    // Left of the middle the target is 60 short of the right edge, 640 - 60 = 580. From the middle
    // on it is 60 from the left edge.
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

    /// Shoots once the bot's aim says that the ball will pass the monster's middle at least `from` and less than `to`
    /// points off.
    void shoot(const Mode96& game, float from, float to) {
        // The band includes `from` but not `to`, and either side of the monster will do. The tap
        // has to follow at once, because the aim moves on with further steps.
        stepUntil([&] {
            const float off = std::abs(game.aimOffset());
            return game.isReady() && game.isSwinging() && off >= from && off < to;
        });
        tap({320, 300});
    }
    /// Straight at the monster, or at the side for a miss.
    void shoot(const Mode96& game, bool hits) {
        if (hits)
            shoot(game, 0, Mode96::perfectOffset);
        else
            shoot(game, 200, std::numeric_limits<float>::infinity());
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
    // The first round judges the shot made above, and each round ends by shooting for the next
    // one. It stops when both gains have been seen, and 40 rounds bound it.
    for (int shots = 0; shots < 40 && gains.size() < 2; ++shots) {
        // Read while the ball is still on its way, so the difference is the gain of this one shot.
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
        // The label has to fade out first, or it would still be showing when the next plain hit is
        // checked.
        stepUntil([&] { return label->opacity() == 0; });
        // Every other shot a little off the middle, for a plain hit.
        if (shots % 2 == 0)
            shoot(game, 1.3f * Mode96::perfectOffset, 1.9f * Mode96::perfectOffset);
        else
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

    // Stars from before the miss may remain and go out one by one. Each count is held against the
    // one a tenth earlier, so a rise would betray new stars, and after six seconds none may be
    // left.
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
