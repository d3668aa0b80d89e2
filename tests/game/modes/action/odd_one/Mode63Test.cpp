/*
 * Plays Mode63 by tapping balls at their test points and watching the energy and score respond.
 * The odd ball is the first in a ring's balls, so balls().front() is the hit and other balls serve
 * as misses. Energy falls by about 10 a second once the first tap has been made, which is why
 * checks after stepped frames allow a small tolerance.
 */
#include "game/modes/action/odd_one/Mode63.h"

#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

class Oddball : public TileBot {
protected:
    Mode63& open(int subMode = 1) {
        auto& game = openGame<Mode63>(10060, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    // The result of the search is dereferenced unchecked, so a live ring of that depth must exist.
    static Node63& ringAt(const Mode63& game, int depth) {
        return **std::ranges::find(game.liveRings(), depth, &Node63::depth);
    }

    void tapAndStep(Vec2 point) {
        tap(point);
        step();
    }
};

TEST_F(Oddball, TheEnergyWaitsForTheFirstTapThenDrainsAndHitsAndMissesMoveIt) {
    auto& game = open();
    stepSeconds(3);
    EXPECT_FLOAT_EQ(game.energy(), 100) << "no tap, no drain";

    // Both rings are noted before the tap, since the hit changes which one is in front.
    const Node63* front = game.frontRing();
    const Node63* second = &ringAt(game, 2);
    tapAndStep(front->balls().front()->testPoint());
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(game.frontRing(), second) << "the next ring comes to the front";
    EXPECT_EQ(game.liveRings().size(), 3u);
    EXPECT_NEAR(game.energy(), 100, 0.5) << "a hit on a full bar leaves it full";

    stepSeconds(1);
    const float before = game.energy();
    EXPECT_NEAR(before, 90, 1);
    // The ball across the ring from the odd one.
    const auto balls = game.frontRing()->balls();
    // Half the count further round the ring lies opposite the odd ball at index 0, well out of its
    // reach.
    tapAndStep(balls[balls.size() / 2]->testPoint());
    EXPECT_NEAR(game.energy(), before - 20, 0.6);
    // A tap on the innermost ring is a miss: only the front ring is judged.
    tapAndStep(ringAt(game, 1).balls().front()->testPoint());
    EXPECT_NEAR(game.energy(), before - 40, 1);
    EXPECT_EQ(game.score, 1);
    EXPECT_NEAR(game.energyShown(), game.energy(), 0.01);
}

TEST_F(Oddball, WithTheOddBallAndANeighbourInReachTheTapHits) {
    auto& game = open(5);
    const auto balls = game.frontRing()->balls();
    ASSERT_EQ(balls.size(), 12u);
    const Vec2 odd = balls[0]->testPoint();
    // Its neighbours stand about 129 points away, both within reach of the point half way.
    const Vec2 between = (odd + balls[1]->testPoint()) / 2;
    ASSERT_LT(between.distanceTo(balls[1]->testPoint()), 120);
    tapAndStep(between);
    EXPECT_EQ(game.score, 1);
}

TEST_F(Oddball, OnceTheEnergyIsOutItStaysAtNoughtAndTheResultFollowsWithoutAContinue) {
    auto& game = open();
    tapAndStep(game.frontRing()->balls().front()->testPoint());
    // A full bar of 100 lasts about 10 seconds, so 9.5 seconds falls just short of the end and one
    // more second passes it.
    stepSeconds(9.5);
    EXPECT_FALSE(game.isOver());
    stepSeconds(1);
    ASSERT_TRUE(game.isOver());
    step(10);
    EXPECT_EQ(game.energy(), 0);
    EXPECT_EQ(game.energyShown(), 0);
    tap(game.frontRing()->balls().front()->testPoint());
    const gameOverParam& result = awaitResult(2);
    EXPECT_EQ(result.score, 1);
    EXPECT_EQ(game.energyShown(), 0);
    EXPECT_FALSE(game.reliveOffered);
}

} // namespace
} // namespace nivaro
