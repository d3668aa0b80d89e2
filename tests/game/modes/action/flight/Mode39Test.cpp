#include "game/modes/action/flight/Mode39.h"

#include "tests/support/MixTest.h"

#include <algorithm>

namespace nivaro {
namespace {

using Kind = HopBall::Kind;
using Outcome = HopBall::Outcome;

TEST(HopBallTest, ItStandsOnATopButASideABlockAboveOrAHoleEndsTheRun) {
    // A ground whose top is at 400 from x 100 to 300, and a block above it from 650; the ball is 64 across.
    const std::vector<HopBall::Piece> track{{{100, -600, 200, 1000}, Kind::ground},
                                            {{100, 650, 200, 1000}, Kind::ceiling}};
    struct Case {
        const char* name;
        Vec2 at;
        float rise;
        Outcome outcome;
        float y;
    };
    const Case cases[] = {
        // Each falls 2.32 first, or rises by 0.85 of its rise.
        {"lands from above", {150, 433}, 0, Outcome::stands, 432},
        {"lands ten deep", {150, 392.32f}, 0, Outcome::stands, 432},
        {"meets the side", {150, 392.3f}, 0, Outcome::dies, 0},
        {"rises into the block above", {150, 610}, 20, Outcome::dies, 0},
        {"flies in the passage", {150, 500}, 10, Outcome::flies, 0},
        {"falls into a hole as deep as its picture", {40, 82}, 0, Outcome::dies, 0},
        {"is held by the top of the window", {40, 1130}, 20, Outcome::flies, 1136},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HopBall ball{.at = c.at, .flight = {.damping = 0.85, .leastRise = 1.6f, .fallStart = 2}};
        ball.flight.launch(c.rise);
        ball.flight.fallSpeed = 2;
        EXPECT_EQ(ball.advance(track, 1136), c.outcome);
        if (c.y != 0) {
            EXPECT_FLOAT_EQ(ball.at.y, c.y);
        }
        if (c.outcome != Outcome::flies) {
            EXPECT_EQ(ball.flight.riseSpeed, 0) << "any block stops the rise";
        }
    }
}

using Hopper = MixTest;

TEST_F(Hopper, HolesAreAsWideAsTheSubModeSaysAndTheFourthAlternatesHighAndLowBlocks) {
    for (const int subMode : {1, 4}) {
        SCOPED_TRACE(subMode);
        const auto& game = openBoard<Mode39>(10045, subMode);
        tap({320, 300});
        step(2);
        const std::vector<HopBall::Piece> track = game.pieces();
        ASSERT_EQ(track.size(), 11u) << "the starting ground and five pairs";
        for (std::size_t i = 2; i < track.size(); i += 2) {
            const Rect& ground = track[i].box;
            const Rect& before = track[i - 2].box;
            EXPECT_EQ(track[i].kind, Kind::ground);
            EXPECT_EQ(track[i - 1].kind, Kind::ceiling);
            EXPECT_NEAR(track[i - 1].box.y - ground.top(), game.pillarGap(), 0.01f);
            if (subMode == 1) {
                EXPECT_NEAR(ground.x - before.right(), 350, 0.01f);
                EXPECT_GE(ground.width, 150);
                EXPECT_LT(ground.width, 450);
            } else {
                EXPECT_NEAR(ground.top(), i % 4 == 2 ? 886 : 199.07f, 0.01f);
            }
        }
    }
}

TEST_F(Hopper, TheStartingGroundNeverScoresAndAContinueStandsTheBallOnTheNextGroundAtOnce) {
    const auto& game = openBoard<Mode39>(10045);
    tap({320, 300});
    stepUntil([&] { return game.ball().standing; });
    EXPECT_EQ(game.score, 0) << "a jump in place";
    playTill(game, [&] { return game.score >= 1; });
    // Left alone, the ball walks off its block into the next hole.
    stepUntil([&] { return !game.isUnderWay(); });
    EXPECT_FALSE(game.ball().standing);
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    stepSeconds(0.5);
    EXPECT_TRUE(game.isUnderWay()) << "no touch is needed";
    EXPECT_FALSE(game.resumePending);
    const std::vector<HopBall::Piece> track = game.pieces();
    const auto under = std::ranges::find_if(track, [&](const HopBall::Piece& piece) {
        return piece.kind != Kind::ceiling && piece.box.right() > game.ball().at.x;
    });
    ASSERT_NE(under, track.end());
    EXPECT_LE(under->box.x, game.ball().at.x) << "moved under the ball, not left over a hole";
    EXPECT_TRUE(game.ball().standing);
    EXPECT_EQ(game.score, 1) << "being put back scores nothing";
}

} // namespace
} // namespace nivaro
