/*
 * Lets the test bot and single taps play a wall jumping game, and checks the list of hazards
 * ahead, the handling of taps during a jump and the state after a continue. Waiting for isJumping
 * to turn false marks a landing, and the wall and score are read after it.
 */
#include "game/modes/action/rows/Mode81.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Hazard = Mode81::WallHazard;
using Mode81Test = MixTest;

TEST_F(Mode81Test, HazardsStartWithAGapAlternateSidesAndFourAreAlwaysAhead) {
    auto& game = openGame<Mode81>(10077, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    ASSERT_EQ(game.hazards().rows.size(), 4U);
    EXPECT_EQ(game.hazards().rows.front().kind, Hazard::gap);
    // Kept only to compare addresses, to notice when the front hazard has been replaced.
    const Node* oldest = game.hazards().rows.front().node;
    bool dropped = false;
    // The bot plays on at full speed; the hazards in the list are checked every half second.
    for (int half = 0; half < 40; ++half) {
        // Thirty frames are half a second, so forty rounds last twenty seconds.
        play(game, 30);
        const auto& rows = game.hazards().rows;
        ASSERT_EQ(rows.size(), 4U);
        dropped = dropped || rows.front().node != oldest;
        // The front hazard is still at least partly above the window's foot.
        EXPECT_GE(rows.front().y() + rows.front().height, 0);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_NE(rows[i].side, rows[i - 1].side);
            // The free stretch from the top of one hazard to the foot of the next, expected from
            // 180 to 780 with 0.1 left for rounding.
            const float between = rows[i].y() - rows[i - 1].y() - rows[i - 1].height;
            EXPECT_GE(between, 179.9f);
            EXPECT_LE(between, 780.1f);
        }
    }
    EXPECT_TRUE(dropped);
    EXPECT_EQ(game.hazards().pace.speed, 26);
    EXPECT_GT(game.score, 20);
    EXPECT_FALSE(game.reliveOffered);
}

TEST_F(Mode81Test, TheFirstTouchJumpsAtOnceAndATapInMidJumpIsIgnored) {
    auto& game = openGame<Mode81>(10077, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    const Vec2 middle = windowSize().centre();
    tap(middle);
    EXPECT_TRUE(game.isJumping());
    // If one of these two taps counted or were kept for later, the wall or the score after the
    // landing would differ.
    tap(middle);
    tap(middle);
    stepUntil([&] { return !game.isJumping(); });
    EXPECT_TRUE(game.isOnRight());
    EXPECT_EQ(game.score, 1);
    tap(middle);
    stepUntil([&] { return !game.isJumping(); });
    EXPECT_FALSE(game.isOnRight());
    EXPECT_EQ(game.score, 2);
}

TEST_F(Mode81Test, AfterAContinueTheSquareLandsOnTheOtherWallWithoutScoringAndPlayGoesOn) {
    auto& game = openGame<Mode81>(10077, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    playTill(game, [&] { return game.score >= 10; });
    loseRun(game);
    stepUntil([&] { return game.reliveOffered; });
    ASSERT_TRUE(game.reliveOffered);
    // Side and score are copied now, because the continue changes the live game.
    const bool diedOnRight = game.isOnRight();
    const int score = game.score;
    takeContinue();
    // The continue itself sends the square across, so the check waits for that landing as well as
    // for play to resume.
    stepUntil([&] { return game.isUnderWay() && !game.isJumping(); });
    EXPECT_NE(game.isOnRight(), diedOnRight);
    EXPECT_EQ(game.score, score);
    EXPECT_EQ(game.hazards().pace.speed, 26);
    // Shows that scoring works again once the free landing is over.
    play(game, 60);
    EXPECT_GT(game.score, score);
}

} // namespace
} // namespace nivaro
