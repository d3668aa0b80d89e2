/*
 * Plays the flappy Halloween game to its first point and checks that the passed pair of pillars is
 * spent: hidden, without collision, and burst into bats.
 */
#include "game/festivals/halloween/HallowMode4.h"

#include "engine/animation/ParticleSystem.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class HallowFlappy : public MixTest {};

TEST_F(HallowFlappy, APassedPairScoresOnceAndVanishesInBatsAndTheBallIsItsOwnPicture) {
    const auto& game = openGame<HallowMode4>(400002020, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    EXPECT_EQ(game.ball().width(), game.ball().boundingBox().width) << "the ball is not scaled";
    playTill(game, [&] { return game.score >= 1; });
    const PillarPair& first = *game.pairs().front();
    EXPECT_FALSE(first.isVisible());
    // The opening grown by 800 reaches far over both pillars, so false means that the passed pair
    // has stopped colliding.
    EXPECT_FALSE(first.touches(first.opening().expanded(800)));
    std::size_t bats = 0;
    for (ParticleSystem* burst : findAll<ParticleSystem>())
        bats += burst->shownPicture().find("halloweenBat") != std::string::npos;
    EXPECT_EQ(bats, 2u);
    // The ball goes on flying past the same pair here, which must not score again.
    stepSeconds(0.3);
    EXPECT_EQ(game.score, 1);
}

} // namespace
} // namespace nivaro
