/*
 * Checks what the game reads out of its data tables. Most tests put a few rows of their own into
 * tables() and ask the singleton that serves them, so the rows must be in place before the first
 * lookup or loadJson(). The rest compare the lists of samples with the files of the package, or
 * try the small text helpers of GlobalData.
 */
#include "engine/io/Language.h"
#include "game/data/CollectJson.h"
#include "game/data/Date.h"
#include "game/data/FestivalManager.h"
#include "game/data/GlobalData.h"
#include "game/data/KeyToneJson.h"
#include "game/data/MixerJson.h"
#include "game/data/PopularJson.h"
#include "game/data/SubmitData.h"
#include "tests/support/DataFixture.h"

namespace nivaro {
namespace {

using testing::ElementsAre;
using TableViewsTest = DataFixture;

TEST_F(TableViewsTest, HelpClosesItsGapsAndTheLaterRowOfASubModeWins) {
    // Both rows claim game 10003 with mode 2. The pair leads to the later row, 3, while row 7 can
    // still be found by its own id. A pair without a row gives 0.
    tables().modeData = Table<tagDataDate>({
        {.id = 7, .gameID = 10003, .modeID = 2, .help = {{{"一", "one"}, {"二", ""}, {"三", "three"}}}},
        {.id = 3, .gameID = 10003, .modeID = 2},
    });
    const Date& modes = Date::GetInstance();
    EXPECT_THAT(modes.find(7)->helpLines, ElementsAre("one", "three"));
    EXPECT_EQ(modes.dataID(10003, 2), 3);
    EXPECT_EQ(modes.dataID(10003, 1), 0);

    SubmitData& counters = SubmitData::getInstance();
    // 3 is counted twice, 7 once. 99 has no row and leaves no trace in the JSON, and the keys come
    // out in rising order although 7 was counted first.
    for (const int dataID : {7, 3, 3, 99})
        counters.saveSumitData(dataID);
    EXPECT_EQ(counters.getSendData(), R"({"3":2,"7":1})");
    counters.clear();
    EXPECT_EQ(counters.getSendData(), "");
}

TEST_F(TableViewsTest, ThemesAreOrderedBySortValueWithTheLaterOfEqualsFirst) {
    // Each row is an id and its sort value. 1 and 3 share the value 5, so the later row, 3, goes
    // ahead of 1.
    tables().themes = Table<tagDataCollect>({{1, 5}, {2, 3}, {3, 5}, {4, 1}});
    std::vector<int> ids;
    for (const tagDataCollect* theme : CollectJson::getInstance().ordered())
        ids.push_back(theme->id);
    EXPECT_THAT(ids, ElementsAre(4, 2, 3, 1));
}

TEST_F(TableViewsTest, APopularPlaceKeepsWhatTheServerNamed) {
    tables().popularSlots = Table<tagDataPopular>({{8, 101}, {9, 201}});
    PopularJson& popular = PopularJson::getInstance();
    // Saved before the load, which must then leave 45 in the second slot instead of the 201 of its
    // row.
    popular.savePopularID(45, 1);
    popular.loadJson();
    EXPECT_EQ(std::pair(popular.slots[8].gameID, popular.slots[9].gameID), std::pair(101, 45));
    // The comparison stands to the left of isChanged, so the flag is read after the call has had
    // its effect.
    EXPECT_FALSE(popular.comparePopularID(45, 0) || popular.isChanged);
    EXPECT_TRUE(popular.comparePopularID(201, 1) && popular.isChanged);
    EXPECT_EQ(popular.newCount, 1);
}

TEST_F(TableViewsTest, AMixListsOnlyItsGames) {
    tables().mixers = Table(std::vector{tagDataMixer{7, {10003, 0, 10021}}});
    MixerJson::getInstance().loadJson();
    EXPECT_THAT(MixerJson::getInstance().find(7)->gameIDs, ElementsAre(10003, 10021));
}

TEST_F(TableViewsTest, EveryKeyToneAndNoteSampleIsInThePackage) {
    using enum Instrument;
    KeyToneJson::getInstance().loadJson();
    EXPECT_EQ(KeyToneJson::getInstance().find(off), nullptr);
    EXPECT_EQ(GlobalData::getInstance().noteSamples.size(), 54u);
    for (const Instrument instrument : {piano, guitar, zither, harp, drum, classic}) {
        for (const std::string& tone : *KeyToneJson::getInstance().find(instrument))
            EXPECT_TRUE(files().exists(tone + ".mp3")) << tone;
        // The equality also demands that the classic folder lacks these samples, so adding them
        // there fails the test.
        for (const std::string& sample : GlobalData::getInstance().noteSamples)
            EXPECT_EQ(files().exists(GlobalData::getPatheByID(instrument) + sample), instrument != classic) << sample;
    }
}

TEST_F(TableViewsTest, LoadingClearsTheFestivalOfAChineseDevice) {
    setLanguage("zh");
    EXPECT_TRUE(FestivalManager::getInstance().isRunning(Festival::newYear));
    // The dot in the folder's name is passed over: the suffix goes before the first dot of the
    // file name.
    EXPECT_EQ(GlobalData::getInstance().getNameWithLanguage("a.b/logo.fw.png"), "logo_cn.fw.png");
    EXPECT_EQ(FestivalManager::getInstance().curFestival, Festival::none);
}

TEST_F(TableViewsTest, AListKeepsItsEmptyPieces) {
    std::vector<std::string> list{"old"};
    GlobalData::stringToVectorString("null", list);
    GlobalData::stringToVectorString("", list);
    EXPECT_THAT(list, ElementsAre("old"));
    // Four bars make five pieces, the outer two empty. A real list replaces "old", which "null"
    // and the empty text had left alone.
    GlobalData::stringToVectorString("|a||b|", list);
    EXPECT_THAT(list, ElementsAre("", "a", "", "b", ""));
}

} // namespace
} // namespace nivaro
