/*
 * Plays the Halloween race from the first tile to the win. Before any tap, the waiting tiles must
 * be opaque and show a haunted picture; one tap must then leave its tile empty and set off a
 * single burst of bats.
 */
#include "game/festivals/halloween/HallowMode1.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

using HallowRace = TileBot;

TEST_F(HallowRace, ATappedTileTurnsEmptyInBatsAndTheSelectScreensRaceIsFiftyLong) {
    auto& race = openBoard<HallowMode1>(400002017, 2);
    EXPECT_EQ(race.scoreBoardId, "com.quillmere.NV4_classic_Halloween");
    for (const Tile* tile : tilesIn(race, tiles::waiting)) {
        EXPECT_EQ(tile->opacity(), 255);
        const auto* picture = tile->child<Sprite>(RaceTileMode::skinPictureTag);
        ASSERT_NE(picture, nullptr);
        EXPECT_THAT(picture->shownPicture(), testing::HasSubstr("HalloweenRes/te"));
    }
    Tile& first = *nextTile(race);
    tapTile(race, first);
    EXPECT_EQ(first.opacity(), 0);
    EXPECT_TRUE(first.children().empty());
    // Only bursts with the bat picture are counted, so other particles on the screen do not
    // matter.
    std::size_t bats = 0;
    for (ParticleSystem* burst : findAll<ParticleSystem>())
        bats += burst->shownPicture().find("halloweenBat") != std::string::npos;
    EXPECT_EQ(bats, 1u);
    playUntil(race, [&] { return race.hits() >= 50; });
    EXPECT_TRUE(awaitResult().isSuccess);
}

} // namespace
} // namespace nivaro
