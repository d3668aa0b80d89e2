/*
 * Tests the rules of the 10 by 10 block puzzle without opening a scene. Most boards are drawn as
 * text, written into a Settings store by keep and read back through BlockPuzzle::restore, so each
 * test also passes through the saved format. A move then runs from dropAnchor, which finds the
 * cell, to place, which pays and starts the sweeps, and on to advance, which lets the sweeps empty
 * their cells over time. The tests rely on that order: completed lines are still full right after
 * place and need advance before they are gone.
 */
#include "game/modes/action/puzzle/BlockPuzzle.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"

#include <gmock/gmock.h>

#include <set>

namespace nivaro {
namespace {

using MoveCheck = BlockPuzzle::MoveCheck;
constexpr Color red{236, 96, 96};

/// A game kept in the settings: '#' full cells on pictured rows from the top (row 9) down, and the tray's types.
Settings& keep(Settings& store, const BlockRules& rules, const std::vector<std::string>& picture,
               std::array<int, 3> types = {1, 1, 1}, int score = 0) {
    // Every cell and slot is written, empty ones as well, so a store that is used again holds
    // nothing from an earlier picture.
    for (int row = 0; row < rules.rows; ++row)
        for (int column = 0; column < rules.columns; ++column) {
            // The key starts with the column and then gives the row: column 5 of row 0 is
            // \"5piece0\".
            const std::string key = BlockPuzzle::getPieceStrByPositionIndex({column, row});
            const int line = rules.rows - 1 - row;
            // Lines left out at the end of a picture count as empty: {} gives an empty board, and
            // a single line fills only row 9.
            const bool full = line < static_cast<int>(picture.size()) && picture[line][column] == '#';
            store.setBool(key + "_Isfull", full);
            store.setString(key + "_Color", full ? "236|96|96" : "232|226|221");
        }
    store.setInt(rules.savedScoreKey, score);
    for (int slot = 0; slot < 3; ++slot) {
        const std::string key = BlockTray::getDownLayerStrByIndex(rules.trayKeyPrefix, slot);
        store.setInt(key + "_MonsterType", types[slot]);
        // A type of 0 or less marks the slot as empty.
        store.setBool(key + "_MonsterExist", types[slot] > 0);
        store.setString(key + "_MonsterColor", "58|191|241");
    }
    return store;
}

BlockPuzzle puzzleOf(const BlockRules& rules, const std::vector<std::string>& picture,
                     std::array<int, 3> types = {1, 1, 1}, int score = 0) {
    // The store ends with this function, so the puzzle must have read all it needs by the time
    // restore returns.
    Settings store;
    return BlockPuzzle::restore(rules, keep(store, rules, picture, types, score));
}

int fullCells(const BlockPuzzle& puzzle) {
    int count = 0;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            count += puzzle.isFull({x, y});
    return count;
}

TEST(BlockPieces, EveryShapeStartsAtItsFirstCellAndOnlyTwoReachLeftOfIt) {
    const std::array<int, 19> sizes{1, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 9};
    for (int type = 1; type <= 19; ++type) {
        // Types run from 1 to 19, so the size of a type stands one place earlier in the list.
        const auto cells = blockPieces::shapeCells(type);
        ASSERT_EQ(static_cast<int>(cells.size()), sizes[type - 1]) << type;
        EXPECT_EQ(cells[0], (Cell{0, 0})) << type;
        // The projection compares the cells by x but returns a whole cell, and its x is then read.
        const int leftmost = std::ranges::min(cells, {}, &Cell::x).x;
        EXPECT_EQ(leftmost, type == 8 ? -1 : type == 17 ? -2 : 0) << type;
        EXPECT_GE(std::ranges::min(cells, {}, &Cell::y).y, 0) << type;
    }
    // The numbers just outside the range, 0 and 20, give no cells rather than a neighbouring
    // shape.
    EXPECT_TRUE(blockPieces::shapeCells(0).empty());
    EXPECT_TRUE(blockPieces::shapeCells(20).empty());

    seedRandom(7);
    // The type is handed back through this argument; it starts at -1 so that a draw that left it
    // alone would fail the range check.
    int type = -1;
    const auto drawn = blockPieces::createRandomMonsterVec(type);
    EXPECT_THAT(type, testing::AllOf(testing::Ge(1), testing::Le(19)));
    EXPECT_EQ(drawn, blockPieces::shapeCells(type));
}

TEST(BlockPieces, StoredColoursReadBackOrAreRefused) {
    using testing::ElementsAre;
    EXPECT_THAT(blockPieces::stringToVectorInt("232|226|221"), ElementsAre(232, 226, 221));
    EXPECT_THAT(blockPieces::stringToVectorInt(""), ElementsAre());
    EXPECT_THAT(blockPieces::stringToVectorInt("null"), ElementsAre());
    // Each part is read as far as it is a number: a leading space and a sign are accepted,
    // \"12ab\" gives 12 and \"x\" gives 0.
    EXPECT_THAT(blockPieces::stringToVectorInt(" -5|+7|x|12ab"), ElementsAre(-5, 7, 0, 12));
    // A colour needs three parts from 0 to 255. The long number shows that a value too big for an
    // int is refused and does not wrap into the range.
    for (const auto& [text, isColor] : {std::pair{"58|191|241", true},
                                        {"1|2", false},
                                        {"1|2|256", false},
                                        {"-1|2|3", false},
                                        {"99999999999|1|1", false},
                                        {"null", false}})
        EXPECT_EQ(blockPieces::readColorText(text).has_value(), isColor) << text;
    EXPECT_EQ(blockPieces::readColorText(blockPieces::colorText(red)), red);
}

TEST(BlockTray, ASeedDealsTheSameTrayAndAContinueGivesOneCellFirst) {
    seedRandom(3);
    BlockTray first;
    first.deal();
    // The same seed is set again just before the second deal, because the first deal has used up
    // random numbers.
    seedRandom(3);
    BlockTray again;
    again.deal();
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(first[slot].type, again[slot].type);
        EXPECT_EQ(first[slot].color, again[slot].color);
        EXPECT_TRUE(first[slot].exists);
        EXPECT_EQ(first[slot].cells, blockPieces::shapeCells(first[slot].type));
    }
    // Slot 1 is left without a stored piece, slots 0 and 2 have one.
    BlockTray::Stored stored;
    stored[0] = StoredPiece{19, red};
    stored[2] = StoredPiece{17, red};
    // With the second argument true, slot 0 gets the single cell in place of its stored type 19
    // but keeps the stored colour; slot 2 comes back as stored.
    again.deal(stored, true);
    EXPECT_EQ(again[0].type, 1);
    EXPECT_EQ(again[0].color, red);
    EXPECT_EQ(again[2].type, 17);
}

TEST(BlockPuzzle, ADropLandsOnTheNearestCellOnlyWhenEveryCellFits) {
    // Column 0 is full at row 9; a 3 by 3 block sits at columns 5 to 7 of rows 0 to 2.
    const std::vector<std::string> picture{"#.........", "..........", "..........", "..........", "..........",
                                           "..........", "..........", ".....###..", ".....###..", ".....###.."};
    struct Case {
        int type;
        Vec2 firstCell;
        std::optional<Cell> anchor;
    };
    const auto centre = [](int x, int y) { return BlockPuzzle::cellCentre({x, y}); };
    // Cell centres are 56 apart, so a point 28 to the side is equally far from two of them. A
    // point 40 off in both directions is about 56.6 away from the corner cell and finds none.
    for (const auto& [type, at, anchor] : std::vector<Case>{
             {1, centre(3, 3) + Vec2{20, -20}, Cell{3, 3}},
             {1, centre(3, 3) + Vec2{28, 0}, Cell{3, 3}},    // a tie goes to the lower column
             {1, centre(0, 0) - Vec2{40, 40}, std::nullopt}, // 56 or more from every centre
             {1, centre(0, 9), std::nullopt},                // onto a full cell
             {13, centre(5, 5), Cell{5, 5}},
             {13, centre(6, 5), std::nullopt}, // its last cell would be off the right edge
             {14, centre(2, 6), std::nullopt}, // off the top
             {17, centre(1, 4), std::nullopt}, // reaches x -1
             {17, centre(2, 4), Cell{2, 4}},
             {8, centre(8, 1), std::nullopt}, // the cell left of its top one is full
             {8, centre(9, 1), Cell{9, 1}},
             {19, centre(3, 0), std::nullopt}, // overlaps the block
             {19, centre(2, 0), Cell{2, 0}},
         }) {
        // All three slots get the type under test, and slot 0 is the one asked. Type 13 is a bar
        // of five to the right, so it fits from column 5, reaching 9, and not from column 6.
        const auto puzzle = puzzleOf(blockRules::mode86, picture, {type, type, type});
        EXPECT_EQ(puzzle.dropAnchor(0, at), anchor) << type << " at " << at.x << ", " << at.y;
    }
}

struct ScoreCase {
    const char* what;
    // The rules are held by reference, so the object named in a case has to outlive it.
    const BlockRules& rules;
    std::vector<std::string> picture;
    int type;
    Cell anchor;
    int points;
    std::vector<LineSweep::Mode> sweeps;
};

TEST(BlockPuzzle, CompletedLinesSweepAndPayTheirBonus) {
    static BlockRules pairsInTurn = [] {
        BlockRules rules = blockRules::mode86;
        // Only the pairing differs from mode86, so the last two cases show its effect with the
        // same bonuses.
        rules.pairing = CrossPairing::rowsWithColumnsInTurn;
        return rules;
    }();
    const std::string empty = "..........";
    const std::string rowGap = "#########.";
    const std::vector<std::string> oneRow{empty, empty, empty, empty, empty, empty, empty, empty, empty, rowGap};
    const std::vector<std::string> threeRows{empty, empty, empty,        empty,        empty,
                                             empty, empty, "#######...", "#######...", "#######..."};
    // Rows 0 and 1 lack columns 8 and 9; columns 8 and 9 lack rows 0 and 1.
    const std::vector<std::string> twoByTwo{"........##", "........##", "........##", "........##", "........##",
                                            "........##", "........##", "........##", "########..", "########.."};
    // Rows 0 and 1 lack column 9, which lacks rows 0 and 1 and is otherwise full.
    const std::vector<std::string> twoRowsOneColumn{".........#", ".........#", ".........#", ".........#",
                                                    ".........#", ".........#", ".........#", ".........#",
                                                    "#########.", "#########."};
    // Row 0 lacks columns 8 and 9, which are full above it.
    const std::vector<std::string> oneRowTwoColumns{"........##", "........##", "........##", "........##",
                                                    "........##", "........##", "........##", "........##",
                                                    "........##", "########.."};
    const auto row = LineSweep::row, column = LineSweep::column, cross = LineSweep::cross;
    // The points are one for each placed cell plus a bonus for each line paid, and the bonus grows
    // with the number of lines completed together. Two rows with two cells pay 2 + 2 * 15 = 32.
    // With mode86, two rows that cross one column make three lines at 35 each, but the column is
    // paid with both rows: 2 + 4 * 35 = 142. Paired in turn, it is paid once: 2 + 3 * 35 = 107.
    for (const auto& [what, rules, picture, type, anchor, points, sweeps] : std::vector<ScoreCase>{
             {"nothing completed", blockRules::mode86, oneRow, 10, {0, 5}, 4, {}},
             {"one row", blockRules::mode86, oneRow, 1, {9, 0}, 1 + 10, {row}},
             {"two rows",
              blockRules::mode86,
              {empty, empty, empty, empty, empty, empty, empty, empty, rowGap, rowGap},
              2,
              {9, 0},
              2 + 2 * 15,
              {row, row}},
             {"three rows and no column", blockRules::mode86, threeRows, 19, {7, 0}, 9 + 3 * 35, {row, row, row}},
             {"a row and a column cross",
              blockRules::mode86,
              {".........#", ".........#", ".........#", ".........#", ".........#", ".........#", ".........#",
               ".........#", ".........#", "#########."},
              1,
              {9, 0},
              1 + 2 * 15,
              {cross}},
             {"each row crosses the one column and pays twice",
              blockRules::mode86,
              twoRowsOneColumn,
              2,
              {9, 0},
              2 + 4 * 35,
              {cross, cross}},
             {"with two columns every line goes alone",
              blockRules::mode86,
              twoByTwo,
              10,
              {8, 0},
              4 + 4 * 135,
              {row, row, column, column}},
             {"rows and columns cross in turn", pairsInTurn, twoRowsOneColumn, 2, {9, 0}, 2 + 3 * 35, {cross, row}},
             {"the row crosses the lower column",
              pairsInTurn,
              oneRowTwoColumns,
              3,
              {8, 0},
              2 + 3 * 35,
              {cross, column}},
         }) {
        // Starting at 100 shows that the points are added to the score and do not replace it.
        auto puzzle = puzzleOf(rules, picture, {type, 1, 1}, 100);
        // The cases call place with a fixed anchor, so this first makes sure that a player could
        // drop the piece there.
        ASSERT_TRUE(puzzle.dropAnchor(0, BlockPuzzle::cellCentre(anchor))) << what;
        const Placement placement = puzzle.place(0, anchor);
        EXPECT_EQ(placement.points, points) << what;
        EXPECT_EQ(puzzle.score(), 100 + points) << what;
        std::vector<LineSweep::Mode> modes;
        for (const LineSweep& sweep : placement.sweeps)
            modes.push_back(sweep.mode);
        // The order counts as well: crosses come first, and rows come before columns.
        EXPECT_EQ(modes, sweeps) << what;
        // Every completed line is empty once the sweeps are over, and nothing else is.
        const int before = fullCells(puzzle);
        // A full line takes a little over half a second to empty, so 0.51 is just enough for the
        // sweeps to end.
        puzzle.advance(0.51f);
        EXPECT_FALSE(puzzle.isSweeping()) << what;
        // The ten cells of the diagonal touch each row and each column once, so these calls look
        // for a line left complete anywhere on the board.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(puzzle.deletePieces({i, i}), 0) << what;
        if (sweeps.empty()) {
            EXPECT_EQ(fullCells(puzzle), before) << what;
        }
    }
    // The bonus for each line goes 10, 15, 35, 135, 635, 3135, rising by 5, 20, 100, 500 and 2500.
    EXPECT_EQ(BlockPuzzle::lineBonus(5), 635);
    EXPECT_EQ(BlockPuzzle::lineBonus(6), 3135);
}

TEST(BlockPuzzle, SweptCellsStayFullUntilTheirShrinkEndsAndArePaidOnce) {
    const std::string empty = "..........";
    // Row 0 lacks column 0; column 5 is full from row 1 up to row 8.
    auto puzzle = puzzleOf(blockRules::mode86, {empty, ".....#....", ".....#....", ".....#....", ".....#....",
                                                ".....#....", ".....#....", ".....#....", ".....#....", ".#########"});
    // The single cell completes row 0 and pays 1 + 10 = 11.
    puzzle.place(0, {0, 0});
    EXPECT_EQ(puzzle.score(), 11);
    // The row empties from where it was completed outwards, its far end one shrink after nine steps.
    puzzle.advance(0.15f);
    // The sweep runs outwards from column 0, so after 0.15 that cell is already empty while column
    // 5 is still shrinking.
    EXPECT_FALSE(puzzle.isFull({0, 0}));
    EXPECT_TRUE(puzzle.isFull({5, 0}));
    // A cell that is still shrinking counts as full, so nothing can be dropped on it.
    EXPECT_FALSE(puzzle.dropAnchor(1, BlockPuzzle::cellCentre({5, 0})));
    // Refilling the emptied end of the row while the rest is still going pays no second bonus for it, and
    // column 5, whose bottom cell is going, is not complete either.
    puzzle.place(1, {0, 0});
    puzzle.place(2, {5, 9});
    EXPECT_EQ(puzzle.score(), 13);
    puzzle.advance(0.35f);
    // At 0.50 in all the far end is still full, and the last 0.01 takes it past its end.
    EXPECT_TRUE(puzzle.isFull({9, 0}));
    puzzle.advance(0.01f);
    EXPECT_FALSE(puzzle.isSweeping());
    EXPECT_TRUE(puzzle.isFull({0, 0}));
    EXPECT_FALSE(puzzle.isFull({5, 0}));
    // What remains is the refilled corner and the nine cells of column 5 in rows 1 to 9.
    EXPECT_EQ(fullCells(puzzle), 1 + 9);
}

TEST(BlockPuzzle, TheNoMovesCheckWaitsForTheSweepsAndSeesEveryEdge) {
    const std::string full = "##########";
    // The 3 by 3 square is left once two single cells have gone into the bottom rows' hole.
    struct Case {
        std::vector<std::string> picture;
        std::array<Cell, 2> singles;
        MoveCheck check;
    };
    const std::vector<std::string> top(7, full);
    const auto withBottom = [&](std::vector<std::string> rows) {
        auto picture = top;
        picture.insert(picture.end(), rows.begin(), rows.end());
        return picture;
    };
    // The three cases leave a 3 by 3 hole in the lower left corner, one in the upper right corner,
    // and a hole whose middle row is too narrow. The first two catch a search that stops one
    // column or row short of an edge.
    for (const auto& [picture, singles, check] : std::vector<Case>{
             {withBottom({"....######", "....######", "....######"}), {Cell{3, 0}, Cell{3, 1}}, MoveCheck::hasMove},
             {{"######....", "######....", "######....", full, full, full, full, full, full, full},
              {Cell{6, 9}, Cell{6, 8}},
              MoveCheck::hasMove},
             {withBottom({"...#######", "..########", "...#######"}), {Cell{0, 0}, Cell{2, 0}}, MoveCheck::noMoves},
         }) {
        auto puzzle = puzzleOf(blockRules::mode86, picture, {19, 1, 1});
        // Slots 1 and 2 are used up and slot 0 remains, so no new tray is dealt and the check is
        // about the square alone.
        puzzle.place(1, singles[0]);
        puzzle.place(2, singles[1]);
        // The full rows of the picture stay where they are: the single cells complete no line, so
        // no sweep starts.
        ASSERT_FALSE(puzzle.isSweeping());
        EXPECT_EQ(puzzle.checkMoves(), check);
    }

    // The last single cell fills the board's last hole; the bar only fits once the sweeps have ended.
    std::vector<std::string> board(10, full);
    board[9] = ".#########";
    auto puzzle = puzzleOf(blockRules::mode86, board, {1, 13, 13});
    // The bars of five have no room yet; the single cell in slot 0 is the move.
    EXPECT_EQ(puzzle.checkMoves(), MoveCheck::hasMove);
    puzzle.place(0, {0, 0});
    // The cell completes both row 0 and column 0. The board is full at this moment, but calling
    // the game lost now would be wrong, as the emptied row will have room for a bar.
    EXPECT_EQ(puzzle.checkMoves(), MoveCheck::waitForSweep);
    puzzle.advance(0.5f);
    EXPECT_EQ(puzzle.checkMoves(), MoveCheck::waitForSweep);
    puzzle.advance(0.01f);
    EXPECT_EQ(puzzle.checkMoves(), MoveCheck::hasMove);
}

TEST(BlockPuzzle, TheLastPieceDealsANewTrayAndAContinueChargesDownToNothing) {
    seedRandom(5);
    auto puzzle = puzzleOf(blockRules::mode86, {}, {1, 1, 1}, 40);
    puzzle.place(0, {0, 0});
    puzzle.place(1, {2, 0});
    EXPECT_FALSE(puzzle.tray()[1].exists);
    // A used slot keeps its type, so exists has to be asked to learn whether a piece is there.
    EXPECT_EQ(puzzle.tray()[1].type, 1);
    // The third placement empties the tray, and the new one is dealt within the same call.
    EXPECT_TRUE(puzzle.place(2, {4, 0}).dealtNewTray);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(puzzle.tray()[slot].exists);

    int coins = 1500;
    // The price is cut to the coins at hand: the first continue takes 1000 of 1500, the second the
    // remaining 500 and the third nothing, yet each of them is granted.
    for (const auto& [charge, left] : {std::pair{1000, 500}, {500, 0}, {0, 0}}) {
        EXPECT_EQ(puzzle.takeContinue(coins), charge);
        EXPECT_EQ(coins, left);
        // Each continue puts a single cell into slot 0, whatever was dealt there before.
        EXPECT_EQ(puzzle.tray()[0].type, 1);
    }
    EXPECT_EQ(puzzle.continuesUsed(), 3);
    // The three placed cells bring 40 to 43; the continues change neither the score nor the board.
    EXPECT_EQ(puzzle.score(), 43);
    EXPECT_EQ(fullCells(puzzle), 3);
    coins = 9000;
    // With enough coins the fourth continue takes its full price of 5000, so the uses before it
    // count even when they cost less.
    EXPECT_EQ(puzzle.takeContinue(coins), 5000);
}

TEST(BlockPuzzle, DiamondsAreATenthOfTheScoreWithinTheCap) {
    static BlockRules capped = [] {
        BlockRules rules = blockRules::mode86;
        rules.diamondCap = blockRules::christmas.diamondCap;
        return rules;
    }();
    // The division drops the rest, so 9 gives 0 and 2999 gives 299. The cap of 300 is reached at
    // 3000 and holds from there on.
    for (const auto& [score, diamonds, cappedDiamonds] :
         {std::tuple{9, 0, 0}, {10, 1, 1}, {2999, 299, 299}, {3000, 300, 300}, {5000, 500, 300}}) {
        EXPECT_EQ(puzzleOf(blockRules::mode86, {}, {1, 1, 1}, score).diamonds(), diamonds) << score;
        EXPECT_EQ(puzzleOf(capped, {}, {1, 1, 1}, score).diamonds(), cappedDiamonds) << score;
    }
}

TEST(BlockPuzzle, ALeftGameReadsBackExactly) {
    seedRandom(11);
    Settings store;
    auto puzzle = puzzleOf(blockRules::mode86,
                           {"#.........", "..........", "..........", "..........", "..........", "..........",
                            "..........", "..........", "..........", ".##......."},
                           {17, 8, 19}, 250);
    // Type 17 reaches two columns to the left of its first cell, which is why column 3 of row 2 is
    // checked as full below.
    puzzle.place(0, {5, 0});
    puzzle.saveBoard(store);
    puzzle.saveTray(store);
    EXPECT_EQ(store.getString("5piece0_Color"), "58|191|241");
    EXPECT_TRUE(store.getBool("3piece2_Isfull"));
    // The used slot is saved as empty, and this is what makes restore deal a new piece there.
    EXPECT_FALSE(store.getBool("Mode86_Position_0_MonsterExist"));
    EXPECT_EQ(store.getInt("Mode86_Position_2_MonsterType"), 19);

    const auto again = BlockPuzzle::restore(blockRules::mode86, store);
    EXPECT_EQ(again.score(), puzzle.score());
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(again.isFull({x, y}), puzzle.isFull({x, y})) << x << ", " << y;
            EXPECT_EQ(again.colorAt({x, y}), puzzle.colorAt({x, y})) << x << ", " << y;
        }
    // Slot 0 is left out because its piece is drawn anew on restore.
    for (int slot = 1; slot < 3; ++slot) {
        EXPECT_EQ(again.tray()[slot].type, puzzle.tray()[slot].type);
        EXPECT_EQ(again.tray()[slot].color, puzzle.tray()[slot].color);
    }
    EXPECT_TRUE(again.tray()[0].exists); // the placed piece's slot gets a new one

