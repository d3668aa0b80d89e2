/*
 * Tests the net-catching game at two levels. The first two tests call the static rules placeNet
 * and planSpawn without opening a game. The NetCatchPlay tests run a real one: loseTheFirstBall
 * brings it to the state after a loss, where the world steps on without new balls, and throwIn
 * then adds balls whose path the test decides. Score and combo carry over from earlier play, so
 * gains are measured against values read just before each throw.
 */
#include "game/modes/action/physics/Mode157.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/physics/PhysicsBody.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

#include <algorithm>
#include <map>

namespace nivaro {
namespace {

// The net sits 200 above a finger that has just come down and 150 above one that moves: a finger
// at 250 gives 450, then 400. The result is held between 150 and the window height less 100, so
// 1000 + 200 = 1200 becomes 1036.
TEST(NetCatchRules, TheNetHangsAboveTheFingerWithinItsBand) {
    constexpr float h = 1136;
    const Vec2 net{320, 378};
    struct Case {
        Vec2 finger;
        bool began;
        Vec2 placed;
    };
    const Case cases[] = {
        {{200, 250}, true, {200, 450}},
        {{200, 250}, false, {200, 400}},
        // Near the bottom or the top edge only the x follows, and the height stays within its band.
        {{90, 50}, true, {90, 378}},
        {{90, 1100}, false, {90, 378}},
        {{600, 1000}, true, {600, h - 100}},
        {{600, 101}, false, {600, 251}},
    };
    for (const Case& c : cases) {
        const Vec2 placed = Mode157::placeNet(net, c.finger, c.began, h);
        EXPECT_EQ(placed.x, c.placed.x) << c.finger.x << "," << c.finger.y;
        EXPECT_EQ(placed.y, c.placed.y) << c.finger.x << "," << c.finger.y;
    }
    EXPECT_EQ(Mode157::placeNet({320, 100}, {300, 50}, true, h).y, 150) << "never below 150";
}

TEST(NetCatchRules, SpawnsGrowWithTheScoreAndSetTheNextDecision) {
    using Spawn = Mode157::Spawn;
    const Size window{640, 1136};
    struct Expected {
        int score;
        bool volleys, drops;
    };
    // The scores stand on both sides of each threshold: volleys join at 6 and drops at 21.
    for (const Expected expected : {Expected{5, false, false}, {6, true, false}, {20, true, false}, {21, true, true}}) {
        SCOPED_TRACE(expected.score);
        seedRandom(static_cast<std::uint32_t>(expected.score));
        std::map<Spawn::Kind, int> kinds;
        for (int k = 0; k < 2000; ++k) {
            const Spawn spawn = Mode157::planSpawn(expected.score, window);
            ++kinds[spawn.kind];
            switch (spawn.kind) {
            case Spawn::single:
                EXPECT_EQ(spawn.count, 1);
                EXPECT_EQ(spawn.nextIn, 1);
                EXPECT_TRUE(spawn.isBig);
                break;
            case Spawn::volley:
                EXPECT_GE(spawn.count, 3);
                EXPECT_LE(spawn.count, 5);
                EXPECT_EQ(spawn.nextIn, 0.5f * static_cast<float>(spawn.count) + 0.5f);
                EXPECT_EQ(spawn.at.y, std::trunc(spawn.at.y));
                break;
            case Spawn::drop:
                EXPECT_EQ(spawn.velocity, Vec2{});
                EXPECT_EQ(spawn.at.y, window.height + 200);
                EXPECT_GE(spawn.at.x, 100);
                EXPECT_LE(spawn.at.x, window.width - 100);
                EXPECT_EQ(spawn.firstAfter, 0.5f);
                // A lone drop gives 1.5, while a pair gives 1.5 + 0.5 * 2 = 2.5, so the count
                // plays no part when it is 1.
                EXPECT_EQ(spawn.nextIn, spawn.count == 1 ? 1.5f : 1.5f + 0.5f * static_cast<float>(spawn.count));
                EXPECT_TRUE(spawn.isBig);
                break;
            }
            if (spawn.kind != Spawn::drop) {
                EXPECT_TRUE(spawn.at.x == -100 || spawn.at.x == window.width + 100);
                EXPECT_EQ(spawn.at.x<0, spawn.velocity.x> 0) << "thrown inwards";
                EXPECT_GE(std::abs(spawn.velocity.x), 400);
                EXPECT_LE(std::abs(spawn.velocity.x), 500);
                // Two thirds of 1136 is 757.33, and a volley's whole-number height can be 757, so
                // the limit gives way by 1.
                EXPECT_GE(spawn.at.y, 2 * window.height / 3 - 1);
            }
        }
        EXPECT_EQ(kinds[Spawn::volley] > 0, expected.volleys);
        EXPECT_EQ(kinds[Spawn::drop] > 0, expected.drops);
        if (expected.drops) {
            // About 360 of the 2000 draws should be drops, and the margin lets through 300 to 420.
            EXPECT_NEAR(kinds[Spawn::drop], 2000 * 0.9 * 0.2, 60);
        }
    }
}

class NetCatchPlay : public MixTest {
protected:
    /// A ball of the test's own, let go at that height over the net with that speed upwards.
    Ball157& throwIn(const Mode157& game, float above, float upwards) {
        auto& mode = const_cast<Mode157&>(game);
        auto& ball = mode.add<Ball157>({.at = game.net().position() + Vec2{0, above}, .z = 2}, true);
        ball.createStreak();
        physicsBody(ball)->setVelocity({0, upwards});
        return ball;
    }

