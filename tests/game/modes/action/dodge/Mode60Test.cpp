/*
 * Checks the box game in two parts: the bounce of a box as plain arithmetic on centre and
 * velocity, and the game itself through touches. The ball moves by one and a half times the
 * finger's way, and the helper that chases a box divides by that factor to land on it. The same
 * chase proves both that the ball is spared after a continue and that this ends.
 */
#include "game/modes/action/dodge/Mode60.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(Box60Test, ABoxThatLeavesTheArenaIsPutOnItsEdgeAndTurnedBack) {
    // The arena spans y 568 to 1136, and a box of 80 reaches 40 from its centre, so centres may
    // lie from 40 to 600 in x and from 608 to 1096 in y. A centre at x 605 is put back to 600 and
    // its x velocity reversed; one exactly on the edge is left alone.
    const Rect arena{0, 568, 640, 568};
    struct Case {
        Vec2 centre;
        Vec2 velocity;
        Vec2 placed;
        Vec2 turned;
    };
    const Case cases[] = {
        {{320, 800}, {200, -200}, {320, 800}, {200, -200}},   {{605, 800}, {200, 200}, {600, 800}, {-200, 200}},
        {{30, 800}, {-200, 200}, {40, 800}, {200, 200}},      {{320, 1100}, {200, 200}, {320, 1096}, {200, -200}},
        {{320, 590}, {200, -200}, {320, 608}, {200, 200}},    {{700, 500}, {200, -200}, {600, 608}, {-200, 200}},
        {{600, 608}, {-200, -200}, {600, 608}, {-200, -200}},
    };
    for (const Case& c : cases) {
        Vec2 centre = c.centre;
        Vec2 velocity = c.velocity;
        Box60::bounce(centre, velocity, {80, 80}, arena);
        EXPECT_EQ(centre, c.placed) << c.centre.x << ", " << c.centre.y;
        EXPECT_EQ(velocity, c.turned) << c.centre.x << ", " << c.centre.y;
    }
}

using DodgeBoxes = MixTest;

TEST_F(DodgeBoxes, OnlyATouchInTheLowerHalfStartsAndTheBallFollowsTheFingerFurtherWithinTheArena) {
    const auto& game = openBoard<Mode60>(10059, 1);
    tap({320, 800});
    EXPECT_TRUE(game.isWaiting());
    EXPECT_TRUE(game.gameStarted) << "the play tick starts all the same";
    fingerDown({320, 200});
    step();
    EXPECT_FALSE(game.isWaiting());
    const Vec2 from = game.ball().position();
    fingerMove({340, 190});
    step();
    // The finger went 20 right and 10 down, so the ball goes 30 right and 15 down.
    EXPECT_EQ(game.ball().position(), from + Vec2(30, -15));
    fingerMove({340, 1000});
    step(2);
    // The ball is stopped 0.9 * 40 = 36 points from the edge, at 1100 here and at 604 below.
    EXPECT_FLOAT_EQ(game.ball().y(), 1136 - 0.9f * 40);
    fingerMove({340, -500});
    step(2);
    EXPECT_FLOAT_EQ(game.ball().y(), 568 + 0.9f * 40);
    fingerUp({340, -500});
    stepUntil([&] { return !game.isUnderWay(); });
}

/// Drags the ball onto the first box until the game is lost or the frames run out.
void chaseABox(DodgeBoxes& bot, const Mode60& game, int frames) {
    const Vec2 thumb{320, 200};
    // Each round lifts the finger and touches anew, so the way to the box is measured from where
    // the ball now is; it takes two frames, hence the step of two.
    for (int frame = 0; frame < frames && game.isUnderWay(); frame += 2) {
        bot.fingerDown(thumb);
        bot.fingerMove(thumb + (game.boxes().front()->position() - game.ball().position()) / 1.5f);
        bot.step();
        bot.fingerUp(thumb);
        bot.step();
    }
}

TEST_F(DodgeBoxes, BoxesPassOverTheBallForAWhileAfterAContinue) {
    const auto& game = openBoard<Mode60>(10059, 2);
    playTill(game, [&] { return game.score >= 10; });
    chaseABox(*this, game, 3000);
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    tap({320, 200});
    const int popIn = stepUntil([&] { return game.ball().opacity() == 100; });
    EXPECT_TRUE(game.isUntouchable());
    chaseABox(*this, game, 120);
    EXPECT_TRUE(game.isUnderWay()) << "a box met the ball while it could not be touched";
    // The pop-in stands on both sides and cancels out: the 120 frames of the chase and the rest
    // must make about 2.3 * 60 = 138, counted from the end of the pop-in.
    EXPECT_NEAR(popIn + 120 + stepUntil([&] { return !game.isUntouchable(); }), 2.3 * 60 + popIn, 3);
    chaseABox(*this, game, 600);
    EXPECT_FALSE(game.isUnderWay());
}

TEST_F(DodgeBoxes, WithoutBoxesNothingScoresButCoinsStillPay) {
    const auto& game = openBoard<Mode60>(10059, 5);
    EXPECT_TRUE(game.boxes().empty());
    EXPECT_EQ(game.scoreBoardId, "com.quillmere.NV4_dodge_4");
    tap({320, 200});
    while (game.coinsTaken() < 3) {
        const int taken = game.coinsTaken();
        // A coin is fetched only once it has mostly faded in, and one drag then puts the ball
        // right on it.
        stepUntil([&] { return game.coin() && game.coin()->opacity() > 200; });
        const Vec2 thumb{320, 200};
        fingerDown(thumb);
        fingerMove(thumb + (game.coin()->position() - game.ball().position()) / 1.5f);
        step();
        fingerUp(thumb);
        step();
        EXPECT_GT(game.coinsTaken(), taken);
    }
    EXPECT_EQ(game.score, 0);
    EXPECT_TRUE(game.isUnderWay());
}

} // namespace
} // namespace nivaro
