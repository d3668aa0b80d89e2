/*
 * Checks a hopping game in two ways: its scoring and speed rules as plain static functions, and
 * its play through touches on an opened game. The play tests wait for touches to be taken, steer
 * the ball with a held finger and step until the next landing. They then read the outcome from the
 * score, the last landing and the places of the slabs.
 */
#include "game/modes/action/stage3d/ModeHop123.h"

#include "engine/draw/Sprite3D.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Hop = ModeHop123;

class CubeHop : public MixTest {
protected:
    const Hop& open() {
        bootOnce();
        const auto& game = openGame<Hop>(300013);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST(CubeHopRules, ALandingScoresOnTheSlabAndTwiceOnItsMiddleLine) {
    // A slab 10 across at x 50: a landing reaches a unit past its sides, a perfect one half a unit from its middle.
    const struct {
        float x;
        int points;
    } cases[] = {{43.99f, 0}, {44, 1}, {49.49f, 1}, {49.5f, 2}, {50, 2}, {50.5f, 2}, {50.51f, 1}, {56, 1}, {56.01f, 0}};
    for (const auto& landing : cases)
        EXPECT_EQ(Hop::landingPoints(landing.x, 50, 10), landing.points) << landing.x;
}

TEST(CubeHopRules, TheRowSpeedsUpFromTenPointsToNinety) {
    // From ten points on each further point adds 0.8: at 35 the speed is 50 + 25 * 0.8 = 70, and
    // at 60 it reaches 90 and stays there.
    const struct {
        int score;
        float speed;
    } cases[] = {{0, 50}, {9, 50}, {10, 50}, {11, 50.8f}, {35, 70}, {60, 90}, {200, 90}};
    for (const auto& row : cases)
        EXPECT_FLOAT_EQ(Hop::speedAt(row.score, 50), row.speed) << row.score;
}

TEST_F(CubeHop, TheRowWaitsForTheFirstTouchAndItsFirstHopLandsOnTheNextSlab) {
    const auto& game = open();
    ASSERT_EQ(game.cubes().size(), 6u);
    EXPECT_GT(Hop::footprint(*game.cubes().front()), 9) << "a perfect landing must be possible";
    // Six slabs 30 apart: 50, 20, -10, -40, -70 and -100.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(game.cubes()[i]->positionZ(), 50 - 30.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(game.cubes().front()->x(), 50) << "the first slab stands under the ball";
    step(60);
    EXPECT_FLOAT_EQ(game.cubes().front()->positionZ(), 50);
    EXPECT_TRUE(game.isWaiting());

    // The finger lands and slides the ball onto the second slab, 25 units away: half a second at 50 units a second.
    const float x = 320 + (game.cubes()[1]->x() - game.ball().x()) * 10;
    fingerDown({320, 400});
    fingerMove({x, 400});
    // The landing is due after about 30 frames, so 28 fall just short of it and four more go past
    // it.
    step(28);
    EXPECT_EQ(game.score, 0);
    step(4);
    EXPECT_EQ(game.lastLanding(), 2);
    EXPECT_EQ(game.score, 2);
    EXPECT_EQ(game.perfectLabel().opacity(), 255);
    fingerUp({x, 400});
}

TEST_F(CubeHop, ALandingBesideTheSlabFreezesTheRowWithTheMissedSlabUnderTheBall) {
    const auto& game = open();
    // Steered far to the side.
    fingerDown({320, 400});
    fingerMove({620, 400});
    step(2);
    ASSERT_TRUE(game.isUnderWay());
    stepUntil([&] { return !game.isUnderWay(); });
    EXPECT_EQ(game.lastLanding(), 0);
    step(40);
    // Finds the slab closest to z 50, the ball's line, whatever its place in the list.
    const Sprite3D* nearest = game.cubes().front();
    for (const Sprite3D* cube : game.cubes())
        if (std::abs(cube->positionZ() - 50) < std::abs(nearest->positionZ() - 50))
            nearest = cube;
    EXPECT_NEAR(nearest->positionZ(), 50, 0.01f);
    const float z = nearest->positionZ();
    step(10);
    EXPECT_FLOAT_EQ(nearest->positionZ(), z) << "the row has stopped";
    fingerUp({620, 400});
}

TEST_F(CubeHop, TheRecordMarkerLiesOnTheSlabNumberedLikeTheBest) {
    // Has to be stored before the game opens. A best of 3 means the third slab, which is number 2
    // counting from 0.
    settings().setInt("best_score_300013_1", 3);
    const auto& game = open();
    ASSERT_NE(game.recordMarker(), nullptr);
    EXPECT_EQ(game.recordMarker()->parent(), game.cubes()[2]);
}

} // namespace
} // namespace nivaro