    /// Lets the first ball fall past the net, and waits until the sky is clear. The world steps on after a loss, and
    /// no ball of the game's own comes any more.
    const Mode157& loseTheFirstBall() {
        const auto& game = openGame<Mode157>(300031);
        stepUntil([&] { return game.isTouchEnabled(); });
        tap({320, 250});
        stepUntil([&] { return game.isOverNow(); }, 10);
        // An empty list passes too, so the wait ends as soon as no ball is left at or above the
        // bottom edge.
        stepUntil([&] { return std::ranges::all_of(game.liveBalls(), [](const Ball157* b) { return b->y() < 0; }); },
                  3);
        return game;
    }
};

TEST_F(NetCatchPlay, ABallFromBelowIsCaughtOnlyAfterItHasComeInThroughTheOpening) {
    const Mode157& game = loseTheFirstBall();
    // The game's first ball may have been caught before it.
    const int before = game.score, run = game.combo();
    // The ball starts 260 below the net, so it has to rise through it and turn before it can fall
    // in by the opening.
    Ball157& ball = throwIn(game, -260, 1100);
    // Waiting for the first change of state, rather than for entered, lets the next check fail if
    // the ball is caught on its way up.
    stepUntil([&] { return ball.catchState != Ball157::isNew; }, 2);
    EXPECT_EQ(ball.catchState, Ball157::entered) << "its way up through the net caught nothing";
    EXPECT_FALSE(ball.hasStreak()) << "the opening takes the streak away";
    EXPECT_EQ(game.score, before);
    stepUntil([&] { return ball.catchState == Ball157::isCaught; }, 3);
    // A clean catch pays the run before it plus 2, so the first in a row pays 2 and the second 3.
    EXPECT_EQ(game.score - before, run + 2) << "a clean catch";
    EXPECT_EQ(game.combo(), run + 1);
    EXPECT_TRUE(findText(praiseWord(run + 1)));
    EXPECT_TRUE(findText("+" + std::to_string(run + 2)));
}

TEST_F(NetCatchPlay, AContinuePlaysOnAtOnceWithoutTheSlidingHand) {
    const Mode157& game = loseTheFirstBall();
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    stepSeconds(1);
    EXPECT_FALSE(game.resumePending);
    EXPECT_FALSE(game.isOverNow());
    for (const char* part : {"FINGERMOVE", "FINGERBASE"})
        EXPECT_EQ(findName(part)->opacity(), 0) << part;
}

TEST_F(NetCatchPlay, TheThirdCleanCatchSetsTheBallsOnFireAndCatchesStillScoreUnderTheResult) {
    const Mode157& game = loseTheFirstBall();
    // Clean catches in a row pay 2, 3, 4, 5 ..., and the fire look comes on at the third.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int before = game.score, run = game.combo();
        Ball157& ball = throwIn(game, 300, 0);
        stepUntil([&] { return ball.catchState == Ball157::isCaught; }, 3);
        EXPECT_EQ(game.score - before, run + 2);
        EXPECT_TRUE(findText(praiseWord(run + 1)));
        // From a run of 0 the fire comes on in the third round; the fourth shows that it stays on.
        EXPECT_EQ(game.isOnFire(), run + 1 >= 3);
    }
    const auto& backdrop = get<ColorLayer>(findName("COLORLAYER"));
    EXPECT_EQ(backdrop.color(), (Color{14, 14, 14, 255}));
    for (const Ball157* ball : game.liveBalls())
        if (ball->catchState != Ball157::isCaught) {
            EXPECT_TRUE(ball->showsFire());
        }

    // A ball that glances off a rim and drops in pays 1 and puts the fire out.
    const int before = game.score;
    Ball157& glancing = throwIn(game, 300, 0);
    // Moving the ball 40 to the side while the net stays put makes it strike the rim on its way
    // down.
    glancing.setX(glancing.x() + 40);
    stepUntil([&] { return glancing.catchState == Ball157::isCaught; }, 3);
    EXPECT_TRUE(glancing.touchedRim);
    // After four clean catches another would pay at least 6, so a payment of 1 cannot be mistaken
    // for one.
    EXPECT_EQ(game.score - before, 1);
    EXPECT_EQ(game.combo(), 0);
    EXPECT_FALSE(game.isOnFire());
    EXPECT_EQ(backdrop.color(), (Color{50, 50, 50, 255}));

    // The continue is not taken, and the game's result is what it had scored.
    const gameOverParam& result = awaitResult(60);
    // The result is held by reference, so its score is copied here to show later that the late
    // catch has not changed it.
    const int reported = result.score;
    Ball157& late = throwIn(game, 300, 0);
    stepUntil([&] { return late.catchState == Ball157::isCaught; }, 3);
    EXPECT_GT(game.score, reported) << "the world steps on under the result";
    EXPECT_EQ(result.score, reported);
    // Integer division gives a diamond for each full 15 points: 29 would give 1 and 30 would give
    // 2.
    EXPECT_EQ(result.diamonds, reported / 15);
}

} // namespace
} // namespace nivaro