    // A line still being swept is kept as it will be: empty.
    auto sweeping = puzzleOf(blockRules::mode86, {"#########."});
    // The cell completes row 9, and the board is saved without advance, so the sweep has only just
    // begun.
    sweeping.place(0, {9, 9});
    sweeping.saveBoard(store);
    EXPECT_EQ(fullCells(BlockPuzzle::restore(blockRules::mode86, store)), 0);

    sweeping.clearSaved(store);
    // The fallback of -1 tells a score written as 0 apart from one that is not there.
    EXPECT_EQ(store.getInt("mode_86_cur_score", -1), 0);
    EXPECT_EQ(store.getInt("Mode86_Position_1_MonsterType"), -1);
    EXPECT_EQ(store.getString("Mode86_Position_1_MonsterColor"), "232|226|221");
    // Empty slots are written with type -1, and reading them back gives no stored piece in any
    // slot.
    EXPECT_EQ(BlockTray::read(store, blockRules::mode86.trayKeyPrefix), BlockTray::Stored{});
}

TEST(BlockPuzzle, DamagedOrForeignStoredTextStartsAFreshBoard) {
    struct Case {
        const char* key;
        SettingValue value;
        bool keepsBoard;
        bool keepsSlot0;
    };
    seedRandom(2);
    // Board and tray are judged apart. A bad colour on a full cell or a negative score drops the
    // whole board and its score, while a bad type or colour in slot 0 costs that piece alone.
    for (const auto& [key, value, keepsBoard, keepsSlot0] : std::vector<Case>{
             {"0piece9_Color", std::string("236|96"), false, true},
             {"0piece9_Color", std::string("null"), false, true},
             {"0piece9_Color", std::string("1|2|999"), false, true},
             {"mode_86_cur_score", -40, false, true},
             {"Mode86_Position_0_MonsterType", 20, true, false},
             {"Mode86_Position_0_MonsterType", -1, true, false},
             {"Mode86_Position_0_MonsterColor", std::string("blue"), true, false},
             {"5piece5_Color", std::string("garbage"), true, true}, // read only when the cell is full
         }) {
        Settings store;
        // Only column 0 of row 9 is full, so the damaged \"0piece9\" is a cell whose colour is
        // read.
        keep(store, blockRules::mode86, {"#........."}, {19, 1, 1}, 77);
        // One entry of an otherwise good store is overwritten, so the outcome depends on that
        // entry.
        store.set(key, value);
        const auto puzzle = BlockPuzzle::restore(blockRules::mode86, store);
        EXPECT_EQ(puzzle.isFull({0, 9}), keepsBoard) << key;
        EXPECT_EQ(puzzle.score(), keepsBoard ? 77 : 0) << key;
        // The slot counts as kept when both its type and its colour are the stored ones, since a
        // newly drawn piece could match one of them by chance.
        EXPECT_EQ(puzzle.tray()[0].type == 19 && puzzle.tray()[0].color == Color(58, 191, 241), keepsSlot0) << key;
        // A refused piece is replaced by a new one, so the slot is filled either way.
        EXPECT_TRUE(puzzle.tray()[0].exists) << key;
    }
}

