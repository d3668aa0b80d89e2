#include "game/festivals/halloween/HallowMode2.h"

#include "engine/animation/ParticleSystem.h"
#include "game/modes/tilelane/Tile.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

class HallowArcade : public TileBot {};

TEST_F(HallowArcade, ATappedTileVanishesInBatsAndEachCellShowsAHauntedPicture) {
    auto& game = openScroller(400002018);
    const Tile* first = game.nextTile();
    ASSERT_NE(first, nullptr);
    const Node* picture = first->skin();
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->shownPicture().find("HalloweenRes/te"), std::string::npos);
    // Stretched over one cell, whatever the picture's own size.
    EXPECT_FLOAT_EQ(picture->boundingBox().width, windowSize().width / 4);
    EXPECT_FLOAT_EQ(picture->boundingBox().height, windowSize().height / 4);

    tapTile(game, *first);
    step(1);
    EXPECT_EQ(game.score, 1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->skin(), nullptr);
    const auto bursts = findAll<ParticleSystem>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NE(bursts.front()->shownPicture().find("halloweenBat"), std::string::npos);
    // At the tile's middle when it was tapped; the board has scrolled three frames since.
    const Vec2 off = bursts.front()->worldBox().centre() - first->worldBox().centre();
    EXPECT_LT(std::abs(off.x), 1);
    EXPECT_LT(std::abs(off.y), 4 * game.speed());
}

} // namespace
} // namespace nivaro
