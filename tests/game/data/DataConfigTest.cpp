/*
 * Feeds byte strings to the readers of the game's data files and checks the rows that come out.
 * The fixture scrambles plain bytes, writes them under a fresh name and hands the path to
 * DataConfig, while an observer collects the names of files that are reported. The row count over
 * the tables shows how far reading got, and the collected names show whether a shortfall was
 * noticed. The tests go from blank files with a few fields filled in, through the shipped tables,
 * to cut and randomly damaged ones, and end with JSON text and the levels built from it.
 */
#include "game/BuildSettings.h"
#include "game/data/AESFile.h"
#include "game/data/Mode103Json.h"
#include "tests/support/DataFixture.h"

#include <set>

namespace nivaro {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class DataFileTest : public DataFixture {
protected:
    DataFileTest() {
        // The observer captures this, so it is usable only while the fixture lives. Names go into
        // a set, so a file that is reported twice counts once.
        files().setMissingObserver([this](const std::string& name) { reported.insert(name); });
    }

    /// Loads the unscrambled bytes as a data file of a new name.
    DataConfig load(std::string bytes) {
        // XOR is its own inverse, so scrambling here is undone when DataConfig reads the file. The
        // bytes come in by value, which leaves the caller's string as it was.
        DataConfig::XOR(bytes, buildSettings::tableKey);
        // A new number for each load keeps apart the reports of several loads in one test:
        // reported.contains(path) then speaks of the latest file alone.
        path = writeFile(std::to_string(++fileCount) + ".dat", bytes);
        return DataConfig(path);
    }

    static std::string shippedBytes() {
        std::string bytes = files().read("qm.dat").value();
        DataConfig::XOR(bytes, buildSettings::tableKey);
        return bytes;
    }

    // The fold adds up the sizes of all the tables named here. A table that is added to the format
    // has to be added here and in allRows too, or its loss would go unseen.
    static int rowCount(const DataConfig& data) {
        const auto sum = [](const auto&... table) { return (table.size() + ...); };
        return sum(data.characters, data.themes, data.dailyChallenges, data.modeData, data.items, data.keyTones,
                   data.loadingTexts, data.mixers, data.modes, data.hexagonCells, data.knifeLevels, data.songs,
                   data.presents, data.popularSlots, data.prompts, data.rankLists, data.setUp, data.signGifts);
    }

    // Size of a file in which each text has length zero. Any text makes a file longer, and one
    // byte less than this already costs the last row.
    static constexpr std::size_t blankFileSize = 75436;
    static constexpr int allRows = 1038;

