/*
 * Checks the plan RowMaker draws up for a song: the order of its groups, the height each row takes
 * up and the lanes of its tiles. Each test builds a maker from a few named groups and calls next
 * for row after row, with newest giving the latest one. The first group is already placed on
 * construction, so next begins with the second.
 */
#include "game/classic/RowMaker.h"

#include "tests/support/Stage.h"

#include <algorithm>
#include <set>

namespace nivaro {
namespace {

using RowMakerTest = Stage;

/// The name stands in for the notes.
TileGroup group(const std::string& name, int tiles = 1, structStandardTile last = {}) {
    // The name replaces any notes the caller set, and the marks of the last tile are kept, since
    // they decide how the group is shown.
    last.notes = {{name}};
    TileGroup made(tiles - 1, {.notes = last.notes});
    made.push_back(last);
    return made;
}

std::string nameOf(const TilePlan& tile) {
    return tile.group.front().notes.front().path;
}

TEST_F(RowMakerTest, TheFirstGroupIsShownOnceAndTheLastNever) {
    RowMaker maker({group("a"), group("b"), group("c"), group("d"), group("e")});
    EXPECT_EQ(maker.newest().tiles[0].lane, 1);
    std::string order = nameOf(maker.newest().tiles[0]);
    for (int i = 0; i < 7; ++i)
        order += nameOf(maker.next().tiles[0]);
    // After d the song goes back to b: the first group is not repeated, and e is never reached.
    EXPECT_EQ(order, "abcdbcdb");
    EXPECT_EQ(maker.newest().id, 8);
}

TEST_F(RowMakerTest, RowsStackByTheirHeightsAndGaps) {
    struct Case {
        TileGroup group;
        SongTileKind kind;
        int stepsToNextRow;
    };
    using enum SongTileKind;
    // A space of 16, 15 or 13 adds 1, 2 or 4 steps to the row's own height, so two tiles with 15
    // take 2 + 2 = 4. A big tile takes 2 however many tiles its group has.
    for (const Case& c :
         {Case{group("x"), normal, 1}, Case{group("x", 4), held, 4}, Case{group("x", 5, {.tileMode102 = true}), big, 2},
          Case{group("x", 1, {.tileMode102 = true}), big, 2}, Case{group("x", 1, {.tileMode127 = true}), normal, 1},
          Case{group("x", 1, {.space = 16}), normal, 2}, Case{group("x", 2, {.space = 15}), held, 4},
          Case{group("x", 1, {.space = 13}), normal, 5}, Case{group("x", 1, {.space = 12}), normal, 1},
          Case{group("x", 1, {.space = 17}), normal, 1}}) {
        RowMaker maker({group("start"), c.group, group("spare")});
        const RowPlan row = maker.next();
        EXPECT_EQ(row.bottom, 2);
        EXPECT_EQ(row.tiles[0].kind(), c.kind);
        EXPECT_EQ(maker.next().bottom - row.bottom, c.stepsToNextRow);
    }
}

TEST_F(RowMakerTest, NoTileStandsOnTheOneBelowAndADoubleRowRepeatsTheFirstGroup) {
    const TileGroup twin = group("twin", 1, {.tileMode101 = true});
    RowMaker maker({group("start"), group("a"), group("b"), twin, group("c"), twin, twin, group("spare")});
    std::set<std::vector<int>> seen;
    std::vector<int> below = {1};
    for (int i = 0; i < 600; ++i) {
        const RowPlan& row = maker.next();
        std::vector<int> lanes;
        for (const TilePlan& tile : row.tiles) {
            EXPECT_EQ(std::ranges::count(below, tile.lane), 0);
            lanes.push_back(tile.lane);
        }
        ASSERT_EQ(row.isDouble(), nameOf(row.tiles[0]) == "twin");
        EXPECT_TRUE(!row.isDouble() || nameOf(row.tiles[1]) == "start");
        // The assignment also keeps these lanes as the row below for the next round.
        seen.insert(below = lanes);
    }
    // Single tiles use all four lanes, while double rows stand only on the outer or the inner
    // pair.
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{1}, {2}, {3}, {4}, {1, 4}, {2, 3}}));
}

} // namespace
} // namespace nivaro
