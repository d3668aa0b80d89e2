/*
 * Checks the paddle's contact rule of Mode114 from a table, then plays two of its sub modes. In
 * the duel two fingers stay down together, each bound to the paddle of the half where it first
 * touched, and the checks make sure that moving one leaves the other paddle alone. The wall test
 * leaves play to the bot and compares the speeds of the balls.
 */
#include "game/modes/action/physics/Mode114.h"

#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Mode114Game = MixTest;
using Half = Mode114::Half;

// A paddle 192 wide from x = 100 with its face at 260, and a ball 50 across.
TEST(Mode114Test, APaddleMeetsABallWithin60BeyondItsFaceAnd40BeyondItsEnds) {
    struct Case {
        Vec2 ballCorner;
        bool fromAbove;
        bool meets;
    };
    // The corner is the ball's lower left. Across, it may lie from 100 - 40 = 60 to 100 + 192 + 40
    // - 50 = 282. From above, its bottom may be 0 to 60 under the face, so y runs from 200 to 260;
    // from below, its top may be 0 to 60 over the face, so y runs from 210 to 270.
    for (const Case& c : {
             Case{{150, 260}, true, true},
             Case{{150, 200}, true, true},
             Case{{150, 199.5f}, true, false},
             Case{{150, 260.5f}, true, false},
             Case{{60, 230}, true, true},
             Case{{59.5f, 230}, true, false},
             Case{{282, 230}, true, true},
             Case{{282.5f, 230}, true, false},
             Case{{150, 210}, false, true},
             Case{{150, 270}, false, true},
             Case{{150, 270.5f}, false, false},
             Case{{150, 209.5f}, false, false},
             Case{{59.5f, 240}, false, false},
             Case{{282, 240}, false, true},
         })
        EXPECT_EQ(Mode114::meets({c.ballCorner, {50, 50}}, 260, 100, 192, c.fromAbove), c.meets)
            << c.ballCorner.x << ", " << c.ballCorner.y << (c.fromAbove ? " from above" : " from below");
}

TEST_F(Mode114Game, InTheDuelATouchMovesThePaddleOfItsOwnHalfOnlyAndStopsAPixelFromTheEdge) {
    const auto& game = openGame<Mode114>(10097, 4);
    stepUntil([&] { return game.isTouchEnabled(); });
    const float w = windowSize().width, h = windowSize().height;
    const float lowerX = game.paddleX(Half::lower), upperX = game.paddleX(Half::upper);

    fingerDown({320, h / 2 - 10}, 0);
    step();
    // Across the middle into the other half, 10 to the right.
    fingerMove({330, h / 2 + 200}, 0);
    step();
    // The paddle moves one and a half times as far as the finger: 10 points become 15.
    EXPECT_FLOAT_EQ(game.paddleX(Half::lower), lowerX + 15);
    EXPECT_EQ(game.paddleX(Half::upper), upperX);
    fingerMove({w + 900, h / 2 + 200}, 0);
    step();
    EXPECT_FLOAT_EQ(game.paddleX(Half::lower), w - 1 - game.paddleWidth(Half::lower));

    // A touch exactly on the middle line belongs to the upper half.
    fingerDown({320, h / 2}, 1);
    step();
    fingerMove({-900, h / 2}, 1);
    step();
    EXPECT_EQ(game.paddleX(Half::upper), 1);
    EXPECT_FLOAT_EQ(game.paddleX(Half::lower), w - 1 - game.paddleWidth(Half::lower));
    EXPECT_EQ(game.score, 0);
}

TEST_F(Mode114Game, UnderTheWallMoreBallsJoinAndOnlyTheFirstSpeedsUp) {
    const auto& game = openGame<Mode114>(10097, 2);
    stepUntil([&] { return game.isTouchEnabled(); });
    playTill(game, [&] { return game.score >= 21; });
    // The count is asserted first because the checks below index the balls.
    ASSERT_EQ(game.balls().size(), 3U);
    EXPECT_GT(game.velocity(*game.balls()[0]).length(), 1000);
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(game.velocity(*game.balls()[i]).length(), 900, 1) << i;
}

} // namespace
} // namespace nivaro
