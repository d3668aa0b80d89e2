/*
 * Checks a ball that hops over holes, between grounds below and blocks above. HopBall::advance is
 * tried on a small track built by hand, and boards are then examined for their layout, their
 * stored best and their continue. The track of a board is taken as a copy of its pieces, which
 * lets rollsOnto simulate a ball on it while the game itself stands still.
 */
#include "game/modes/action/flight/Mode39.h"

#include "tests/support/MixTest.h"

#include <algorithm>
#include <cmath>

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
    // A standing ball has its centre at 400 + 32 = 432. It may land with its centre up to 10 below
    // the top: 392.32 - 2.32 = 390 still stands, while 392.3 falls to 389.98 and dies at the side.
    // Rising by 0.85 * 20 = 17 takes 610 to 627, past 650 - 32 = 618, where it meets the block
    // above. At x 40 the ball ends at 72, clear of the ground, and 1130 + 17 is cut to the
    // window's 1136.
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
        // A y of 0 in the table means that the height is not checked.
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
        // 1 + 2 * 5 pieces. The starting ground is at 0, and each pair adds its ceiling at an odd
        // place and its ground at the even place after it.
        ASSERT_EQ(track.size(), 11u) << "the starting ground and five pairs";
        for (std::size_t i = 2; i < track.size(); i += 2) {
            const Rect& ground = track[i].box;
            const Rect& before = track[i - 2].box;
            EXPECT_EQ(track[i].kind, Kind::ground);
            EXPECT_EQ(track[i - 1].kind, Kind::ceiling);
            EXPECT_NEAR(track[i - 1].box.y - ground.top(), game.pillarGap(), 0.01f);
            // The hole is always 350 wide, from the right end of one ground to the left end of the
            // next, while the width of a ground varies from 150 up to, but not including, 450.
            if (subMode == 1) {
                EXPECT_NEAR(ground.x - before.right(), 350, 0.01f);
                EXPECT_GE(ground.width, 150);
                EXPECT_LT(ground.width, 450);
            } else {
                // Grounds 2, 6 and 10 are the high ones, 4 and 8 the low ones.
                EXPECT_NEAR(ground.top(), i % 4 == 2 ? 886 : 199.07f, 0.01f);
            }
        }
    }
}

/// Whether the ball, standing at the right edge of ground `from` of the track, rolls off it untouched onto the ground
/// `onto` as the track scrolls 7 a frame.
bool rollsOnto(const Mode39& game, std::vector<HopBall::Piece> track, std::size_t from, std::size_t onto) {
    // Both the ball and the track are copies, so one board can serve for several starting grounds.
    HopBall ball = game.ball();
    ball.at.y = track[from].box.top() + ball.size / 2;
    ball.standing = true;
    ball.flight.launch(0);
    // What any block leaves its ball with.
    ball.flight.fallSpeed = 6;
    // Scrolls ahead by whole steps of 7 only, rounded down so that the ball is still over its
    // ground. With 100 left before its right edge, the lead is 98 and 2 remain.
    const float lead = std::floor((track[from].box.right() - ball.at.x - ball.size / 2) / 7) * 7;
    for (HopBall::Piece& piece : track)
        piece.box.x -= lead;
    for (int frame = 0; frame < 200; ++frame) {
        // The track moves before the ball in each frame, so the ball is tested against the new
        // places.
        for (HopBall::Piece& piece : track)
            piece.box.x -= 7;
        std::size_t on = 0;
        const Outcome outcome = ball.advance(track, 1136, &on);
        if (outcome == Outcome::dies)
            return false;
        // Standing on the ground it started from does not count, and the ball simply goes on until
        // it stands on the wanted one.
        if (outcome == Outcome::stands && on == onto)
            return true;
    }
    // 200 frames scroll the track by 1400; a ball that has not landed by then counts as a failure.
    return false;
}

TEST_F(Hopper, InTheFourthSubModeTheBallRollsOffAHighGroundOntoTheLowOneAfterIt) {
    // A drop of 687 into a passage of 200: no tap at any frame of a move makes it, so its hole is where the ball,
    // rolling off, falls into the passage.
    const auto& game = openBoard<Mode39>(10045, 4);
    tap({320, 300});
    step(2);
    const std::vector<HopBall::Piece> track = game.pieces();
    ASSERT_EQ(track.size(), 11u);
    // Tries ground 2 onto 4 and 6 onto 8. Ground 10 is high as well but has no ground after it
    // yet.
    for (std::size_t high = 2; high + 2 < track.size(); high += 4) {
        SCOPED_TRACE(high);
        ASSERT_GT(track[high].box.top(), track[high + 2].box.top());
        EXPECT_TRUE(rollsOnto(game, track, high, high + 2));
    }
}

TEST_F(Hopper, TheCloserSpacingsGiveNoBlockNarrowerThanTwoBalls) {
    const auto& game = openBoard<Mode39>(10045, 3);
    float narrowest = 1000;
    // The grounds are measured each time the condition is asked, because pieces come and go as the
    // track scrolls and one look at the end would miss most of them.
    playTill(game, [&] {
        for (const HopBall::Piece& piece : game.pieces())
            if (piece.kind == Kind::ground)
                narrowest = std::min(narrowest, piece.box.width);
        return game.score >= 30;
    });
    EXPECT_GE(narrowest, 2 * game.ball().size);
}

TEST_F(Hopper, EverySubModeTakesTheOlderBestKeptUnderTheSecondNumber) {
    // No board is open yet, and the settings are needed before the first one is.
    bootOnce();
    settings().setInt("bestNumMode39_2", 17);
    for (const int subMode : {1, 2, 3, 4}) {
        SCOPED_TRACE(subMode);
        const auto& game = openBoard<Mode39>(10045, subMode);
        EXPECT_EQ(game.best, 17);
        // The older best is also kept under the key that the sub mode itself uses.
        EXPECT_EQ(settings().getInt(game.bestKey), 17);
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
    // Finds the first piece to stand on whose right end is beyond the ball's centre. It may lie
    // under the ball or still ahead of it, which the check of its left end then decides.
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
