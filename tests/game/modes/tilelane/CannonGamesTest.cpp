/*
 * Tests the games in which tiles are hit by balls from a cannon at the bottom of the window. A
 * touch becomes a shot, the ball flies along its line, and the score changes when it meets a tile,
 * so the tests step frames between a tap and its effect. A touch below the cannon leaves a ball at
 * rest, and several tests use such a ball as a probe by moving it onto a chosen tile. Sub-modes
 * differ in lanes, ammunition, bombs, twin barrels and jumping tiles, which is why each test opens
 * its own number.
 */
#include "game/modes/tilelane/Cannon.h"
#include "game/modes/tilelane/Mode25.h"
#include "game/modes/tilelane/TileEffects.h"
#include "tests/support/CannonBot.h"

#include <set>

namespace nivaro {
namespace {

TEST(Shot, GoesAlongTheSlopeOfTheTouchToJustAboveTheWindow) {
    struct Case {
        Vec2 touch;
        float degrees;
        float targetX;
        float seconds;
        bool flies;
    };
    // The cannon stands at {320, 170}. The target's x is 320 plus 1182 times the slope: 45 degrees
    // gives 1502 and -45 gives -862. The seconds equal the target's distance from the origin over
    // 1200, so {320, 1182} takes 1224.6 / 1200 = 1.0205. A sideways offset of 0.9 counts as none,
    // and touches at or below the cannon's height do not fly.
    for (const Case& row : {Case{{320.9f, 700}, 0, 320, 1.0205f, true}, Case{{420, 270}, 45, 1502, 1.5928f, true},
                            Case{{220, 270}, -45, -862, 1.2191f, true}, Case{{420, 70}, -45, -862, 1.2191f, false},
                            Case{{320, 170}, 0, 320, 1.0205f, false}, Case{{321, 170.5f}, 45, 1502, 1.5928f, true}}) {
        const Shot shot = Shot::towards(row.touch, {640, 1136});
        EXPECT_NEAR(shot.degrees, row.degrees, 0.001);
        EXPECT_EQ(shot.target, Vec2(row.targetX, 1182));
        EXPECT_NEAR(shot.seconds, row.seconds, 0.001);
        EXPECT_EQ(shot.flies, row.flies);
    }
}

class CannonGames : public TileBot {
protected:
    static constexpr Vec2 belowCannon{320, 50};
    /// So flat that the ball leaves the window under the tiles.
    static constexpr Vec2 sideways{630, 172};

