/*
 * Plays the New Year race, whose tiles are red packets, and checks its look, its finish and its
 * replay. The tile bot taps the right tiles or a wrong one, and the tests then look at the pieces
 * of the field and the nodes on screen. A race that is won sets its score at the finish, so a
 * score above zero serves as the sign that it is over.
 */
#include "game/festivals/newyear/NewYearMode1.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "game/data/FestivalManager.h"
#include "game/festivals/SnowLayer.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

using NewYearMode1Test = TileBot;

TEST_F(NewYearMode1Test, PacketsOpenWhenTappedOnAStillGroundAndAWrongTapShowsARedLane) {
    bootOnce();
    FestivalManager::getInstance().curFestival = Festival::newYear;
    auto& race = openBoard<RaceTileMode>(600000, 3);
    EXPECT_EQ(findAll<SnowLayer>().size(), 2u);
    // The tile itself is fully transparent, and the packet is seen through the skin picture laid
    // on it.
    for (const Tile* tile : tilesIn(race, tiles::waiting)) {
        EXPECT_EQ(tile->opacity(), 0);
        EXPECT_THAT(skinPictureOn(*tile), testing::MatchesRegex(".*ny_red_tile[1-3]_iph5.png"));
    }
    const Node* ground = findPicture("ny_red_bg.png");
    ASSERT_NE(ground, nullptr);
    // Other particles may be running already, so the three of the opened packet are counted on top
    // of these.
    const int particlesBefore = static_cast<int>(findAll<ParticleSystem>().size());
    Tile& first = *nextTile(race);
    tapTile(race, first);
    EXPECT_THAT(skinPictureOn(first), testing::MatchesRegex(".*qian_0[1-3].png"));
    EXPECT_EQ(static_cast<int>(findAll<ParticleSystem>().size()), particlesBefore + 3);
    stepSeconds(0.3);
    // The tiles have moved on after the tap, but the ground must stay where it was.
    EXPECT_EQ(ground->y(), 0);

    tapWrong(race);
    const auto redLaneShows = [] {
        return std::ranges::any_of(findAll<ColorLayer>(), [](const ColorLayer* layer) {
            // Colour alone is not enough: the lane must also be visible, fully opaque and without
            // children, which tells it from other layers of the same colour.
            return layer->isVisible() && layer->color() == colors::wrongTap && layer->opacity() == 255 &&
                   layer->children().empty();
        });
    };
    stepUntil(redLaneShows, 1.2);
    EXPECT_TRUE(redLaneShows());
    EXPECT_FALSE(continueIsOffered());
    EXPECT_EQ(awaitResult().diamonds, 0);
}

TEST_F(NewYearMode1Test, TheLastTwoPacketsLieBelowTheFinishLine) {
    bootOnce();
    auto& race = openBoard<RaceTileMode>(600000, 1);
    playTiles(race, 18);
    stepSeconds(0.3);
    const auto bands = tilesIn(race, tiles::band);
    // Several pieces can be bands, and the finish line is the highest of them.
    const auto finish = std::ranges::max_element(bands, {}, [](const Tile* band) { return band->y(); });
    ASSERT_NE(finish, bands.end());
    for (const Tile* tile : race.tileField().pieces())
        if (tile != *finish && tile->isVisible()) {
            // The other visible pieces lie more than 10 points below the finish line, so none of
            // them touches or crosses it.
            EXPECT_LT(tile->y() + 10, (*finish)->y());
        }
    // After 18 taps these two are the rest of the race.
    EXPECT_EQ(tilesIn(race, tiles::waiting).size(), 2u);
    playUntil(race, [&] { return race.score > 0; });
    EXPECT_TRUE(awaitResult().isSuccess);
}

TEST_F(NewYearMode1Test, ReplayStaysANewYearGame) {
    bootOnce();
    auto& race = openBoard<RaceTileMode>(600000, 1);
    playUntil(race, [&] { return race.score > 0; });
    awaitResult();
    // The replay goes through the New Year mode itself, which must choose its own game screen and
    // leave the mark that the next game is a repeat.
    get<NewYearMode1>().onAgainGame();
    EXPECT_EQ(screen(), Screen::newYearGame);
    EXPECT_TRUE(settings().getBool("isAgain"));
}

} // namespace
} // namespace nivaro
