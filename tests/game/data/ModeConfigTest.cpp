/*
 * Builds ModeConfig from three small rows and checks the entries, search results, favourites and
 * counts of new modes that it derives from them. The fixture fills the mode table before a test
 * first asks for the instance, because entries are made from the rows and the language of that
 * moment. A test that changes either of them afterwards relaunches ModeConfig to see the effect.
 * Favourites and plays are entered through ModeBaseData and read back from ModeConfig, so those
 * tests cover the two working together.
 */
#include "game/data/ModeConfig.h"

#include "engine/io/Language.h"
#include "engine/scene/Director.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "tests/support/DataFixture.h"

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ModeConfigTest : public DataFixture {
protected:
    ModeConfigTest() {
        // The row has two sub-modes but fills places 0 and 2. Both must be found, so going through
        // just the first subModeCount places would lose "Three".
        tagDataMod gapped{.id = 10002,
                          .name = {"竞速", "Race é"},
                          .acceptsThemes = true,
                          .badge = TileBadge::videoOffer,
                          .subModeCount = 2,
                          .continueThresholds = "10|x|20",
                          .continuePrice = 35};
        gapped.subModes[0] = {{"一", "One"}, colors::red};
        gapped.subModes[2] = {{"三", "Three"}, colors::black};
        // The highest of the regular ids stands first, so a test can tell the lowest row from the
        // first one and sorted results from table order.
        tables().modes = Table<tagDataMod>({{.id = 10069, .name = {"追踪", "Trace"}, .continueThresholds = "null"},
                                            gapped,
                                            {.id = 20001, .name = {"竞", "Racer"}, .badge = TileBadge::videoOffer}});
    }

    // The first call creates the instance, so the tables must be ready by then. The id must have
    // an entry, since the pointer is followed at once.
    static const MODE_DATA_STRUCT& entry(int gameID) { return *ModeConfig::GetInstance().getdataByID(gameID); }
};

TEST_F(ModeConfigTest, ARowBecomesAnEntryInTheDevicesLanguage) {
    // Only the plain Latin letters become capitals; the é keeps its form.
    EXPECT_EQ(entry(10002).displayName, "RACE é");
    EXPECT_THAT(entry(10002).subModeNames, ElementsAre("One", "Three"));
    EXPECT_THAT(entry(10002).subModeColors, ElementsAre(colors::red, colors::black));
    // A part that is no number becomes 0 and holds its place, so the later thresholds do not move
    // up. The text "null" means no thresholds at all.
    EXPECT_THAT(entry(10002).continueThresholds, ElementsAre(10, 0, 20));
    EXPECT_THAT(entry(10069).continueThresholds, IsEmpty());
    EXPECT_EQ(ModeConfig::GetInstance().getdataByID(5), nullptr);
    EXPECT_EQ(ModeConfig::getFontSizeWithString("Zen"), 35);
    EXPECT_EQ(ModeConfig::getFontSizeWithString("Eleven long"), 25);

    setLanguage("zh");
    relaunch<ModeConfig>();
    EXPECT_EQ(entry(10002).displayName, "竞速");
    EXPECT_THAT(entry(10002).subModeNames, ElementsAre("一", "三"));
    EXPECT_EQ(entry(games::classicSong).record->name.english, "雪键2");
    EXPECT_EQ(ModeConfig::getFontSizeWithString("Zen"), 40);
}

