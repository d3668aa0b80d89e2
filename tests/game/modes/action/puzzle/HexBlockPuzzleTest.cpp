/*
 * Checks a block puzzle on 61 hexagonal cells, from the numbering and the shapes through placing
 * and clearing to the stored game. Most positions are set up by writing a complete stored game and
 * restoring it, so the tests depend on restore accepting that record. Placing takes two steps:
 * judgmentCanPutDown turns a held position into a list of cells, and place takes such a list,
 * scores it, clears full lines and refills the tray. Some tests hand place a list of their own.
 * The board read from the data belongs to the current run's services.
 */
#include "game/modes/action/puzzle/HexBlockPuzzle.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "game/data/DataConfig.h"

#include <gmock/gmock.h>

#include <set>

namespace nivaro {
namespace {

using Hex = HexBlockPuzzle;
using testing::ElementsAre;

/// A kept game with blocks of colour 3 on the cells, and the tray's kinds in colour 4.
Settings& keep(Settings& store, const std::set<int>& blocks, std::array<int, 3> kinds, int score = 0) {
    store.setBool("Mode111Blocks_Record", true);
    // Both keys are written for all the cells, so nothing of an earlier position stays in a reused
    // store. Colour 0 is accepted for a free cell but not for an occupied one.
    for (int cell = 0; cell < Hex::cellCount; ++cell) {
        store.setInt("Mode111Blocks_Block_" + std::to_string(cell), blocks.contains(cell) ? 1 : 0);
        store.setInt("Mode111Blocks_BlockColor_" + std::to_string(cell), blocks.contains(cell) ? 3 : 0);
    }
    for (int slot = 0; slot < 3; ++slot) {
        store.setInt("Mode111Blocks_ShapeColor_" + std::to_string(slot), 4);
        store.setInt("Mode111Blocks_Shape_" + std::to_string(slot), kinds[slot]);
    }
    store.setInt("Mode111Blocks_Score", score);
    // Returned so that a caller can overwrite one key in the same expression, as the damage cases
    // do.
    return store;
}

// Pass kinds from 1 to 25 and a score that is not negative. restore answers a bad record with an
// empty board and score 0 instead of an error, so a test would go on with the wrong position.
Hex hexOf(const std::set<int>& blocks, std::array<int, 3> kinds = {25, 25, 25}, int score = 0) {
    Settings store;
    return Hex::restore(keep(store, blocks, kinds, score));
}

// Both ends are included: range(26, 34) gives the nine cells of the middle row. If last is below
// first, the set is empty.
std::set<int> range(int first, int last) {
    std::set<int> cells;
    for (int cell = first; cell <= last; ++cell)
        cells.insert(cell);
    return cells;
}

std::set<int> occupiedCells(const Hex& puzzle) {
    std::set<int> cells;
    for (int cell = 0; cell < Hex::cellCount; ++cell)
        if (puzzle.isOccupied(cell))
            cells.insert(cell);
    return cells;
}

TEST(HexBlocks, NeighboursFollowTheNumberingBothWays) {
    const auto around = [](int cell) {
        std::vector<int> ids;
        for (int direction = 0; direction < 6; ++direction)
            ids.push_back(Hex::neighbour(cell, direction));
        return ids;
    };
    // Direction 0 leads to the next number in the row and 3 to the previous one, with -1 where the
    // board ends. For cell 30 directions 1 and 2 lead to 39 and 38 in the row below, and 4 and 5
    // to 21 and 22 in the row above.
    EXPECT_THAT(around(0), ElementsAre(1, 6, 5, -1, -1, -1));
    EXPECT_THAT(around(4), ElementsAre(-1, 10, 9, 3, -1, -1));
    EXPECT_THAT(around(30), ElementsAre(31, 39, 38, 29, 21, 22));
    EXPECT_THAT(around(60), ElementsAre(-1, -1, -1, 59, 54, 55));
    int links = 0;
    for (int cell = 0; cell < Hex::cellCount; ++cell)
        for (int direction = 0; direction < 6; ++direction)
            if (const int next = Hex::neighbour(cell, direction); next >= 0) {
                ++links;
                // Opposite directions are three apart: 39 lies in direction 1 from 30, so 30 must
                // lie in direction 4 from 39.
                EXPECT_EQ(Hex::neighbour(next, (direction + 3) % 6), cell) << cell << " " << direction;
                EXPECT_NEAR(Hex::cellCentre(cell).distanceTo(Hex::cellCentre(next)), 61, 0.5);
            }
    // Each of the 156 edges of a hexagon of 61 cells, once each way.
    EXPECT_EQ(links, 2 * 156);
}

TEST(HexBlocks, TheDataFilesBoardIsTheGridTheRulesCountOn) {
    const std::optional<HexBoard>& shipped = HexBoard::fromData();
    ASSERT_TRUE(shipped.has_value());
    const HexBoard grid = Hex::regularBoard();
    // The grid's centres are relative to its centre cell, so the shipped middle is subtracted
    // before the two are compared.
    const Vec2 middle = shipped->centres[HexBoard::centreCell];
    for (int cell = 0; cell < Hex::cellCount; ++cell) {
        EXPECT_EQ(shipped->neighbours[cell], grid.neighbours[cell]) << cell;
        EXPECT_NEAR((shipped->centres[cell] - middle).distanceTo(grid.centres[cell]), 0, 0.01) << cell;
        // Whole hexagons inside the phone's 640 wide window, all above the tray's line.
        EXPECT_GE(shipped->centres[cell].x, 30.5) << cell;
        // 30.5 is half of the 61 between neighbouring centres, which is the distance from a centre
        // to the hexagon's side.
        EXPECT_LE(shipped->centres[cell].x, 640 - 30.5) << cell;
        EXPECT_GT(shipped->centres[cell].y, 215 + 100) << cell;
    }
}

// One process may run one game after another, each on a data file of its own.
TEST(HexBlocks, EachRunHasTheBoardOfItsOwnDataFile) {
    {
        const ServiceScope run;
        EXPECT_TRUE(HexBoard::fromData().has_value());
    }
    {
        const ServiceScope run;
        // Has to be provided before fromData is called in this run.
        provide(std::make_unique<DataConfig>("no-such-file.dat"));
        EXPECT_FALSE(HexBoard::fromData().has_value());
    }
    // The run before found no board, and that result must not carry over, just as the first run's
    // board must not reach the second.
    const ServiceScope run;
    EXPECT_TRUE(HexBoard::fromData().has_value());
}

TEST(HexBlocks, ABoardLackingACellOrNamingNoCellIsRefused) {
    const HexBoard grid = Hex::regularBoard();
    std::vector<tagDataModeData111> records;
    for (int cell = 0; cell < Hex::cellCount; ++cell)
        records.push_back({cell, grid.neighbours[cell], grid.centres[cell]});
    // Each change gets its own copy of the records, so the cases do not add up.
    const auto readWith = [&](auto&& change) {
        std::vector<tagDataModeData111> changed = records;
        change(changed);
        return HexBoard::read(Table<tagDataModeData111>(changed)).has_value();
    };
    // The unchanged records must be accepted, or the refusals below would prove nothing.
    EXPECT_TRUE(readWith([](auto&) {}));
    EXPECT_FALSE(readWith([](auto& rows) { rows.erase(rows.begin() + 17); }));
    // The ids run from 0 to 60, so there are still 61 rows but none for cell 60.
    EXPECT_FALSE(readWith([](auto& rows) { rows[60].id = 61; }));
    // Cell 4 has no neighbour in direction 0, which is written as -1. Neither 61 nor -2 is that
    // mark or a cell.
    EXPECT_FALSE(readWith([](auto& rows) { rows[4].neighbours[0] = 61; }));
    EXPECT_FALSE(readWith([](auto& rows) { rows[4].neighbours[0] = -2; }));
}

TEST(HexBlocks, EveryShapesWalkCoversTheCellsItDraws) {
    for (int kind = 1; kind <= Hex::kindCount; ++kind) {
        const HexShape& shape = Hex::shape(kind);
        ASSERT_EQ(shape.offsets.size(), kind == Hex::singleCellKind ? 1u : 4u) << kind;
        // The walk starts on the first cell, so it has one step fewer than the shape has cells.
        ASSERT_EQ(shape.walk.size() + 1, shape.offsets.size()) << kind;
        // Walked from the centre every shape stays on the board; each cell it reaches is drawn where the walk
        // puts it, though not always in the same order.
        std::vector<Vec2> walked{Hex::cellCentre(30)};
        int cell = 30;
        for (int direction : shape.walk) {
            cell = Hex::neighbour(cell, direction);
            walked.push_back(Hex::cellCentre(cell));
        }
        for (const Vec2& offset : shape.offsets) {
            // Subtracting the first offset puts the shape's first cell on 30, where the walk
            // begins. The allowed error of 4 is far below the 61 between centres, so a
            // neighbouring cell cannot pass for the right one.
            const Vec2 expected = Hex::cellCentre(30) + offset - shape.offsets[0];
            EXPECT_TRUE(std::ranges::any_of(walked, [&](Vec2 at) { return at.distanceTo(expected) < 4; }))
                << kind << ": " << offset.x << ", " << offset.y;
        }
    }
    EXPECT_TRUE(Hex::shape(26).offsets.empty());
}

TEST(HexBlocks, AHeldShapePreviewsOnlyWhereEveryCellIsFree) {
    struct Case {
        const char* what;
        int kind;
        Vec2 firstCell;
        std::vector<int> cells;
    };
    // Cell 22 is taken; 30 is the centre.
    const Vec2 centre = Hex::cellCentre(30);
    // The first cell snaps at a distance of 22 but not at 23, and the others follow from the walk.
    // From 45 the upward bar needs 38, 30 and the occupied 22, so the list is empty, not partial.
    // From 32 the row ends at 34, one cell short.
    for (const auto& [what, kind, at, cells] : std::vector<Case>{
             {"the single cell near a free cell", 25, centre + Vec2{22, 0}, {30}},
             {"just out of reach", 25, centre + Vec2{23, 0}, {}},
             {"onto a block, a free cell 61 away", 25, Hex::cellCentre(22), {}},
             {"a bar along the middle row", 22, Hex::cellCentre(26), {26, 27, 28, 29}},
             {"a bar off the right edge", 22, Hex::cellCentre(32), {}},
             {"a bar up through the block", 23, Hex::cellCentre(45), {}},
             {"a bar up beside the block", 23, Hex::cellCentre(46), {46, 39, 31, 23}},
         }) {
        const Hex puzzle = hexOf({22}, {kind, 25, 25});
        EXPECT_EQ(puzzle.judgmentCanPutDown(0, at), cells) << what;
    }
}

TEST(HexBlocks, FullLinesClearOutwardsAndEveryCellCountsOnce) {
    struct Case {
        const char* what;
        std::set<int> blocks;
        int kind;
        std::vector<int> cells;
        int points;
        std::set<int> left;
    };
    // Two lines cross at 30, which is left free so that one placed cell fills both. The crossing
    // counts once: 1 for placing, 9 for the row and 8 for the rest of the diagonal, 18 in all.
    std::set<int> middleRowAndDiagonal = range(26, 34);
    for (int cell : {0, 6, 13, 21, 39, 47, 54, 60})
        middleRowAndDiagonal.insert(cell);
    middleRowAndDiagonal.erase(30);
    // The rows 0 to 4 and 5 to 10 lack just the four cells placed later, which earn 4 + 5 + 6 =
    // 15.
    std::set<int> twoRows = range(0, 10);
    for (int cell : {2, 8, 9, 10})
        twoRows.erase(cell);
    for (const auto& [what, blocks, kind, cells, points, left] : std::vector<Case>{
             {"no line", {}, 22, {26, 27, 28, 29}, 4, {26, 27, 28, 29}},
             {"the top row", {0, 1}, 12, {2, 3, 4, 5}, 4 + 5, {5}},
             {"a row and a diagonal through the centre", middleRowAndDiagonal, 25, {30}, 1 + 9 + 8, {}},
             {"two parallel rows", twoRows, 2, {2, 8, 9, 10}, 4 + 5 + 6, {}},
         }) {
        Hex puzzle = hexOf(blocks, {kind, 25, 25}, 50);
        const auto placement = puzzle.place(0, cells);
        EXPECT_EQ(placement.points, points) << what;
        EXPECT_EQ(puzzle.score(), 50 + points) << what;
        EXPECT_EQ(occupiedCells(puzzle), left) << what;
    }

    // The top row from its middle: 2 at once, then 1 and 3, then 0 and 4.
    auto puzzle = hexOf({0, 1, 3, 4});
    const auto wave = puzzle.place(0, {2});
    std::vector<std::pair<int, float>> seen;
    for (const auto& [cell, delay] : wave.cleared)
        seen.emplace_back(cell, delay);
    // The list follows one arm to its end and then the other, so it is not sorted by delay. Each
    // step away from the placed cell adds 0.04.
    EXPECT_THAT(seen, ElementsAre(std::pair{2, 0.f}, std::pair{3, 0.04f}, std::pair{4, 0.08f}, std::pair{1, 0.04f},
                                  std::pair{0, 0.08f}));
}

TEST(HexBlocks, TheTrayMovesUpAndAContinueStartsWithTheSingleCell) {
    seedRandom(9);
    auto puzzle = hexOf({}, {1, 2, 3});
    puzzle.place(0, {0});
    // Using slot 0 moves the kinds 2 and 3 up one place. Using the last slot, as below, leaves the
    // two before it where they are.
    EXPECT_EQ(puzzle.tray()[0].kind, 2);
    EXPECT_EQ(puzzle.tray()[1].kind, 3);
    puzzle.place(2, {1});
    EXPECT_EQ(puzzle.tray()[1].kind, 3);
    // Placing no cells still refills the last slot, which gives 40 samples of the colour range.
    for (int i = 0; i < 40; ++i) {
        puzzle.place(2, {});
        EXPECT_THAT(puzzle.tray()[2].color, testing::AllOf(testing::Ge(1), testing::Le(Hex::refillColors)));
    }

    // Only the top row's first cell is free: no four-cell shape fits, the single cell does.
    std::set<int> allButOne = range(1, 60);
    // All three kinds have four cells, so judgmentOutcome returns false, its answer when nothing
    // fits. resurrection changes the tray and leaves the blocks alone.
    auto full = hexOf(allButOne, {22, 1, 24});
    EXPECT_FALSE(full.judgmentOutcome());
    full.resurrection();
    EXPECT_EQ(full.tray()[0].kind, Hex::singleCellKind);
    EXPECT_TRUE(full.judgmentOutcome());
    EXPECT_EQ(occupiedCells(full), allButOne);

    // The pairs fit three tenths of the score, rounded down and capped at 300: 57 gives 17.1 and
    // so 17, while 1200 would give 360.
    for (const auto& [score, diamonds] : {std::pair{57, 17}, {10, 3}, {999, 299}, {1200, 300}})
        EXPECT_EQ(hexOf({}, {1, 1, 1}, score).diamonds(), diamonds) << score;
}

TEST(HexBlocks, ALeftGameReadsBackAndDamagedOnesStartAfresh) {
    seedRandom(4);
    Settings store;
    // Cell 2 will complete the top row, which earns 1 + 5 = 6 points and leaves only cell 40.
    auto puzzle = hexOf({0, 1, 3, 4, 40}, {25, 7, 23}, 80);
    puzzle.place(0, {2});
    puzzle.save(store);
    EXPECT_EQ(store.getInt("Mode111Blocks_BlockColor_2"), 4); // a cleared cell keeps its colour
    const auto again = Hex::restore(store);
    EXPECT_EQ(again.score(), 80 + 6);
    EXPECT_EQ(occupiedCells(again), std::set<int>{40});
    EXPECT_EQ(again.colorIndexAt(40), 3);
    // This includes the slot that place has just refilled at random.
    EXPECT_EQ(again.tray(), puzzle.tray());

    Hex::clearSaved(store);
    EXPECT_EQ(Hex::restore(store).score(), 0);
    EXPECT_TRUE(occupiedCells(Hex::restore(store)).empty());

    // One bad value discards the whole game, not just its own cell or slot. Colour 0 is refused
    // here because cell 40 is occupied.
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"Mode111Blocks_BlockColor_40", 11},
                                                                             {"Mode111Blocks_BlockColor_40", 0},
                                                                             {"Mode111Blocks_Block_7", 2},
                                                                             {"Mode111Blocks_Shape_1", 26},
                                                                             {"Mode111Blocks_ShapeColor_2", 0},
                                                                             {"Mode111Blocks_Score", -1}}) {
        Settings damaged;
        keep(damaged, {40}, {25, 25, 25}, 80).setInt(key, value);
        const auto fresh = Hex::restore(damaged);
        EXPECT_TRUE(occupiedCells(fresh).empty()) << key;
        EXPECT_EQ(fresh.score(), 0) << key;
    }
    Settings foreign;
    // A number stored as text is refused even though 25 would be a valid kind.
    keep(foreign, {40}, {25, 25, 25}, 80).setString("Mode111Blocks_Shape_0", "25");
    EXPECT_TRUE(occupiedCells(Hex::restore(foreign)).empty());
}

} // namespace
} // namespace nivaro
