/*
 * Checks a ball-fusing board twice: its static rules against tables of inputs, then a running game
 * driven by simulated fingers. The fixture opens the board and lets half a second pass once the
 * shooter is ready, so that a shot meets a moving world. A shot takes the loaded ball, appends it
 * to the board and lowers the supply, and the next ball stays hidden until the reload. The last
 * test leaves play to a bot and watches for rare events, carrying its findings over several seeds
 * until each has been seen.
 */
#include "game/modes/action/physics/Mode152.h"

#include "engine/core/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/text/Label.h"
#include "game/data/GameOverParam.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/MotionStreak_N.h"
#include "tests/support/MixTest.h"

#include <algorithm>
#include <numeric>

namespace nivaro {
namespace {

// The fused level is the sum of both levels, capped at 5: 1+3 gives 4, but 3+3 gives 5 and not 6.
// The second ball survives unless the first has the higher level, so 2,2 keeps the second and 2,1
// keeps the first.
TEST(BallFusingRules, LevelsAddUpToFiveAndTheSecondBallSurvivesATie) {
    struct Case {
        int first, second, fused;
        bool secondSurvives;
    };
    const Case cases[] = {
        {1, 1, 2, true},  {2, 2, 4, true}, {3, 3, 5, true},  {4, 4, 5, true},
        {4, 1, 5, false}, {1, 3, 4, true}, {2, 1, 3, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Mode152::fusedLevel(row.first, row.second), row.fused) << row.first << "+" << row.second;
        EXPECT_EQ(Mode152::secondSurvives(row.first, row.second), row.secondSurvives) << row.first << "," << row.second;
    }
    // The expected scales fit (level + 2) / 7: level 1 gives 3/7, level 4 gives 6/7 and level 5
    // the full size.
    EXPECT_FLOAT_EQ(Ball152::scaleOf(1), 3.0f / 7);
    EXPECT_FLOAT_EQ(Ball152::scaleOf(4), 6.0f / 7);
    EXPECT_FLOAT_EQ(Ball152::scaleOf(5), 1);
}

// Four conditions must hold together, and the rows below the first break them one at a time: a
// draw of 1, a score of at least 10, no bomb pending and at least 3 balls left. An empty ballsLeft
// lifts only the last condition, as the row with 9 points still draws no bomb.
TEST(BallFusingRules, AGreyBombIsDrawnOnlyFromTenPointsOneAtATimeAndWithThreeBallsLeft) {
    struct Case {
        int draw, score;
        bool pending;
        std::optional<int> ballsLeft;
        bool bomb;
    };
    const Case cases[] = {
        {1, 10, false, 3, true},
        {1, 9, false, 3, false},
        {2, 50, false, 9, false},
        {1, 10, true, 3, false},
        {1, 10, false, 2, false},
        {1, 10, false, std::nullopt, true},
        {1, 9, false, std::nullopt, false},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Mode152::drawsBomb(row.draw, row.score, row.pending, row.ballsLeft), row.bomb)
            << row.draw << " " << row.score << " " << row.pending << " " << row.ballsLeft.value_or(-1);
}

// The push is optional. A ball on the centre gets a zero vector, which is still a value, while one
// at exactly 150 gets no value. Both middle rows lie 75 from their centre, half the reach, where
// strength 20 gives 750 and strength 40 gives 1500, directed away from the centre.
TEST(BallFusingRules, ABlastPushesHarderNearItsCentreAndNotBeyond150) {
    EXPECT_EQ(Mode152::pushed({10, 10}, {10, 10}, 20), Vec2{}) << "a ball on the centre stays";
    EXPECT_EQ(Mode152::pushed({85, 0}, {10, 0}, 20), (Vec2{750, 0}));
    EXPECT_EQ(Mode152::pushed({0, -75}, {0, 0}, 40), (Vec2{0, -1500}));
    EXPECT_FALSE(Mode152::pushed({150, 0}, {0, 0}, 40));
    // The limit of 5 applies to each axis and not to the length: (5, -5) is about 7.07 long and
    // rests, while (5.1, 0) is shorter and does not.
    EXPECT_FALSE(Mode152::isResting({5.1f, 0}));
    EXPECT_TRUE(Mode152::isResting({5, -5}));
}

// Power is the drag's length over 100, held between 0.5 and 1, so 30 still gives 0.5, 75 gives
// 0.75 and 400 gives 1.
TEST(BallFusingRules, TheDragSetsThePowerAndADownwardArrowDoesNotShoot) {
    const std::pair<float, float> powers[] = {{0, 0.5f}, {30, 0.5f}, {50, 0.5f}, {75, 0.75f}, {100, 1}, {400, 1}};
    for (const auto& [length, power] : powers)
        EXPECT_FLOAT_EQ(Mode152::powerOf({0, -length}), power) << length;
    // Both ends are exclusive: exactly 80 and exactly 280 degrees still count as not pointing
    // down.
    const std::pair<float, bool> rotations[] = {{0, false},     {80, false},  {80.1f, true}, {180, true},
                                                {279.9f, true}, {280, false}, {360, false}};
    for (const auto& [rotation, down] : rotations)
        EXPECT_EQ(Mode152::pointsDown(rotation), down) << rotation;
}

class BallFusing : public MixTest {
protected:
    Mode152& open() {
        auto& game = openBoard<Mode152>(300026);
        stepUntil([&] { return game.isTouchEnabled() && game.isReady(); });
        // The world steps from half a second after the set-up.
        stepSeconds(0.5);
        return game;
    }