TEST_F(ModeConfigTest, BuiltInGamesCopyTheLowestRow) {
    director().setDesignSize({768, 1024});
    const ModeConfig& modes = ModeConfig::GetInstance();
    // Two of the three rows are regular ones and six games are built in. The full list also holds
    // the VIP row and four more entries.
    EXPECT_EQ(modes.regularEntries().size(), 2u + 6);
    EXPECT_THAT(modes.vipEntries(), ElementsAre(testing::Key(20001)));
    EXPECT_EQ(modes.allEntries().size(), 3u + 6 + 4);

    // The copied record keeps the id 10002 and the price 35 of its source, so record->id is not
    // the id under which the entry is found. The sub-mode count is set to 1 and no sub-mode names
    // are taken over.
    const MODE_DATA_STRUCT& song = entry(games::classicSong);
    EXPECT_EQ(song.icon, "nivaro2_icon_Ipad.png");
    EXPECT_EQ(std::tuple(song.record->id, song.record->continuePrice, song.record->subModeCount),
              std::tuple(10002, 35, 1));
    EXPECT_TRUE(song.record->acceptsThemes && !song.record->skipsSilentTiles && song.subModeNames.empty());
    EXPECT_TRUE(entry(games::colourSpinner).record->skipsSilentTiles);

    const MODE_DATA_STRUCT& holiday = entry(400002020);
    EXPECT_EQ(holiday.record->name.english, "RARO DAREROR");
    EXPECT_THAT(holiday.subModeNames, ElementsAre("1"));
    EXPECT_TRUE(!holiday.record->acceptsThemes && holiday.record->skipsSilentTiles);

    tables().modes = {};
    EXPECT_EQ(relaunch<ModeConfig>().allEntries().size(), 6u + 4) << "without any row to copy";
}

TEST_F(ModeConfigTest, TheSearchMatchesCapitalsAndSkipsVipGames) {
    const ModeConfig& modes = ModeConfig::GetInstance();
    // Names are compared as displayed, in capitals, and a match may lie inside a word: TRACE
    // contains RACE. Lower case therefore finds nothing, and neither does an empty text. RACER
    // belongs only to the VIP game.
    EXPECT_THAT(modes.getSearchList("RACE"), ElementsAre(10002, 10069));
    for (const char* text : {"race", "", "RACER", "NIVARO"})
        EXPECT_THAT(modes.getSearchList(text), IsEmpty()) << text;
}

TEST_F(ModeConfigTest, FavouritesKeepTheirOrderAndSurviveALaunch) {
    ModeBaseData& player = ModeBaseData::GetInstance();
    // Creating the instance first means that the changes below must reach a list that already
    // exists, not just the stored one.
    ModeConfig::GetInstance();
    for (const auto& [game, mode] : {std::pair{games::classicSong, 1}, {10069, 1}, {10002, 2}, {games::classicSong, 1}})
        player.addGameToMyFavorites(game, mode);
    player.deleteGameToMyFavorites(10069, 1);
    // Sub-mode 1 of this game was not added, so nothing may be removed; its favourite is sub-mode
    // 2.
    player.deleteGameToMyFavorites(10002, 1);
    EXPECT_THAT(ModeConfig::GetInstance().favorites(), ElementsAre("faviote_97988_1", "faviote_10002_2"));
    EXPECT_THAT(relaunch<ModeConfig>().favorites(), ElementsAre("faviote_10002_2", "faviote_97988_1"));

    // The last part is the sub-mode and the number before it the game. Where no such number
    // stands, the game stays at the -1 set beforehand.
    for (const auto& [key, expected] :
         {std::pair{"faviote_10012_3", std::pair{10012, 3}}, {"a_7", {-1, 7}}, {"9", {-1, 9}}}) {
        std::pair ids{-1, -1};
        ModeConfig::getGameAndModeID(key, ids.first, ids.second);
        EXPECT_EQ(ids, expected);
    }
}

TEST_F(ModeConfigTest, OnlyAFirstPlayLowersTheCountOfNewModes) {
    ModeConfig& modes = ModeConfig::GetInstance();
    EXPECT_EQ(modes.newModeCount(), 2);
    // Game 10002 is played twice, and 7 has no entry. The four plays together lower the count by
    // one, from 2 to 1.
    for (const gameOverData play : {gameOverData{10002, 1}, {10002, 1}, {10069, 1}, {7, 1}})
        ModeBaseData::GetInstance().gameOver(play);
    EXPECT_EQ(modes.newModeCount(), 1);
    EXPECT_EQ(modes.getModeUpdateNum(10069, 3), 1) << "its second sub-mode never counts";
    EXPECT_EQ(modes.getModeUpdateNum(20001, 0), 1);
}

} // namespace
} // namespace nivaro
