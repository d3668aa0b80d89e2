/*
 * Checks how the four brick tables are read, first from small files the fixture writes and at the
 * end from the shipped ones. The read helper swaps at most one table for other bytes, so a test
 * can damage one and watch the rest. Names passed to the missing-file observer gather in a set,
 * which tells a damaged table from one that merely has rows left out.
 */
#include "game/data/Mode113JsonManager.h"
#include "tests/support/DataFixture.h"

#include <set>

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;

class BrickTablesTest : public DataFixture {
protected:
    BrickTablesTest() {
        files().setMissingObserver([this](const std::string& name) { reported.insert(name); });
    }

    /// Writes the four tables into a folder of their own, `table` with the given bytes, and reads them all.
    Mode113JsonManager read(const std::string& table = {}, const std::string& bytes = {}) {
        // A fresh folder for each call keeps one case from reading the files of another.
        const std::string folder = "tables" + std::to_string(++folders) + "/";
        for (const auto& [name, text] : cleanTables)
            writeFile(folder + name, name == table ? bytes : text);
        Mode113JsonManager tables;
        // A damaged table does not make init fail; it shows only through the observer.
        EXPECT_TRUE(tables.init(files().writablePath() + folder));
        // The observer is given the full path, so this is the name a report must carry.
        path = files().writablePath() + folder + table;
        return tables;
    }

    const std::map<std::string, std::string> cleanTables = {
        {"KORVA.json", R"([{"id": 101, "red1": 300, "green1": 2, "blue1": 3, "red2": 4, "green2": 5, "blue2": 6},
                           {"id": 102, "red2": 9}])"},
        {"KORVA_art.json", R"([{"id": 5, "normal": "first"}, {"id": 5, "normal": "second", "special": 12},
                               {"id": 6, "normal": "null"}])"},
        {"KORVA_point.json", R"([{"id": 101, "name": "ball", "point": 250, "tailing": "trail"}])"},
        {"KORVA_rate.json", R"([{"id": 1, "min": 1, "max": 10, "empty": 30, "coin": 10, "triangle": 20, "block": 40},
                                {"id": 2, "empty": 50, "triangle": 30, "block": 0}])"},
    };
    std::set<std::string> reported;
    std::string path;
    int folders = 0;
};

TEST_F(BrickTablesTest, EveryKeyLandsInItsOwnField) {
    const Mode113JsonManager tables = read();
    EXPECT_TRUE(reported.empty());

    const DataKORVA& pair = tables.colorMap.at(101);
    // 300 does not fit into 8 bits, and 300 - 256 leaves 44.
    EXPECT_EQ(pair.color1, Color(44, 2, 3)) << "a channel keeps its low 8 bits";
    EXPECT_EQ(pair.color2, Color(4, 5, 6));
    EXPECT_EQ(tables.colorMap.at(102).color1, colors::black) << "an absent channel stays 0";
    EXPECT_EQ(tables.colorMap.at(102).color2, Color(9, 0, 0));

    EXPECT_EQ(tables.artMap.size(), 2u);
    EXPECT_EQ(tables.artMap.at(5).normal, "second") << "a later row of one id replaces the earlier";
    EXPECT_EQ(tables.artMap.at(5).special, "12");
    EXPECT_EQ(tables.artMap.at(6).normal, "");

    const DataKORVABallRes& ball = tables.ballMap.at(101);
    EXPECT_EQ(std::tuple(ball.name, ball.point, ball.tailing), std::tuple("ball", 250, "trail"));

    const DataKORVARate& rate = tables.rateMap.at(1);
    EXPECT_EQ(std::pair(rate.min, rate.max), std::pair(1, 10));
    // The shares are percentages stored as running sums: 30, 10, 20 and 40 become 0.3, 0.4, 0.6
    // and 1.0.
    EXPECT_THAT((std::array{rate.empty, rate.coin, rate.triangle, rate.block}),
                ElementsAre(FloatEq(0.3f), FloatEq(0.4f), FloatEq(0.6f), FloatEq(1.0f)));
    const DataKORVARate& gap = tables.rateMap.at(2);
    // The missing coin share gives 0 and breaks the sum, so triangle is 0 + 0.3 and not 0.8; a
    // block share of 0 that is present carries the 0.3 on.
    EXPECT_THAT((std::array{gap.empty, gap.coin, gap.triangle, gap.block}),
                ElementsAre(FloatEq(0.5f), 0.0f, FloatEq(0.3f), FloatEq(0.3f)))
        << "after an absent share the next starts from 0";
}

