/*
 * Drives the browser's favourites, mixer, popular and search panels with taps, drags and typed
 * text, then compares the game numbers, captions and markers that come up. Starting data enters
 * through the settings, the player's data or a scripted server reply, and has to be in place
 * before the panel that shows it is opened. Restarts in between tell what is stored from what
 * lives in memory.
 */
#include "engine/core/Services.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "game/bridge/Http.h"
#include "game/data/BestScoreKey.h"
#include "game/data/GameIds.h"
#include "game/data/MixerJson.h"
#include "game/data/PopularJson.h"
#include "game/menus/MixModule.h"
#include "game/menus/TableFavourite.h"
#include "game/menus/browser/BarPanel.h"
#include "game/menus/searchLayer.h"
#include "game/modes/mix/MixMode2.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class BrowserPanelsTest : public BrowserTest {
protected:
    void tapShade() { tap({320, 1100}); }

    // The field needs 0.4 seconds to come in before it can take text, and the last frame brings
    // the result list up to date.
    void search(const std::string& text) {
        tapPicture("Magnifier001.png");
        stepSeconds(0.4);
        type(text);
        step();
    }

    // A query without a hit leaves no ListView at all, so its absence has to read as an empty
    // result instead of failing the lookup.
    static Texts results() { return find<ListView>() ? texts(find<ListView>()) : Texts{}; }
};

TEST_F(BrowserPanelsTest, APanelClosesByItsButtonOrTheShadeButNotWhileItSlides) {
    openBrowser();
    for (const char* button : {"Favorites", "MIXER", "Top"}) {
        SCOPED_TRACE(button);
        tapText(button);
        // The panel is still sliding in, so this tap must be lost; the check after 0.3 seconds
        // finds the panel still there.
        tapShade();
        stepSeconds(0.3);
        ASSERT_TRUE(find<BarPanel>());
        // With the slide over, the same button shuts the panel. It is then opened once more so
        // that the shade can shut it too.
        press(button);
        ASSERT_FALSE(find<BarPanel>());
        press(button);
        tapShade();
        ASSERT_FALSE(find<BarPanel>());
    }
    EXPECT_EQ(screen(), Screen::modeBrowser);
}

TEST_F(BrowserPanelsTest, APopularPlaceThatNamesNoGameShowsItsDefault) {
    openBrowser();
    press("Top");
    const std::vector<int> defaults = gamesOn(get<BarPanel>());
    ASSERT_EQ(defaults.size(), 6u);

    // 8999 leads to no game, so the first place falls back to its default. 101 is the race with
    // sub-mode 1, which the tap at the end confirms.
    settings().setInt("popular_mode_0", 8999);
    settings().setInt("popular_mode_1", 101);
    restart();
    bootOnce();
    // Slots are keyed from 1 and tiles counted from 0, so slot 2 is tiles[1], the one expected to
    // wear the marker.
    PopularJson::getInstance().slots.at(2).isNew = 1;
    openBrowser();
    press("Top");
    const std::vector<ModeTile*> tiles = findAll<ModeTile>(&get<BarPanel>());
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[0]->game.gameID, defaults[0]);
    EXPECT_FALSE(findName("tip_circle", tiles[0]));
    EXPECT_TRUE(findName("tip_circle", tiles[1]));
    tap(*tiles[1]);
    expectGame(games::race, 1);
}

TEST_F(BrowserPanelsTest, TheServersPopularListIsShownAndMarkedAsNewUntilItIsSeen) {
    bootOnce();
    provide(std::make_unique<Http>(Http::Server{"example.invalid", "key"}));
    // Any request gets the same reply with a single place, so the panel shrinks from its six
    // defaults to one tile. Its 103 means the race with sub-mode 3.
    httpClient().setTransport([](const auto&...) {
        return HttpResponse{.succeeded = true, .body = R"({"id":1008,"msg":[{"id":1,"game_id":103}]})"};
    });
    openBrowser();
    // The first round sees the marker and uses it up by opening the panel, so the second round
    // must find none.
    for (const bool isNew : {true, false}) {
        openBrowser();
        press("Top");
        EXPECT_THAT(gamesOn(get<BarPanel>()), ElementsAre(games::race));
        EXPECT_EQ(findName("tip_circle") != nullptr, isNew);
    }
    tap(*tileOf(games::race));
    expectGame(games::race, 3);
}

TEST_F(BrowserPanelsTest, FavouritesAreFlaggedUntilSeenAndSurviveARestart) {
    openBrowser();
    EXPECT_FALSE(findName("tip_circle"));
    press("Favorites");
    EXPECT_FALSE(find<TableFavourite>());
    EXPECT_THAT(texts(), Contains(testing::StartsWith("When finish a mode")));

    player().addGameToMyFavorites(games::race, 2);
    // Restarting between adding the favourite and looking for it shows that both the entry and its
    // unseen flag are stored.
    restart();
    openBrowser();
    EXPECT_TRUE(findName("tip_circle"));
    press("Favorites");
    tapShade();
    openBrowser();
    EXPECT_FALSE(findName("tip_circle"));
    press("Favorites");
    tap(*tileOf(games::race));
    expectGame(games::race, 2);
}

