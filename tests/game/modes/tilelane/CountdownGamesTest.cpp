/*
 * Plays the two games that run against a falling clock. In the first, each level asks for more
 * tiles and adds time to what was left; in the second, a completed leg sets the clock back to ten
 * seconds. The tests tap exact numbers of tiles to reach the edge of a level or leg, then compare
 * clock, texts and result. The best level is kept in the settings between games.
 */
#include "engine/text/Label.h"
#include "game/modes/tilelane/CountdownTileMode.h"
#include "tests/support/TileBot.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

using CountdownGames = TileBot;

TEST_F(CountdownGames, EachLevelAsksForTenMoreAndKeepsTheTimeThatWasLeft) {
    auto& game = openGame<CountdownTileMode>(10008);
    stepSeconds(1);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"1", "30", "0.00"}));
    tapTile(game, *game.tileField().lowestDue());
    EXPECT_EQ(game.hits(), 0) << "the panel holds the game";

    playTiles(game, 1);
    const float atStart = game.time();
    stepSeconds(2);
    // The clock runs at 0.9 of the stepped time, so 2 seconds take off 1.8.
    EXPECT_NEAR(atStart - game.time(), 1.8, 0.001);
    playTiles(game, 29);
    const float left = game.time();
    stepSeconds(1);
    EXPECT_THAT(texts(), testing::IsSupersetOf(Texts{"2", "40", fmt::format("{:.2f}", left)}));
    stepSeconds(5);
    // The clock stands still behind the level panel, so after 6 seconds it holds the time left
    // plus the 10 for the new level.
    EXPECT_FLOAT_EQ(game.time(), left + 10);

    playTiles(game, 39);
    EXPECT_TRUE(game.isTouchEnabled());
    // One tap completes the 40 of level 2, and 7 more count towards level 3, which makes 77 in
    // all.
    playTiles(game, 1 + 7);
    stepUntil([] { return findText("Time Out!!") != nullptr; });
    EXPECT_FALSE(continueIsOffered());
    EXPECT_EQ(awaitResult().score, 30 + 40 + 7);
    EXPECT_EQ(awaitResult().unitText, "Level:3");
    EXPECT_EQ(settings().getInt("bestLevelMode6"), 3);
}

TEST_F(CountdownGames, AWorseRaceLeavesTheBestLevelAndMayBeContinuedFromItsFirstTap) {
    settings().setInt("bestNumMode6", 77);
    settings().setInt("bestLevelMode6", 3);
    auto& game = openBoard<CountdownTileMode>(10008);
    playTiles(game, 32);
    tapWrong(game);
    const float left = game.time();
    ASSERT_TRUE(continueIsOffered());
    stepSeconds(1);
    EXPECT_TRUE(findText("45"));
    takeContinue();
    stepSeconds(1);
    EXPECT_EQ(game.time(), left);
    playTiles(game, 1);
    EXPECT_EQ(awaitResult().score, 33);
    EXPECT_EQ(settings().getInt("bestLevelMode6"), 3);
}

TEST_F(CountdownGames, TheTapAfterALegOf51SetsTheRelayClockBackToTen) {
    auto& game = openBoard<CountdownTileMode>(10014);
    const Node& bar = *game.child("progressBar");
    playTiles(game, 25);
    EXPECT_EQ(bar.color(), Color(255, 250, 0));
    playTiles(game, 26);
    stepSeconds(0.3);
    // The bar grows by 1/50 for each tile: 51 give 1.02, and the first tile of the next leg brings
    // it back to 0.02.
    EXPECT_FLOAT_EQ(bar.scaleX(), 1.02f);
    EXPECT_EQ(bar.color(), Color(5, 255, 0));
    EXPECT_LT(game.time(), 9);

    playTiles(game, 1);
    EXPECT_NEAR(game.time(), 10, 0.04);
    EXPECT_TRUE(findText("10\""));
    stepUntil([&] { return game.time() < 7.501f; });
    // The colour follows the part of ten seconds that is left: at three quarters red is half on
    // under full green, and at one quarter green is half on under full red.
    EXPECT_EQ(get<Label>(findText("7.50")).textColor(), Color(127, 255, 0));
    EXPECT_FLOAT_EQ(bar.scaleX(), 0.02f);
    stepSeconds(5);
    EXPECT_EQ(get<Label>(findText("2.50")).textColor(), Color(255, 127, 0));

    stepUntil([] { return findText("Time out!!") != nullptr; });
    EXPECT_FALSE(continueIsOffered());
    EXPECT_EQ(awaitResult().score, 52);
}

} // namespace
} // namespace nivaro