    CannonTileMode& openCannon(int subMode) { return openBoard<CannonTileMode>(10018, subMode); }
    void expectEveryGameCanBePlayedToForty() {
        for (int subMode = 1; subMode <= 5; ++subMode) {
            auto& game = openCannon(subMode);
            // The predicate also ends the wait, so the check after it is what reports a game that
            // stalled below 40.
            shootUntil(*this, game, [&] { return game.score >= 40; });
            EXPECT_GE(game.score, 40) << "sub-mode " << subMode;
        }
    }
};

TEST_F(CannonGames, CanBePlayedAtAPersonsPaceOnThePhone) {
    expectEveryGameCanBePlayedToForty();
}

TEST_F(CannonGames, CanBePlayedAtAPersonsPaceOnTheTablet) {
    useTablet();
    expectEveryGameCanBePlayedToForty();
}

TEST_F(CannonGames, AShotPlaysANoteAndOnlyItsArrivalScores) {
    auto& game = openCannon(3);
    const Tile& first = *game.tileField().lowestDue();
    EXPECT_EQ(rowOf(game, first), 3);
    // Earlier sounds are cleared, so that whatever is heard next belongs to the shot itself.
    forgetEvents();
    tap(game.nextMove().points.at(0));
    EXPECT_FALSE(sounds().empty());
    EXPECT_EQ(game.score, 0);
    EXPECT_TRUE(game.isUnderWay());

    stepUntil([&] { return game.score > 0; }, 1);
    EXPECT_TRUE(first.is(tiles::tapped));
    EXPECT_TRUE(game.balls().empty());
    EXPECT_FALSE(continueIsOffered());
    EXPECT_EQ(awaitResult().score, 1);
}

TEST_F(CannonGames, AGoodPlayerFiresAtAPersonsPaceAndEachBallAtAnotherTile) {
    auto& game = openCannon(3);
    const Tile& first = *game.tileField().lowestDue();
    tap(game.nextMove().points.at(0));
    const std::int64_t firstShot = director().frame();
    // An empty move means that the player is still waiting before the next shot. The gap between
    // two shots must be at least 8 frames.
    stepUntil([&] { return !game.nextMove().points.empty(); }, 1);
    EXPECT_GE(director().frame() - firstShot, 8);
    ASSERT_TRUE(first.is(tiles::waiting)) << "the first ball is still on its way";
    // The first tile still counts as due while its ball is in the air, so it has to be left out to
    // find the one the second ball should go to.
    const Tile& second = *game.tileField().lowest([&](const Tile& tile) { return tile.isDue() && &tile != &first; });
    tap(game.nextMove().points.at(0));
    stepUntil([&] { return game.score >= 2; }, 2);
    EXPECT_TRUE(first.is(tiles::tapped));
    EXPECT_TRUE(second.is(tiles::tapped));
}

TEST_F(CannonGames, ATouchBelowTheCannonLeavesAFreeBallThatWaitsForATile) {
    auto& game = openCannon(2);
    // Puts the tile in the column of the resting ball, so that scrolling brings the two together.
    game.tileField().lowestDue()->setX(320);
    tap(belowCannon);
    step(10);
    ASSERT_EQ(game.balls().size(), 1);
    EXPECT_EQ(game.balls()[0]->position(), Vec2(320, 170));
    // The count still reads 100, so a ball left at rest uses up no ammunition.
    EXPECT_NE(findText("100"), nullptr);
    stepUntil([&] { return game.balls().empty(); }, 1);
    EXPECT_EQ(game.score, 1);
}

TEST_F(CannonGames, TheHundredthBallEndsTheGameWhileItIsStillInTheAir) {
    auto& game = openCannon(2);
    // Three touches in each of 33 rounds fire 99 balls, which leaves the 1 that is looked for
    // below.
    for (int round = 0; round < 33; ++round) {
        tapTogether({sideways, sideways, sideways});
        step();
    }
    EXPECT_NE(findText("1"), nullptr);
    EXPECT_TRUE(game.isUnderWay());
    const std::size_t balls = game.balls().size();
    // Two touches arrive together with one ball left: the first fires it, the second adds nothing.
    tapTogether({sideways, sideways});
    EXPECT_EQ(game.balls().size(), balls + 1);
    EXPECT_FALSE(game.isUnderWay());
    stepUntil([] { return findText("Out of Ammo!") != nullptr; }, 0.5);
    awaitResult(1.6);
}

TEST_F(CannonGames, OnSixLanesATileAboveTheWindowIsSafeAndOnEightItIsNot) {
    for (const auto& [subMode, score] : {std::pair{2, 0}, {3, 1}}) {
        auto& game = openCannon(subMode);
        tap(belowCannon);
        Tile& newest = *tilesIn(game, tiles::waiting).back();
        // The resting ball is moved onto the newest tile by hand, and a single step then decides
        // whether it counts: no point in sub-mode 2, one in sub-mode 3.
        game.balls()[0]->setPosition(newest.centre());
        step();
        EXPECT_EQ(game.score, score);
    }
}

TEST_F(CannonGames, BombsKeepToTheOuterLanesMayLeaveAndLoseWhenHit) {
    auto& game = openCannon(1);
    EXPECT_TRUE(tilesIn(game, bomb::armed).empty());
    tap(belowCannon);
    // The board is cleared by hand, so that it runs for as long as it takes to see many bombs.
    std::set<int> lanes;
    const auto runUntil = [&](const std::function<bool()>& condition) {
        stepUntil(
            [&] {
                // Marking waiting tiles as tapped before the condition is looked at keeps a missed
                // one from ending the game, while bombs are left alone and merely noted.
                for (Tile* tile : tilesIn(game, tiles::waiting))
                    tile->setState(tiles::tapped);
                for (const Tile* tile : tilesIn(game, bomb::armed))
                    lanes.insert(laneOf(*tile));
                return condition();
            },
            200);
    };
    runUntil([&] { return game.playTicks > 1500; });
    // The set is in ascending order, so this also proves that the middle lanes, 2 and 3, had no
    // bomb.
    EXPECT_THAT(lanes, testing::ElementsAre(0, 1, 4, 5));

    // Returns the tile, or null when none is in view, so it serves both as the condition to wait
    // for and as the lookup afterwards.
    const auto bombInView = [&] {
        return game.tileField().lowest(
            [](const Tile& tile) { return tile.is(bomb::armed) && tile.y() > 400 && tile.y() < 900; });
    };
    runUntil(bombInView);
    game.balls()[0]->setPosition(bombInView()->centre());
    step();
    EXPECT_FALSE(game.isUnderWay());
    EXPECT_FALSE(continueIsOffered(1.7));
}

TEST_F(CannonGames, TheTwinCannonsFireSideBySideAndNeverLeaveABall) {
    auto& game = openCannon(4);
    tap(belowCannon);
    EXPECT_TRUE(game.balls().empty());
    // With the tiles moved to the left edge, nothing stands in the way of the two balls while they
    // are measured.
    for (Tile* tile : tilesIn(game, tiles::waiting))
        tile->setX(0);
    tap({520, 270});
    ASSERT_EQ(game.balls().size(), 2);
    // The rotation counts from straight up, so 90 minus it gives the angle from the x axis. The
    // cross product with this unit vector is the gap across the flight, 116 * 0.8 = 92.8, and a
    // second look 8 frames later shows that the balls fly in parallel.
    const Vec2 along = Vec2{1, 0}.rotated(toRadians(90 - game.balls()[0]->rotation()));
    for (int look = 0; look < 2; ++look, step(8)) {
        ASSERT_EQ(game.balls().size(), 2);
        const Vec2 apart = game.balls()[1]->position() - game.balls()[0]->position();
        EXPECT_NEAR(apart.cross(along), 116 * 0.8, 0.5);
    }
}

TEST_F(CannonGames, OnlyTilesInTheUpperHalfJumpAndTheyCannotBeHitMeanwhile) {
    auto& game = openCannon(5);
    shootUntil(*this, game, [&] { return !tilesIn(game, tiles::changing).empty(); });
    EXPECT_NEAR(game.playTicks, 10, 1);
    const std::vector<Tile*> jumping = tilesIn(game, tiles::changing);
    // The lower bound is half the window, 1136 / 2 = 568, less 20 for the way a tile may have
    // moved since it began to jump.
    for (const Tile* tile : jumping)
        EXPECT_THAT(tile->y(), testing::AllOf(testing::Gt(568 - 20), testing::Le(1136 - 71)));
    tap(belowCannon);
    game.balls().back()->setPosition(jumping.back()->centre());
    step();
    EXPECT_TRUE(jumping.back()->is(tiles::changing));
    step(14);
    // One sound is expected for each jumping tile, so the number heard must match the list taken
    // at the start.
    EXPECT_EQ(heard("teleport2.mp3"), std::ssize(jumping));
}

} // namespace
} // namespace nivaro