TEST_F(BrowserPanelsTest, ADroppedFavouriteKeepsItsPlaceAndOnesWithoutATileLeaveNoGap) {
    bootOnce();
    for (const int gameID : {games::retiredFeature, games::zen, games::blockPuzzle, 12345, games::race, games::arcade,
                             games::towerStacking})
        player().addGameToMyFavorites(gameID, 1);
    openBrowser();
    press("Favorites");
    // Five of the seven are kept, and four of those have a tile, as the list below shows.
    EXPECT_EQ(ModeConfig::GetInstance().favorites().size(), 5u);

    tapPicture("favorites_on.png");
    EXPECT_FALSE(player().getGameOnMyFavorites(games::towerStacking, 1));
    // Rebuilding the cells must not remove the dropped game: it stays in the last place with its
    // mark off, so a second tap can bring it back.
    get<TableView>().reloadData();
    EXPECT_THAT(gamesOn(get<TableFavourite>()),
                ElementsAre(games::zen, games::race, games::arcade, games::towerStacking));
    tapPicture("favorites_off.png");
    EXPECT_TRUE(player().getGameOnMyFavorites(games::towerStacking, 1));
}

TEST_F(BrowserPanelsTest, ADragOnAFavouriteScrollsTheTable) {
    bootOnce();
    for (int gameID = games::race; gameID <= games::heartbeat; ++gameID)
        player().addGameToMyFavorites(gameID, 1);
    openBrowser();
    press("Favorites");
    // The drag starts on a tile on purpose, since the table has to take over a touch that first
    // went down on a game.
    const Vec2 start = tileOf(games::lightning)->worldBox().centre();
    drag(start, start + Vec2{0, 450});
    stepSeconds(2);
    EXPECT_THAT(gamesOn(get<TableFavourite>()), Contains(games::heartbeat));
}

TEST_F(BrowserPanelsTest, TheMixerShowsEachMixAndMarksTheOneTapped) {
    openBrowser();
    press("MIXER");
    auto& list = get<ListView>(&get<MixModule>());
    ASSERT_EQ(list.itemCount(), 10);
    // Mixes are numbered from 1 and rows from 0, so mix 1 is row 0, and row 1, tapped below, opens
    // mix 2.
    for (const auto& [mixID, mix] : MixerJson::getInstance().mixes())
        EXPECT_EQ(gamesOn(*list.item(mixID - 1)), mix.gameIDs);

    // The middle of the row is a tile, which must not take the tap.
    tap(*list.item(1));
    EXPECT_EQ(get<Layout>(list.item(1)).background(), Color(140, 228, 27));
    EXPECT_EQ(waitFor<MixMode2>().gameID, 2);
    EXPECT_EQ(screen(), Screen::mixGame);
}

TEST_F(BrowserPanelsTest, SearchListsSubModesWithTheirBestsAndStartsOne) {
    settings().setInt(bestScoreKey(games::neonTiles, 1), 77);
    settings().setInt(bestScoreKey(games::neonTiles, 2), 12345);
    openBrowser();
    search("nEo");
    // Capitals in the query make no difference. A hit lists the game, the sub-mode, the joined
    // name and the best, where the endless 77 is a count and the race's 12345 a time shown as
    // 12.345.
    EXPECT_THAT(results(), ElementsAre("Neon", "Endless", "Neon-Endless", "Bestscore:77", "Neon", "Race", "Neon-Race",
                                       "Bestscore:12.345"));
    // The letter is added to the text already there, and the longer query matches nothing.
    type("x");
    step();
    EXPECT_FALSE(find<ListView>());

    tapName("clear");
    type("race");
    step();
    EXPECT_THAT(results(), IsSupersetOf({"Race-200", "Bestscore:---"}));
    tapText("Race-50");
    expectGame(games::race, 2);
}

TEST_F(BrowserPanelsTest, SearchFindsChineseNamesAndKeepsThemWhileClosed) {
    useLanguage("zh");
    openBrowser();
    search("街");
    EXPECT_THAT(results(), IsSupersetOf({"街机", "最高分:0"}));
    press("取消");
    EXPECT_FALSE(find<TextField>());

    press("搜索");
    EXPECT_THAT(results(), Contains("街机"));
    tapName("clear");
    EXPECT_FALSE(find<ListView>());
    // Putting the finger down beside the empty field is enough to close it; the finger is not
    // lifted here.
    fingerDown({320, 500});
    stepSeconds(0.4);
    EXPECT_FALSE(find<TextField>());
}

} // namespace
} // namespace nivaro