TEST(BlockPuzzle, TheChristmasBoardStartsEmptyAndKeepsOnlyItsTray) {
    seedRandom(6);
    int decorated = 0;
    std::set<int> pictures;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(blockRules::mode86.drawDecoration());
        // The draw gives a picture number or nothing; over 1000 draws about 690 give one, and each
        // of the numbers 0 to 4 turns up.
        if (const auto picture = blockRules::christmas.drawDecoration()) {
            ++decorated;
            pictures.insert(*picture);
        }
    }
    EXPECT_NEAR(decorated, 690, 50);
    EXPECT_EQ(pictures, (std::set<int>{0, 1, 2, 3, 4}));

    Settings store;
    // The store holds a mode86 game with a full row and 500 points, none of which may show up on
    // the Christmas board.
    keep(store, blockRules::mode86, {"##########"}, {1, 1, 1}, 500);
    const auto christmas = BlockPuzzle::restore(blockRules::christmas, store);
    EXPECT_EQ(fullCells(christmas), 0);
    EXPECT_EQ(christmas.score(), 0);
    EXPECT_EQ(christmas.colorAt({0, 0}), colors::black);
    christmas.saveTray(store);
    christmas.saveBoard(store);
    EXPECT_EQ(store.getInt("ChristmasMode2_Position_2_MonsterType"), christmas.tray()[2].type);
    // Saving the Christmas board leaves the score of the mode86 game as it was, although both
    // share one store.
    EXPECT_EQ(store.getInt("mode_86_cur_score"), 500);
}

} // namespace
} // namespace nivaro