    std::set<std::string> reported;
    std::string path;
    int fileCount = 0;
};

TEST_F(DataFileTest, AFileWithoutTextsHasExactlyTheFormatsSize) {
    EXPECT_EQ(rowCount(load(std::string(blankFileSize, '\0'))), allRows);
    EXPECT_EQ(rowCount(load(std::string(blankFileSize, '\0') + "trailing bytes")), allRows);
    EXPECT_TRUE(reported.empty());

    EXPECT_EQ(rowCount(load(std::string(blankFileSize - 1, '\0'))), allRows - 1);
    EXPECT_TRUE(reported.contains(path));
}

TEST_F(DataFileTest, FieldsAreReadAtTheirOffsets) {
    // Each product is a row count times the bytes of a row without texts, one for each table
    // stored ahead of the modes. They add up to 31948, which holds only as long as the texts
    // before that point are empty.
    constexpr std::size_t firstMode = 330 * 54 + 41 * 54 + 10 * 16 + 189 * 50 + 62 * 24 + 35 * 16 + 12 * 8 + 10 * 16;
    // Place of the nth four-byte number of the first mode row, counted from 1. The numbers start
    // 10 bytes into the row, so number(3) is firstMode + 18.
    const auto number = [](std::size_t n) { return firstMode + 10 + 4 * (n - 1); };
    std::string bytes(blankFileSize, '\0');
    // Values are little-endian and the zeros around them supply the high bytes: fe ff ff ff is the
    // id -2, 10 01 is 0x0110 = 272 and 20 is 32. The s suffix gives strings with a length, so that
    // replace overwrites exactly that many bytes and moves nothing behind them.
    for (const auto& [offset, value] : {std::pair{firstMode, "\xfe\xff\xff\xff"s},
                                        {number(3), "\7"s},
                                        {number(4), "\1"s},
                                        {number(5), "\2"s},
                                        {number(6), "\2"s},
                                        {number(9), "\1\2\3\4"s},
                                        {number(10), "\4"s},
                                        {number(11), "\5"s},
                                        {number(12), "\6"s},
                                        {number(13), "\3"s},
                                        {firstMode + 258, "\x10\1"s},
                                        {firstMode + 262, "\x20"s}})
        bytes.replace(offset, value.size(), value);

    const DataConfig data = load(bytes);
    const tagDataMod& mode = *data.modes.find(-2);
    EXPECT_TRUE(mode.acceptsThemes && mode.skipsSilentTiles);
    EXPECT_EQ(mode.titleStyle, TitleStyle::white);
    EXPECT_EQ(mode.color, Color(1, 2, 3));
    EXPECT_EQ(mode.badge, TileBadge::isNew);
    EXPECT_THAT((std::array{mode.interstitialKind, mode.subModeCount, mode.fanDirection, mode.startTransition,
                            mode.vipPrice, mode.continuePrice}),
                ElementsAre(7, 5, 6, 3, 272, 32));
    EXPECT_EQ(data.modes.find(0), &data.modes.rows().back()) << "of rows with one id, the last is found";
}

TEST_F(DataFileTest, TheGameReadsWhatThePackerWrote) {
    const DataConfig& data = DataConfig::getInstance();
    EXPECT_EQ(rowCount(data), allRows);
    EXPECT_TRUE(reported.empty());

    const tagDataMod& race = *data.modes.find(10001);
    EXPECT_EQ(race.name.english, "Race");
    EXPECT_EQ(race.name.chinese, "竞速");
    EXPECT_EQ(race.subModeCount, 4);
    EXPECT_EQ(race.subModes[3].name.english, "200");
    EXPECT_EQ(race.subModes[3].color, Color(0xe5, 0x32, 0x32));
    EXPECT_GT(data.modes.find(20007)->vipPrice, 0);

    const tagDataDate& reward = *data.modeData.find(102);
    EXPECT_EQ(std::pair(reward.gameID, reward.modeID), std::pair(10001, 2));
    EXPECT_THAT(reward.help[1].english, testing::HasSubstr("50"));
    EXPECT_EQ(data.modeData.find(0), nullptr) << "it would reward every game that has no row";

    // A theme row names its background and its tile skin by item id, so both ids must lead to rows
    // of the items table.
    const tagDataCollect& theme = *data.themes.find(102);
    EXPECT_GT(theme.price, 0);
    EXPECT_EQ(data.items.find(theme.backgroundItemId)->type, ItemType::background);
    EXPECT_EQ(data.items.find(theme.tileSkinItemId)->picture, "tileSkin2");

    const tagDataMusic& song = *data.songs.find(55);
    // The sheet column holds a bare name; folder and extension are added here.
    EXPECT_TRUE(files().exists("Duskpad2Res/musicXML/" + song.sheet + ".xml"));
    EXPECT_TRUE(song.starThresholds[0] > 0 && std::ranges::is_sorted(song.starThresholds));
    EXPECT_THAT(data.setUp.find(4)->choices.english, testing::StartsWith("Piano|"));
    EXPECT_GT(data.signGifts.find(6)->diamonds, 0);
}

TEST_F(DataFileTest, AFileCutShortKeepsTheWholeRowsBeforeTheCut) {
    const std::string whole = shippedBytes();
    const DataConfig& intact = DataConfig::getInstance();
    int rowsBefore = 0;
    // The sizes run 0, 1999, 3998 and so on and stay below the full size, so each load is a cut
    // file. Longer prefixes may only add rows, which is why the count of the round before is the
    // lower bound.
    for (std::size_t size = 0; size < whole.size(); size += 1999) {
        const DataConfig data = load(whole.substr(0, size));
        EXPECT_TRUE(reported.contains(path)) << size;
        EXPECT_THAT(rowCount(data), testing::AllOf(testing::Ge(rowsBefore), testing::Lt(allRows))) << size;
        rowsBefore = rowCount(data);
        // The price lies far back in a mode row, at byte 262 of one without texts. A row that was
        // kept although the cut went through it would most likely differ from the intact one
        // there.
        for (const tagDataMod& mode : data.modes.rows())
            EXPECT_EQ(mode.continuePrice, intact.modes.find(mode.id)->continuePrice);
    }
    EXPECT_EQ(rowCount(DataConfig("absent.dat")), 0);
}

TEST_F(DataFileTest, DamageNeverReadsOutsideTheFile) {
    // Byte 2 * 54 + 4 = 112 is just behind the id of the third row, where a text length stands. As
    // a signed 16-bit number ff ff is -1. Two rows in total are expected, so reading must stop for
    // the later tables as well, not just for this one.
    std::string negativeLength(blankFileSize, '\0');
    negativeLength.replace(2 * 54 + 4, 2, "\xff\xff");
    EXPECT_EQ(rowCount(load(negativeLength)), 2);

    const std::string whole = shippedBytes();
    // A hit inside a number changes only a value, while a hit on a text length can shift all that
    // follows. Either outcome is accepted, as long as rows are missing exactly when the file was
    // reported.
    for (int round = 0; round < 100; ++round) {
        std::string bytes = whole;
        for (int hit = 0; hit < 3; ++hit)
            randomItem(bytes) = static_cast<char>(randomInt(0, 255));
        const int rows = rowCount(load(bytes));
        EXPECT_EQ(rows < allRows, reported.contains(path));
    }
}

TEST_F(DataFileTest, OnlyAFileWithTheHeaderIsUnscrambled) {
    const std::string header(11, '\0');
    const std::string text = R"({"longer": "than the key"})";
    std::string scrambled = text;
    DataConfig::XOR(scrambled, buildSettings::jsonKey);
    const std::string nearMiss = std::string(10, '\0') + "xy";
    // The header is 11 zero bytes. One scrambled character behind it is enough to be decoded,
    // while a header with nothing behind it comes back unchanged. The near miss has only 10 zeros
    // before its x, so it must come back byte for byte, as must plain JSON.
    const std::pair<std::string, std::string> cases[] = {
        {header + scrambled, text}, {header + scrambled[0], "{"},
        {header, header},           {text, text},
        {nearMiss, nearMiss},       {"[]", "[]"},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(AESFile::getFileData(writeFile("table.json", stored)), expected);
    EXPECT_EQ(AESFile::getFileData("absent.json"), std::nullopt);
}

TEST_F(DataFileTest, PairLevelsAreReadPointByPoint) {
    writeFile("Mode103.json", R"([
        {"id": 3, "type": 5},
        {"id": 3, "type": 7, "score": 12, "point1": "1|2", "point2": " +3|-4x|9", "point3": "null", "point5": "7"},
        {"id": 4, "score": "9", "point1": "1|1", "point3": "2|2", "point4": "3|3", "point5": "4|4", "point6": 5}])");
    Mode103Json table;
    ASSERT_TRUE(table.loadJson(files().writablePath()));
    ASSERT_EQ(table.levels().size(), 2u);

    // The second row with id 3 replaces the first. In " +3|-4x|9" the space, the plus sign, the x
    // and the third part are passed over, giving (3, -4); "7" has no second part and gives (7, 0);
    // "null" gives no point.
    const structMode103Data& later = table.levels().at(3);
    EXPECT_EQ(std::pair(later.limit, later.score), std::pair(50, 12));
    EXPECT_THAT(later.points, ElementsAre(Vec2(1, 2), Vec2(3, -4), Vec2(7, 0)));
    EXPECT_THAT(later.pairIndex, ElementsAre(0, 0, 1));
    // The pair index follows the number in the key and not the place in the list: points 1, 3 and
    // 4 give 0 and point 5 gives 1. A score written as text counts as 0, and a point that is a
    // bare number is dropped.
    const structMode103Data& gapped = table.levels().at(4);
    EXPECT_EQ(std::pair(gapped.limit, gapped.score), std::pair(240, 0));
    EXPECT_THAT(gapped.pairIndex, ElementsAre(0, 0, 0, 1));

    EXPECT_TRUE(Mode103Json().loadJson("tables/")) << "the package's own file";
    EXPECT_TRUE(reported.empty());
}

TEST_F(DataFileTest, DamagedPairLevelsAreRefused) {
    // Text that does not parse as a list keeps no level at all, even if a whole one came before
    // the break. In a list that parses, only the bad elements are dropped: 7 is no object, 1e99
    // does not fit an int id and one object has no id. The result is still false. The million
    // brackets stand for nesting too deep to follow.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {std::string(11, '\0'), 0},
        {R"([{"id": 1}, {"id)", 0},
        {R"({"id": 1})", 0},
        {std::string(1'000'000, '['), 0},
        {R"([{"id": 1}, 7])", 1},
        {R"([{"id": 1}, {"id": 1e99}, {"type": 5}, {"id": 3}])", 2},
    };
    for (const auto& [text, kept] : cases) {
        writeFile("Mode103.json", text);
        Mode103Json table;
        EXPECT_FALSE(table.loadJson(files().writablePath())) << text.substr(0, 60);
        EXPECT_EQ(table.levels().size(), kept) << text.substr(0, 60);
        EXPECT_EQ(reported, std::set{files().writablePath() + "Mode103.json"}) << "reported as damaged";
    }
}

} // namespace
} // namespace nivaro
