#include "game/modes/action/flight/Mode110.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

/// A ball of radius 16 standing on a long platform whose top is at 245, with a wall of a platform ahead.
RunnerWorld standingBall() {
    RunnerWorld world;
    world.windowWidth = 640;
    world.radius = 16;
    world.ball = {192, 200 + Mode110Square::step + 16};
    world.platforms = {{100, 200, 360}, {560, 300, 90}};
    return world;
}

TEST(RunnerWorldTest, TwoJumpsAtMostATapRisingAddsToTheSpeedAndOneFallingSetsItAndLandingEndsThem) {
    RunnerWorld world = standingBall();
    world.jump();
    EXPECT_EQ(world.v, 8);
    world.advance();
    world.jump();
    EXPECT_FLOAT_EQ(world.v, 15.6f);
    world.jump();
    EXPECT_EQ(world.jumps, 2);
    EXPECT_FLOAT_EQ(world.v, 15.6f);

    world = standingBall();
    world.jump();
    while (world.v >= 0)
        world.advance();
    world.jump();
    EXPECT_EQ(world.v, 8);
    for (int frame = 0; frame < 60 && world.jumps > 0; ++frame)
        world.advance();
    EXPECT_EQ(world.jumps, 0);
    EXPECT_EQ(world.v, 0);
    EXPECT_EQ(world.ball.y, 200 + Mode110Square::step + 16);
}

// The ball runs off its platform and meets the side of the next, one square higher, instead of landing on it.
TEST(RunnerWorldTest, TheSideOfAPlatformStopsTheWorldAndTheBallDropsToTheFloor) {
    RunnerWorld world = standingBall();
    world.platforms[0].width = 200;
    world.platforms[1] = {345, 245, 90};
    int frames = 0;
    while (!world.collided && frames++ < 200)
        world.advance();
    ASSERT_TRUE(world.collided);
    const float wallAt = world.platforms[1].x;
    while (!world.hasFallen() && frames++ < 400)
        world.advance();
    EXPECT_TRUE(world.hasFallen());
    EXPECT_EQ(world.platforms[1].x, wallAt);
}

using RunnerTest = MixTest;

TEST_F(RunnerTest, PlatformsChangeByFourLevelsAtMostAndOneSquareIsFollowedByAWiderOneFurtherOn) {
    const auto& game = openGame<Mode110>(300007, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    const float base = 0.35f * windowSize().height;
    // The bot plays on while the platforms come and go; those in the list are checked every second.
    for (int second = 0; second < 30; ++second) {
        play(game, 60);
        const auto& platforms = game.world().platforms;
        ASSERT_EQ(platforms.size(), 25U);
        for (std::size_t i = 1; i < platforms.size(); ++i) {
            const RunnerWorld::Platform& before = platforms[i - 1];
            const RunnerWorld::Platform& next = platforms[i];
            const float level = (next.y - base) / Mode110Square::step;
            EXPECT_GE(level, -0.01f);
            EXPECT_LE(level, 8.01f);
            EXPECT_LE(std::abs(next.y - before.y), 4 * Mode110Square::step + 0.01f);
            const float gap = next.x - before.x - before.width;
            EXPECT_GE(gap, Mode110Square::step - 0.1f);
            if (before.width == Mode110Square::step) {
                EXPECT_GE(next.width, 2 * Mode110Square::step);
                EXPECT_GE(gap, 2 * Mode110Square::step - 0.1f);
            }
        }
    }
    EXPECT_GT(game.score, 10);
    EXPECT_FALSE(game.reliveOffered);
}

} // namespace
} // namespace nivaro