    /// Pulls down under the middle of the window and lets go: a shot straight up at full power.
    void shootUp(const Mode152& game) {
        // A release before the reload shoots nothing, so the drag has to wait for the shooter. Its
        // 150 units exceed the 100 at which power reaches its ceiling.
        stepUntil([&] { return game.isReady(); });
        drag({320, 600}, {320, 450}, 3);
    }

    // Sums the levels of the balls on the board, which is what they add to the score when a game
    // closes.
    static int levelsOnBoard(const Mode152& game) {
        return std::accumulate(game.board().begin(), game.board().end(), 0,
                               [](int sum, const Ball152* ball) { return sum + ball->level; });
    }
};

TEST_F(BallFusing, EightBallsStandApartOnTheBoardAndFifteenWaitToBeShot) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        if (tablet)
            useTablet();
        const Mode152& game = open();
        const Size window = windowSize();
        std::vector<int> types;
        for (const Ball152* ball : game.board()) {
            types.push_back(ball->type);
            EXPECT_GE(ball->x(), 100);
            EXPECT_LE(ball->x(), window.width - 100);
            EXPECT_GE(ball->y(), 400);
            EXPECT_LE(ball->y(), window.height - 200);
            // Compares addresses to skip the ball itself, then measures centre to centre, so 100
            // is the least distance between two positions and not a gap between edges.
            for (const Ball152* other : game.board()) {
                if (other != ball) {
                    EXPECT_GE((other->position() - ball->position()).length(), 100);
                }
            }
        }
        // The types are compared unsorted, so this fixes the order of the board as well as its
        // mix. The supply of 15 includes the ball already loaded.
        EXPECT_EQ(types, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 5}));
        EXPECT_EQ(game.supplyLabel().text(), "x15");
        EXPECT_EQ(game.loaded()->position(), game.shootingPoint());
    }
}

TEST_F(BallFusing, AReleaseShootsAgainstTheDragAtTwentyTimesTheArrow) {
    const Mode152& game = open();
    // Taken before the shot, because loaded() moves on to the next ball at the release; the
    // pointer later proves that the same object joined the board.
    const Ball152* ball = game.loaded();
    fingerDown({320, 600});
    fingerMove({320, 675});
    step();
    EXPECT_EQ(game.aimArrow().color(), colors::red) << "pulled up, the arrow points down";
    fingerMove({320, 525});
    step();
    EXPECT_EQ(game.aimArrow().color(), colors::white);
    EXPECT_FLOAT_EQ(game.aimArrow().scaleY(), 0.75f);
    fingerUp({320, 525});
    step();
    // Eight balls at the start plus the one shot, which is appended at the back.
    ASSERT_EQ(game.board().size(), 9u);
    ASSERT_EQ(game.board().back(), ball);
    const Vec2 velocity = physicsBody(*ball)->velocity();
    // 20 x 0.75 x 0.75 x the arrow's height, a little less after the frame's damping.
    EXPECT_NEAR(velocity.y, 20 * 0.75f * 0.75f * game.aimArrow().height(), 50);
    EXPECT_NEAR(velocity.x, 0, 1);
    EXPECT_EQ(game.supplyLabel().text(), "x14");
    EXPECT_FALSE(game.loaded()->isVisible()) << "the next ball shows at the reload";

    // This drag would be a valid full-power shot, so only the unfinished reload can keep the
    // supply at 14.
    fingerDown({320, 600});
    fingerMove({320, 450});
    fingerUp({320, 450});
    step(2);
    EXPECT_EQ(game.supplyLabel().text(), "x14") << "no shot before the next ball has popped in";
    stepSeconds(1);
    EXPECT_TRUE(game.isReady());
    fingerDown({320, 600});
    fingerMove({320, 700});
    fingerUp({320, 700});
    step(2);
    EXPECT_EQ(game.supplyLabel().text(), "x14") << "a release with the arrow down shoots nothing";
}

TEST_F(BallFusing, TheShotBallKeepsItsTrailUntilTheReload) {
    const Mode152& game = open();
    const Ball152* shot = game.loaded();
    shootUp(game);
    // Ten steps keep the shot inside its reload time, when the game still tracks it. Half a second
    // later tracking has passed to the newly loaded ball, with another trail.
    step(10);
    ASSERT_EQ(game.tracked(), shot);
    const MotionStreak_N* trail = game.trailNow();
    ASSERT_TRUE(trail);
    EXPECT_GT(trail->vertices().size(), 4u) << "the trail follows the ball in flight";
    stepSeconds(0.5);
    EXPECT_EQ(game.tracked(), game.loaded());
    EXPECT_NE(game.trailNow(), trail);
}

