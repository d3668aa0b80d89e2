/*
 * Checks how JsonManager turns JSON files into tables, first with the shipped files and then with
 * small files written by the test. The later tests write only the files they need into the
 * writable folder and pass its path to the constructor. A table whose file was not written, such
 * as the songs in the last test, is expected to be empty.
 */
#include "game/classic/JsonManager.h"

#include "engine/io/Files.h"
#include "engine/io/Language.h"
#include "game/classic/DataManager.h"
#include "tests/support/Stage.h"

namespace nivaro {
namespace {

using JsonManagerTest = Stage;

TEST_F(JsonManagerTest, TheShippedTablesLoadInTheDevicesLanguage) {
    EXPECT_EQ(JsonManager().songs.at(1).Name, "Ode to Joy");

    // The temporary above was filled before this call. The shared instance is asked for only
    // afterwards, so its names are expected in Chinese.
    setLanguage("zh");
    const JsonManager& tables = JsonManager::getInstance();
    EXPECT_EQ(tables.songs.size(), 55u);
    EXPECT_EQ(tables.songs.at(1).Name, "欢乐颂");
    EXPECT_FALSE(tables.stages.empty() || tables.grades.empty() || tables.texts.empty() || tables.heartShop.empty() ||
                 tables.exchanges.empty() || tables.clicks.empty());

    const DataManager& data = DataManager::getInstance();
    EXPECT_TRUE(data.isChinese);
    EXPECT_EQ(data.firstInitialValue, 5);
    EXPECT_EQ(data.secondInitialValue, 300);
}

TEST_F(JsonManagerTest, OddElementsKeepTheirStartingValuesOrAreSkipped) {
    files().write("Configure.json", R"([{"ID": 1, "Type": 1}, {"ID": 1, "Num": 7}, {"ID": "2"}, 3, null])");
    files().write("Music.json", R"([{"MusicID": 4, "Star_1": 1, "Star_2": "x", "Star_4": 4, "Speed": 1e30}])");
    files().write("Grade.json", R"([{"Level": 1, "Icon": "null"}, {"Level": 2, "Icon": 12, "Res": true}])");
    files().write("Exchange.json", R"([{"id": 1, "gem": 2.9}, {"gem": 5}])");
    files().write("Shop_Hp.json", R"([{"Hp": 1}, {"Price": 9}, {"Hp": 3}])");
    const JsonManager tables(files().writablePath());

    // Both rows with ID 1 stay in the list and the map answers with the later one; the text ID,
    // the 3 and the null give no row.
    EXPECT_EQ(tables.stages.size(), 2u);
    EXPECT_EQ(tables.secondStages.size(), 1u);
    EXPECT_EQ(tables.stageMap.at(1).Num, 7);
    EXPECT_EQ(tables.songs.at(4).stars, (std::array{1, 0, 0, 4, 0, 0}));
    // A number too large for an int is held at the largest int.
    EXPECT_EQ(tables.songs.at(4).Speed, std::numeric_limits<int>::max());
    EXPECT_EQ(tables.grades.at(1).Icon + "," + tables.grades.at(2).Icon + "," + tables.grades.at(2).Res, ",12,");
    EXPECT_EQ(tables.exchanges.size(), 1u);
    EXPECT_EQ(tables.exchanges.at(1).gem, 2);
    // Keys are positions in the file counted from 0, so the row without Hp is dropped but still
    // uses up key 1.
    EXPECT_FALSE(tables.heartShop.contains(1));
    EXPECT_EQ(tables.heartShop.at(2).Hp, 3);
}

TEST_F(JsonManagerTest, ADamagedFileIsAnEmptyTableAndSparesTheOthers) {
    files().write("Configure.json", R"([{"ID": 1}, {"ID")");
    files().write("Text.json", R"({"ID": 1})");
    // A million open brackets would exhaust the stack of a parser that recurses without a limit.
    files().write("Grade.json", std::string(1'000'000, '['));
    files().write("Click.json", R"([{"sound_id": 8}])");
    const JsonManager tables(files().writablePath());

    EXPECT_TRUE(tables.stages.empty() && tables.texts.empty() && tables.grades.empty() && tables.songs.empty());
    EXPECT_EQ(tables.clicks, std::vector{8});
}

} // namespace
} // namespace nivaro