TEST_F(BrickTablesTest, ADamagedTableIsReportedOnceAndKeepsWhatCouldBeRead) {
    const struct {
        const char* bytes;
        // Elements that are no objects are passed over, and a row with a numeric id is kept even
        // when its other members are of the wrong kind.
        std::size_t rowsKept;
    } cases[] = {
        {"", 0},
        {"not json", 0},
        {R"({"id": 101})", 0},
        {R"([7, {"id": 102}])", 1},
        {R"([{"id": 101, "point": "ten", "name": true}])", 1},
    };
    for (const auto& [bytes, rowsKept] : cases) {
        SCOPED_TRACE(bytes);
        // The set outlives each case, so the path of the case before must be cleared out.
        reported.clear();
        const Mode113JsonManager tables = read("KORVA_point.json", bytes);
        EXPECT_THAT(reported, ElementsAre(path));
        EXPECT_EQ(tables.ballMap.size(), rowsKept);
        for (const auto& [id, ball] : tables.ballMap)
            EXPECT_TRUE(ball.point == 0 && ball.name.empty()) << "a member of the wrong kind keeps the start value";
        // The three untouched tables have two different ids each, which makes 6.
        EXPECT_EQ(tables.colorMap.size() + tables.artMap.size() + tables.rateMap.size(), 6u)
            << "the other tables are read all the same";
    }
}

TEST_F(BrickTablesTest, ARowWithoutANumericIdIsLeftOutWithoutAReport) {
    // An id written as text counts as no id. Such a row is dropped, but the table as a whole is
    // not treated as damaged.
    const Mode113JsonManager tables = read("KORVA_point.json", R"([{"id": "101"}, {"name": "no id"}, {"id": 102}])");
    EXPECT_TRUE(reported.empty());
    EXPECT_THAT(tables.ballMap, ElementsAre(Pair(102, testing::_)));
}

TEST_F(BrickTablesTest, TheShippedTablesHoldEveryRowThatPlayLooksUp) {
    Mode113JsonManager& tables = Mode113JsonManager::getInstance();
    tables.init();
    EXPECT_TRUE(reported.empty());

    ASSERT_FALSE(tables.colorMap.empty());
    EXPECT_EQ(tables.colorMap.begin()->first, 101);
    // The map is sorted and starts at 101, so a last key of 100 plus the number of rows proves
    // that the ids are contiguous.
    EXPECT_EQ(tables.colorMap.rbegin()->first, 100 + static_cast<int>(tables.colorMap.size())) << "no gap in the ids";

    std::vector<int> art;
    for (const auto& [id, shape] : tables.artMap) {
        art.push_back(id);
        EXPECT_FALSE(shape.normal.empty() || shape.special.empty()) << id;
    }
    EXPECT_THAT(art, ElementsAre(101, 201, 202, 203, 204));
    // Skin 101 must cost nothing, since a fresh install starts with it.
    EXPECT_THAT(tables.ballMap, testing::Contains(Pair(101, testing::Field(&DataKORVABallRes::point, 0))));

    int below = 0;
    for (const auto& [id, rate] : tables.rateMap) {
        // Rows come in order of id, and each must end above the one before, so the ranges rise
        // with the ids.
        EXPECT_GT(rate.max, below) << id;
        below = rate.max;
        // The last running sum must be the whole, so that the four shares together cover every
        // outcome.
        EXPECT_FLOAT_EQ(rate.block, 1.0f) << id;
        EXPECT_TRUE(rate.empty <= rate.coin && rate.coin <= rate.triangle && rate.triangle <= rate.block) << id;
    }
    EXPECT_GE(below, 1'000'000) << "every level that play reaches has a rate";
}

} // namespace
} // namespace nivaro