// Two fingers aim with one ball left. The first release spends it, and the second must neither
// shoot the hidden ball still held by loaded() nor take the supply below zero.
TEST_F(BallFusing, ASecondFingerLiftedAfterTheLastShotShootsNothing) {
    const Mode152& game = open();
    // A blast may give more balls on the way.
    for (int shots = 0; shots < 60; ++shots) {
        stepUntil([&] { return game.isReady(); });
        if (game.ballsToShoot() == 1)
            break;
        shootUp(game);
    }
    ASSERT_EQ(game.ballsToShoot(), 1);
    fingerDown({300, 600}, 1);
    fingerDown({340, 600}, 2);
    fingerMove({300, 450}, 1);
    fingerMove({340, 450}, 2);
    step();
    fingerUp({300, 450}, 1);
    step();
    ASSERT_EQ(game.ballsToShoot(), 0);
    const Ball152* hidden = game.loaded();
    // Waits longer than a reload takes, so that the second release is not refused merely for
    // coming too early.
    stepSeconds(1.2);
    ASSERT_FALSE(game.isOverNow()) << "the last ball is still rolling";
    fingerUp({340, 450}, 2);
    step();
    EXPECT_EQ(game.ballsToShoot(), 0);
    ASSERT_EQ(game.loaded(), hidden);
    EXPECT_FALSE(physicsBody(*hidden)) << "the hidden ball stays at the shooter";
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(game.supplyLabel().isVisible());
}

/// What the bot saw on its way through a whole game.
struct Seen {
    bool levelFive = false;
    bool refill = false;
    bool bombHit = false;
    int losses = 0;
    int continues = 0;
};

TEST_F(BallFusing, TheBotFusesBlastsAndIsBombedOnItsWayToTheResult) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        if (tablet)
            useTablet();
        Seen seen;
        // Tries up to six seeds and stops once all three rare events have been seen. The findings
        // add up over the seeds but start afresh for the tablet.
        for (std::uint32_t seed = 1; seed <= 6 && !(seen.levelFive && seen.refill && seen.bombHit); ++seed) {
            seedRandom(seed);
            ModeBaseData::GetInstance().setCurCoinNum(1000);
            const Mode152& game = open();
            int leftBefore = game.ballsToShoot();
            // Runs its checks on every call and returns whether the game is over, so it serves
            // both as observer and as stop condition.
            const auto watch = [&] {
                for (const Ball152* ball : game.board()) {
                    seen.levelFive = seen.levelFive || ball->level == Ball152::topLevel;
                    if (ball->level == 4) {
                        EXPECT_TRUE(ball->child("WHITE")) << "a ball of level 4 has its halo";
                    }
                    if (ball->name() == "DELETE") {
                        seen.bombHit = true;
                        EXPECT_FALSE(game.isBombPending());
                        EXPECT_TRUE(std::ranges::none_of(game.board(), [](const Ball152* other) {
                            return other->type == Ball152::bombType;
                        })) << "the bomb went with its victim";
                    }
                }
                // Only a jump from 0 to 4 counts as a refill, which is why the previous supply is
                // remembered. It has to be updated after this comparison, or the jump could never
                // be seen.
                if (leftBefore == 0 && game.ballsToShoot() == 4) {
                    seen.refill = true;
                    EXPECT_EQ(game.supplyLabel().text(), "x4");
                    EXPECT_TRUE(game.supplyLabel().isVisible());
                    EXPECT_TRUE(game.loaded() && game.loaded()->isVisible()) << "the shooter is armed again";
                }
                leftBefore = game.ballsToShoot();
                return game.isOverNow();
            };
            // Each pass plays to a loss and takes the continue if there is one, so a game with two
            // continues counts three losses.
            for (;;) {
                playTill(game, watch, 600);
                ++seen.losses;
                if (!continueIsOffered(5))
                    break;
                takeContinue();
                ++seen.continues;
                EXPECT_EQ(game.supplyLabel().text(), "x5");
            }
            // All balls rest: each pays its level, and a fifth of the score comes in diamonds.
            const int expected = game.score + levelsOnBoard(game);
            // The expected score is worked out before this wait, while the balls are still on the
            // board to be counted. The diamonds use integer division: a score of 47 pays 9.
            const gameOverParam& result = awaitResult(30);
            EXPECT_EQ(result.score, expected);
            EXPECT_EQ(result.diamonds, result.score / 5);
            EXPECT_GT(result.diamonds, 0);
        }
        EXPECT_TRUE(seen.levelFive);
        EXPECT_TRUE(seen.refill) << "an explosion refilled an empty supply";
        EXPECT_TRUE(seen.bombHit) << "a grey bomb destroyed a ball";
        EXPECT_GE(seen.losses, 3);
        EXPECT_GE(seen.continues, 2);
    }
}

} // namespace
} // namespace nivaro
