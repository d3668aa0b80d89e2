/*
 * Checks ConnectBoard, a six by eight puzzle board on which chains of equal cells are dragged to
 * kill ghosts, through its public calls. Most tests draw a board as text rows, drag a chain over
 * it and compare the cells afterwards. A turn runs in a fixed order: beginChain, cellTouched and
 * endChain clear cells, checkCreateNewCells refills the gaps, and settle decides about new ghosts,
 * the next round or the end. Refills and reshuffles draw on the global random generator, so tests
 * that depend on chance call seedRandom first. The last test plays whole games with these same
 * steps.
 */
#include "game/modes/action/puzzle/ConnectBoard.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

namespace nivaro {
namespace {

using Cell = ConnectBoard::Cell;
using Step = ConnectBoard::Step;
using Outcome = ConnectBoard::Outcome;
using Rows = std::vector<std::string>;

/// A board drawn row by row from the top: 1 to 5 a kind, A to E a kind with a row line, a to e with a column line,
/// g a ghost, . an empty cell. Rows left out at the top, and `*` cells, take a pattern in which no two neighbours
/// match.
ConnectBoard boardOf(const Rows& rowsFromTheTop, const ConnectRules& rules = dotConnectRules) {
    ConnectBoard board(rules);
    // Rows are drawn top first while y counts from the bottom, so the row index is turned round:
    // with three drawn rows, y 0 reads index 2, y 2 reads index 0, and y 3 gives -1 and takes the
    // pattern. Each drawn row needs a character for every column, since the index into it is not
    // checked.
    for (int y = 0; y < ConnectBoard::rows; ++y)
        for (int x = 0; x < ConnectBoard::columns; ++x) {
            const int row = static_cast<int>(rowsFromTheTop.size()) - 1 - y;
            const char mark = row >= 0 ? rowsFromTheTop[row][x] : '*';
            // With five kinds the value (x + 2 * y) % 5 changes by 1 sideways, 2 upwards and 1 or
            // 3 diagonally, never by a multiple of 5, so pattern cells cannot join each other. A
            // drawn digit can still match a pattern cell beside it.
            if (mark == '*')
                board.set({x, y}, (x + 2 * y) % ConnectBoard::kinds + 1);
            else if (mark == 'g')
                board.set({x, y}, ConnectBoard::ghost);
            else if (mark == '.')
                board.set({x, y}, ConnectBoard::empty);
            else if (mark >= 'A' && mark <= 'E')
                board.set({x, y}, mark - 'A' + 1, ConnectBoard::rowLine);
            else if (mark >= 'a' && mark <= 'e')
                board.set({x, y}, mark - 'a' + 1, ConnectBoard::columnLine);
            else
                board.set({x, y}, mark - '0');
        }
    // The board needs moves before it takes a touch; round one gives 26, which the step checks
    // below count down from.
    board.step = ConnectBoard::getStepByLevel(1);
    return board;
}

/// The cells marked x, from the bottom row up.
std::vector<Cell> cellsMarked(const Rows& rowsFromTheTop) {
    std::vector<Cell> cells;
    for (int row = 0; row < static_cast<int>(rowsFromTheTop.size()); ++row)
        for (int x = 0; x < ConnectBoard::columns; ++x)
            if (rowsFromTheTop[row][x] == 'x')
                cells.push_back({x, static_cast<int>(rowsFromTheTop.size()) - 1 - row});
    // Sorted so that the list can be compared with a cleared list sorted the same way, whatever
    // order the board cleared in.
    std::sort(cells.begin(), cells.end());
    return cells;
}

/// Drags through `cells` and lifts the finger on the last of them.
ConnectBoard::Move drag(ConnectBoard& board, const std::vector<Cell>& cells) {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one. A refused start is therefore reported and the drag goes on. The
    // list must hold at least one cell, as front and back are read.
    EXPECT_TRUE(board.beginChain(cells.front()));
    for (std::size_t i = 1; i < cells.size(); ++i)
        board.cellTouched(cells[i]);
    return board.endChain(cells.back());
}

// Ghosts count as filled; one cell of kind empty is enough to fail.
bool isFull(const ConnectBoard& board) {
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y)
            if (board.at({x, y}).kind == ConnectBoard::empty)
                return false;
    return true;
}

// Ghosts get an entry of their own beside the kinds, so two equal maps mean that cells were only
// moved, not lost, added or changed in kind.
std::map<int, int> kindCounts(const ConnectBoard& board) {
    std::map<int, int> counts;
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y)
            ++counts[board.at({x, y}).kind];
    return counts;
}

/// Whether `path` is a chain a player could drag.
bool isChain(const ConnectBoard& board, const std::vector<Cell>& path) {
    // Checking the length first also keeps path[0] below from reading an empty path.
    if (static_cast<int>(path.size()) < ConnectBoard::shortestMove)
        return false;
    const int kind = board.at(path[0]).kind;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Comparing each cell with the first one's kind covers the whole chain, and counting each
        // cell in the path rejects one that is visited twice.
        if (board.at(path[i]).kind != kind || kind == ConnectBoard::ghost ||
            std::count(path.begin(), path.end(), path[i]) != 1)
            return false;
        // Neighbours differ by at most 1 on both axes, so diagonal steps pass: (1, 1) to (0, 2) is
        // allowed, (1, 1) to (3, 1) is not. Staying on the same cell was already rejected as a
        // duplicate.
        if (i > 0 && (std::abs(path[i].x - path[i - 1].x) > 1 || std::abs(path[i].y - path[i - 1].y) > 1))
            return false;
    }
    return true;
}

// The levels sit where the table changes pace. From 1 to 6 the listed ghosts rise and the moves
// fall by two a round (level 6: 10 + 5 * 2 = 20 and 26 - 5 * 2 = 16), level 7 starts again at 18
// moves, and from 12 the values stay put.
TEST(ConnectBoard, RoundsGrowHarderByTheirTableAndTheScoreBuysDiamonds) {
    struct Case {
        int level, ghosts, moves, added, perMove;
    };
    const Case cases[] = {
        {1, 10, 26, 1, 5},  {2, 12, 24, 1, 5},   {6, 20, 16, 1, 5},   {7, 20, 18, 2, 10},
        {8, 21, 17, 2, 10}, {11, 24, 14, 2, 10}, {12, 25, 13, 2, 10}, {30, 25, 13, 2, 10},
    };
    for (const auto& [level, ghosts, moves, added, perMove] : cases) {
        EXPECT_EQ(ConnectBoard::getGhostByLevel(level), ghosts) << level;
        EXPECT_EQ(ConnectBoard::getStepByLevel(level), moves) << level;
        EXPECT_EQ(ConnectBoard::getShowGhostByLevel(level), added) << level;
        EXPECT_EQ(ConnectBoard::pointsPerMoveLeft(level), perMove) << level;
    }

    struct Pay {
        const ConnectRules& rules;
        int score, shown, diamonds;
    };
    // The pairs agree with whole diamonds rounded down: one for 50 points under ghostConnectRules
    // (145 gives 2, 150 gives 3) and one for 10 under dotConnectRules (95 gives 9). A score of 0
    // is shown as 1 but still pays nothing.
    const Pay pays[] = {
        {ghostConnectRules, 0, 1, 0},    {ghostConnectRules, 145, 145, 2}, {ghostConnectRules, 150, 150, 3},
        {dotConnectRules, 0, 1, 0},      {dotConnectRules, 25, 25, 2},     {dotConnectRules, 95, 95, 9},
        {dotConnectRules, 235, 235, 23},
    };
    for (const auto& [rules, score, shown, diamonds] : pays) {
        ConnectBoard board(rules);
        board.score = score;
        EXPECT_EQ(board.result().score, shown);
        EXPECT_EQ(board.result().diamonds, diamonds) << score;
    }
}

// The origin is the centre of cell (0, 0), and cells are 81 wide and 80 high. The board therefore
// spans x from 77 to 563 and y from 228 to 868, with the left and bottom edges belonging to it.
TEST(ConnectBoard, ATouchFindsItsCellAndTheRightAndTopEdgesAreOffTheBoard) {
    const Vec2 origin = ConnectBoard::originIn({640, 1136});
    EXPECT_EQ(origin, (Vec2{117.5f, 268}));
    // The points lie just inside and just outside each edge. The last one is at x 401.1, barely
    // past the border between columns 3 and 4 at 77 + 4 * 81 = 401, so it belongs to column 4.
    const std::pair<Vec2, std::optional<Cell>> cases[] = {
        {{77, 228}, Cell{0, 0}},
        {{76.9f, 300}, std::nullopt},
        {{100, 227.9f}, std::nullopt},
        {{562.9f, 867.9f}, Cell{5, 7}},
        {{563, 500}, std::nullopt},
        {{300, 868}, std::nullopt},
        {{117.5f + 81 * 3, 268 + 80 * 2 + 39}, Cell{3, 2}},
        {{117.5f + 81 * 3 + 40.6f, 268}, Cell{4, 0}},
    };
    for (const auto& [point, cell] : cases)
        EXPECT_EQ(ConnectBoard::cellAt(point, origin), cell) << point.x << ", " << point.y;
    // Going from a cell to its centre and back must give the same cell.
    EXPECT_EQ(ConnectBoard::cellAt(ConnectBoard::centreOf({4, 6}, origin), origin), (Cell{4, 6}));
}

// Every case checks the answer to each touch as well as the final chain, because a refused touch
// must leave the chain as it was and still let a later neighbour join.
TEST(ConnectBoard, AChainTakesNeighboursOfItsKindOnceAndBacksUpOneCellAtATime) {
    const Rows rows{
        "131245",
        "21g134",
        "112314",
    };
    struct Case {
        const char* what;
        Cell start;
        std::vector<std::pair<Cell, Step>> steps;
        std::vector<Cell> chain;
    };
    // In the case of a cell two away, (2, 2) and (0, 2) are of kind 1 like the start, so only the
    // distance can refuse them. The same holds for (3, 1) in the case after it.
    const Case cases[] = {
        {"diagonals join",
         {0, 0},
         {{{1, 0}, Step::added}, {{1, 1}, Step::added}, {{0, 2}, Step::added}},
         {{0, 0}, {1, 0}, {1, 1}, {0, 2}}},
        {"back onto the second-to-last cell",
         {0, 0},
         {{{1, 0}, Step::added}, {{1, 1}, Step::added}, {{1, 0}, Step::backedUp}, {{1, 0}, Step::stayed}},
         {{0, 0}, {1, 0}}},
        {"an older cell of the chain",
         {0, 0},
         {{{1, 0}, Step::added}, {{1, 1}, Step::added}, {{0, 0}, Step::refused}},
         {{0, 0}, {1, 0}, {1, 1}}},
        {"a cell two away",
         {0, 0},
         {{{2, 2}, Step::refused}, {{0, 2}, Step::refused}, {{1, 1}, Step::added}},
         {{0, 0}, {1, 1}}},
        {"a cell two across", {1, 1}, {{{3, 1}, Step::refused}}, {{1, 1}}},
        {"another kind, a ghost, off the board",
         {1, 1},
         {{{2, 0}, Step::refused}, {{2, 1}, Step::refused}, {{-1, 1}, Step::refused}, {{1, 1}, Step::stayed}},
         {{1, 1}}},
        {"a chain of one backs up nothing",
         {3, 1},
         {{{3, 1}, Step::stayed}, {{4, 0}, Step::added}, {{3, 1}, Step::backedUp}, {{3, 1}, Step::stayed}},
         {{3, 1}}},
    };
    for (const auto& [what, start, steps, chain] : cases) {
        // A fresh board for each case, since a chain still under way would refuse the next
        // beginChain.
        auto board = boardOf(rows);
        ASSERT_TRUE(board.beginChain(start)) << what;
        for (const auto& [cell, expected] : steps)
            EXPECT_EQ(board.cellTouched(cell), expected) << what << " " << cell.x << ", " << cell.y;
        EXPECT_EQ(board.chain(), chain) << what;
    }

    // The four starts are a ghost, an empty cell, and the first cells past the right and top
    // edges. None may leave a drag open.
    auto board = boardOf({"g1.111"});
    for (const Cell cell : {Cell{0, 0}, Cell{2, 0}, Cell{6, 0}, Cell{0, 8}})
        EXPECT_FALSE(board.beginChain(cell));
    EXPECT_FALSE(board.isDragging());
}

TEST(ConnectBoard, ASecondTouchDownWaitsUntilTheChainUnderWayIsResolved) {
    auto board = boardOf({"111g23"});
    ASSERT_TRUE(board.beginChain({0, 0}));
    board.cellTouched({1, 0});
    EXPECT_FALSE(board.canTouch());
    EXPECT_FALSE(board.beginChain({4, 0}));
    EXPECT_EQ(board.chain(), (std::vector<Cell>{{0, 0}, {1, 0}}));
    // Cell (2, 0) was not reported by cellTouched; the touch-up itself brings it in as the third
    // cell. The move is spent and round one's 26 steps become 25.
    const auto move = board.endChain(Cell{2, 0});
    EXPECT_TRUE(move.spent());
    EXPECT_EQ(board.step, 25);
    // Until the board has settled no touch is taken, and a touch-up without a chain resolves nothing.
    EXPECT_FALSE(board.beginChain({5, 0}));
    EXPECT_TRUE(board.endChain(Cell{5, 0}).chain.empty());
    EXPECT_EQ(board.step, 25);
    // Both calls are needed in this order: the refill closes the gaps, and settle then opens the
    // board for touches again.
    board.checkCreateNewCells();
    board.settle();
    EXPECT_TRUE(board.canTouch());
}

TEST(ConnectBoard, AMoveClearsItsChainTheGhostsBesideItAndTheLinesItFires) {
    struct Case {
        const char* what;
        Rows board;
        std::vector<Cell> chain;
        Rows cleared;
        int ghostsKilled;
    };
    // Kills reach only the four side neighbours of chain cells. In the row line case the ghost at
    // (3, 0) lies both beside the chain and on the fired row, yet counts once. In the last case
    // the ghost at (3, 1) stands over a cell that only the line cleared, so it stays.
    const Case cases[] = {
        {"a chain of two clears nothing", {"g11g**"}, {{1, 0}, {2, 0}}, {}, 0},
        {"ghosts beside and above die, diagonal ones stay",
         {"*g*g**", "g111g*", "*g*g**"},
         {{1, 1}, {2, 1}, {3, 1}},
         {"*x*x**", "xxxxx*", "*x*x**"},
         6},
        {"a diagonal ghost stays",
         {"g*g***", "*1*g**", "*11***"},
         {{1, 1}, {1, 0}, {2, 0}},
         {"******", "*x****", "*xx***"},
         0},
        {"a row line clears its row, ghosts too, and a column line on it its column",
         {"g*****", "******", "A11gc*"},
         {{0, 0}, {1, 0}, {2, 0}},
         {"****x*", "****x*", "xxxxxx"},
         1},
        {"cells on a fired line kill no neighbour",
         {"***g**", "1A1**g"},
         {{0, 0}, {1, 0}, {2, 0}},
         {"******", "xxxxxx"},
         1},
    };
    for (const auto& [what, rows, chain, cleared, ghostsKilled] : cases) {
        auto board = boardOf(rows);
        // Read before the drag, because the touch-up already takes the step.
        const int before = board.step;
        const auto move = drag(board, chain);
        // Sorted copies are compared here, since the order of clearing is checked on its own at
        // the end of the test.
        auto got = move.cleared;
        std::sort(got.begin(), got.end());
        auto want = cellsMarked(cleared);
        // A fired column reaches the rows above the drawn ones.
        if (!move.lines.columns.empty())
            for (int y = static_cast<int>(cleared.size()); y < ConnectBoard::rows; ++y)
                for (const int x : move.lines.columns)
                    want.push_back({x, y});
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << what;
        EXPECT_EQ(move.ghostsKilled, ghostsKilled) << what;
        EXPECT_EQ(board.step, before - (move.spent() ? 1 : 0)) << what;
        for (const Cell cell : got)
            EXPECT_EQ(board.at(cell).kind, ConnectBoard::empty) << what;
    }

    // The creatures clear first, from the top right, then the ghosts.
    auto board = boardOf({"1g****", "11****", "g*****"});
    // The column decides before the height: (1, 1) comes ahead of (0, 2) although it is lower, and
    // within column 0 the cell at y 2 goes before the one at y 1. The ghosts follow in the same
    // manner, (1, 2) and then (0, 0).
    const auto move = drag(board, {{0, 1}, {1, 1}, {0, 2}});
    EXPECT_THAT(move.cleared, testing::ElementsAre(Cell{1, 1}, Cell{0, 2}, Cell{0, 1}, Cell{1, 2}, Cell{0, 0}));
}

TEST(ConnectBoard, TheBarsShowEveryLineTheChainWouldFireEachOnce) {
    auto board = boardOf({"*a****", "*A**b*", "*aA1**"});
    // Lines set each other off. The chain holds the column line at (1, 0) and the row line at (2,
    // 0); column 1 reaches the row line at (1, 1), and row 1 reaches the column line at (4, 1).
    // The second column line in column 1, at (1, 2), adds no second entry.
    const auto lines = board.linesFiredBy({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_THAT(lines.rows, testing::UnorderedElementsAre(0, 1));
    EXPECT_THAT(lines.columns, testing::UnorderedElementsAre(1, 4));
    EXPECT_TRUE(board.linesFiredBy({{0, 3}, {3, 0}}).rows.empty());
}

TEST(ConnectBoard, TheRefillDropsWhatIsAboveAndDealsNewCellsOnTop) {
    seedRandom(4);
    // The first column holds the chain at y 0 to 2, the ghost at y 3 and kinds 2 to 5 above, each
    // different so that a wrong landing place shows.
    auto board = boardOf({"5*****", "4*****", "3*****", "2*****", "g*****", "1*****", "1*****", "1*****"});
    drag(board, {{0, 0}, {0, 1}, {0, 2}});
    const auto refill = board.checkCreateNewCells();
    // The ghost above the chain died, so the four cells above it fall by four and four are dealt.
    EXPECT_EQ(refill.falls.size(), 4u);
    for (const auto& [from, to] : refill.falls)
        EXPECT_EQ(from.y - to.y, 4);
    // The fallen cells keep their order: kind 2 drops from y 4 to 0 and kind 5 from y 7 to 3,
    // which leaves y 4 to 7 for the dealt cells.
    EXPECT_EQ(board.at({0, 0}).kind, 2);
    EXPECT_EQ(board.at({0, 3}).kind, 5);
    ASSERT_EQ(refill.drops.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(refill.drops[i].cell, (Cell{0, 4 + i})) << i;
    EXPECT_EQ(refill.drops[3].above, 4);
    EXPECT_FALSE(refill.lineCell);
    EXPECT_TRUE(isFull(board));

    // Ghosts fall like creatures.
    auto ghosts = boardOf({"g*****", "******", "111***", "*****g"});
    // The ghost at (0, 3) is two above the chain, so it survives and falls by one when (0, 1) is
    // cleared. The cell dealt into its old place must not be a ghost.
    drag(ghosts, {{0, 1}, {1, 1}, {2, 1}});
    ghosts.checkCreateNewCells();
    EXPECT_EQ(ghosts.at({0, 2}).kind, ConnectBoard::ghost);
    EXPECT_NE(ghosts.at({0, 3}).kind, ConnectBoard::ghost);
}

// The line cell goes to the first dealt cell of the chain's kind, or, if none was dealt, to the
// first cell of that kind on the board. Which one happens depends on the deal, so many seeds are
// tried and both must turn up at least once.
TEST(ConnectBoard, AChainOfFiveMakesOneLineCellOfItsKindNewOnesFirst) {
    bool sawNew = false;
    bool sawOld = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        auto board = boardOf({"111113"});
        drag(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
        const auto refill = board.checkCreateNewCells();
        ASSERT_TRUE(refill.lineCell) << seed;
        int lineCells = 0;
        // The scan runs column by column from the left and upwards in each. It also passes over
        // dealt cells, so the result is a truly old cell only when no dealt one has kind 1, the
        // only branch that uses it.
        std::optional<Cell> firstOld;
        for (int x = 0; x < ConnectBoard::columns; ++x)
            for (int y = 0; y < ConnectBoard::rows; ++y) {
                lineCells += board.at({x, y}).line != ConnectBoard::plain;
                if (!firstOld && board.at({x, y}).kind == 1)
                    firstOld = Cell{x, y};
            }
        EXPECT_EQ(lineCells, 1) << seed;
        EXPECT_EQ(board.at(*refill.lineCell).kind, 1);
        const auto firstNew = std::find_if(refill.drops.begin(), refill.drops.end(),
                                           [&](const auto& drop) { return board.at(drop.cell).kind == 1; });
        if (firstNew != refill.drops.end()) {
            sawNew = true;
            EXPECT_EQ(*refill.lineCell, firstNew->cell) << seed;
        } else {
            sawOld = true;
            EXPECT_EQ(*refill.lineCell, firstOld) << seed;
        }
        // One chain earns one line cell.
        EXPECT_FALSE(board.checkCreateNewCells().lineCell);
    }
    EXPECT_TRUE(sawNew);
    EXPECT_TRUE(sawOld);

    // A chain of four makes none.
    auto board = boardOf({"111123"});
    drag(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_FALSE(board.checkCreateNewCells().lineCell);
}

// Ghosts arrive only after a full move without a kill, and they replace plain creatures, not line
// cells or other ghosts.
TEST(ConnectBoard, AMoveThatKillsNoGhostBringsNewOnesIntoTheLowestRows) {
    struct Case {
        const char* what;
        int level;
        Rows board;
        std::vector<Cell> chain;
        std::vector<Cell> newGhosts;
    };
    // In the first case (0, 0) carries a row line and the next four cells are ghosts, which leaves
    // (5, 0) alone in the lowest row. In the second the lowest row is full and (1, 1) is the only
    // plain cell above it, so the second ghost moves on to row 2. The cases without new ghosts
    // keep one ghost alive, so that the round is not won instead.
    const Case cases[] = {
        {"one in the lowest row with a plain cell",
         3,
         {"111***", "******", "******", "******", "Agggg*"},
         {{0, 4}, {1, 4}, {2, 4}},
         {{5, 0}}},
        {"two from round seven",
         7,
         {"111***", "******", "******", "A2aggg", "gggggg"},
         {{0, 4}, {1, 4}, {2, 4}},
         {{1, 1}, {0, 2}}},
        {"none after killing one", 3, {"g111**", "******", "******", "*****g"}, {{1, 3}, {2, 3}, {3, 3}}, {}},
        {"none after a chain of two", 3, {"*11***", "******", "g*****", "******"}, {{1, 3}, {2, 3}}, {}},
    };
    for (const auto& [what, level, rows, chain, newGhosts] : cases) {
        seedRandom(9);
        auto board = boardOf(rows);
        // Set after drawing, as boardOf sets the step for round one but leaves the level alone;
        // the level decides how many ghosts arrive.
        board.level = level;
        drag(board, chain);
        board.checkCreateNewCells();
        const auto settled = board.settle();
        EXPECT_EQ(settled.newGhosts, newGhosts) << what;
        for (const Cell cell : newGhosts)
            EXPECT_EQ(board.at(cell).kind, ConnectBoard::ghost) << what;
    }
}

TEST(ConnectBoard, SpentMovesWithGhostsLeftEndTheGameAndTakeNoFurtherMove) {
    auto board = boardOf({"******", "111***", "******", "*****g"});
    // One move left, and a chain with no ghost beside it, so this move can neither win nor leave
    // another.
    board.step = 1;
    drag(board, {{0, 2}, {1, 2}, {2, 2}});
    EXPECT_EQ(board.step, 0);
    board.checkCreateNewCells();
    const auto settled = board.settle();
    EXPECT_EQ(settled.outcome, Outcome::outOfMoves);
    // The ghost for a move without a kill still arrives although the game has just ended.
    EXPECT_EQ(settled.newGhosts.size(), 1u);
    EXPECT_TRUE(board.isOver());
    EXPECT_FALSE(board.canTouch());
    EXPECT_FALSE(board.beginChain({1, 1}));
    // With no chain begun, touching on and lifting the finger must do nothing, so the step stays
    // at 0 instead of falling to -1.
    board.cellTouched({2, 1});
    board.endChain(Cell{3, 1});
    EXPECT_EQ(board.step, 0);
    // The score is 0 here, which the result shows as 1.
    EXPECT_EQ(board.result().score, 1);

    // However it got there, a board without moves and with ghosts takes no touch.
    auto spent = boardOf({"111**g"});
    spent.step = 0;
    EXPECT_FALSE(spent.beginChain({0, 0}));
    spent.step = -1;
    EXPECT_FALSE(spent.canTouch());
}

// The bonus is the moves left after the winning one times the points per move of the round just
// won: 8 - 1 = 7 gives 7 * 5 = 35 in round 1 and 7 * 10 = 70 in round 7. Winning with the last
// move leaves 0 and pays 0, but is still a win, so the check for ghosts outranks the one for
// moves.
TEST(ConnectBoard, KillingTheLastGhostWinsTheRoundEvenWithTheLastMove) {
    struct Case {
        int level;
        int stepBefore;
        int bonus;
    };
    for (const auto& [level, stepBefore, bonus] : {Case{1, 8, 35}, Case{7, 8, 70}, Case{2, 1, 0}}) {
        seedRandom(2);
        auto board = boardOf({"111g**"});
        board.level = level;
        board.step = stepBefore;
        drag(board, {{0, 0}, {1, 0}, {2, 0}});
        board.checkCreateNewCells();
        const auto settled = board.settle();
        EXPECT_EQ(settled.outcome, Outcome::roundWon);
        EXPECT_EQ(settled.round.bonus, bonus);
        // The score was 0 before, so under these rules the chain and the ghost it killed added
        // nothing themselves.
        EXPECT_EQ(board.score, bonus);
        EXPECT_EQ(board.level, level + 1);
        EXPECT_EQ(board.step, ConnectBoard::getStepByLevel(level + 1));
        EXPECT_TRUE(board.canTouch());
        // Only an upper bound and at least one ghost are asked for, so the test does not fix how
        // many of the round's ghosts find a place.
        EXPECT_LE(static_cast<int>(settled.round.ghosts.size()), ConnectBoard::getGhostByLevel(level + 1));
        EXPECT_GE(settled.round.ghosts.size(), 1u);
        // The new ghosts gather at the bottom.
        for (const Cell cell : settled.round.ghosts)
            EXPECT_LE(cell.y, 5);
    }
}

TEST(ConnectBoard, TheNextRoundMirrorsTheCreaturesAroundTheNewGhosts) {
    seedRandom(8);
    // The chain kills the last ghost.
    auto board = boardOf({"***222", "*****g"});
    // A reshuffle in this round moves cells beside the first cell of kind 1; the mirror passes over them.
    ASSERT_TRUE(board.checkChangePosToGetThree().possible);
    int kept = 0;
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y)
            kept += board.at({x, y}).isChanged;
    EXPECT_EQ(kept, 5);

    drag(board, {{3, 1}, {4, 1}, {5, 1}});
    board.checkCreateNewCells();
    // A copy, because settle rearranges the board in place and the old cells are needed for
    // comparison.
    const ConnectBoard before = board;
    const auto settled = board.settle();
    ASSERT_EQ(settled.outcome, Outcome::roundWon);

    // Collects, in column order, the cells that took part in the mirror: those that are no ghost
    // now and were not marked by the reshuffle. Marked cells must keep their kind, and every mark
    // must be gone once the new round stands.
    std::vector<Cell> mirrored;
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y) {
            const Cell cell{x, y};
            const bool isGhost = board.at(cell).kind == ConnectBoard::ghost;
            if (!isGhost && !before.at(cell).isChanged)
                mirrored.push_back(cell);
            if (!isGhost && before.at(cell).isChanged) {
                EXPECT_EQ(board.at(cell).kind, before.at(cell).kind);
            }
            EXPECT_FALSE(board.at(cell).isChanged);
        }
    ASSERT_GT(mirrored.size(), 10u);
    // The first collected cell now has the kind the last one had, and so on inwards. With five
    // cells, 0 trades with 4 and 1 with 3 while 2 stays, which makes 5 / 2 = 2 swaps.
    for (std::size_t i = 0; i < mirrored.size(); ++i)
        EXPECT_EQ(board.at(mirrored[i]).kind, before.at(mirrored[mirrored.size() - 1 - i]).kind) << i;
    EXPECT_EQ(settled.round.swaps.size(), mirrored.size() / 2);
}

TEST(ConnectBoard, TheHintIsTheGreedyChainFromTheLastStartThatMakesThree) {
    // The starts are tried column by column. The five cells of kind 1 in the top drawn row also
    // make chains, but their last start lies in column 4, while (5, 1) of kind 2 lies in column 5
    // and so comes later.
    auto board = boardOf({"111113", "******", "****22", "****2*"});
    ASSERT_TRUE(board.checkHasCanCrushCells());
    EXPECT_EQ(board.hintPath(), (std::vector<Cell>{{5, 1}, {4, 1}, {4, 0}}));
    EXPECT_TRUE(isChain(board, board.hintPath()));

    // A board of nothing but the pattern has no equal neighbours, so no chain exists and the hint
    // must be empty.
    auto calm = boardOf({});
    EXPECT_FALSE(calm.checkHasCanCrushCells());
    EXPECT_TRUE(calm.hintPath().empty());
}

/// A random full board without a chain of three: every kind gathers in groups of two at most, ghosts elsewhere.
ConnectBoard boardWithoutAChain() {
    ConnectBoard board;
    // Counts the cells joined to the start through equal neighbours, diagonals included. The list
    // grows while it is walked, which is why it is read by index: push_back may move the elements
    // and would break iterators. Starting from the newly set cell is enough, as no other group can
    // have grown.
    const auto groupSize = [&](Cell start) {
        std::vector<Cell> group{start};
        for (std::size_t i = 0; i < group.size(); ++i)
            for (const Cell direction : ConnectBoard::neighbours) {
                const Cell next = group[i] + direction;
                if (ConnectBoard::contains(next) && board.at(next).kind == board.at(start).kind &&
                    std::find(group.begin(), group.end(), next) == group.end())
                    group.push_back(next);
            }
        return group.size();
    };
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y) {
            // The kinds are tried in random order, and a kind that would make a group of three is
            // put back to ghost. If all five fail, the cell simply stays a ghost.
            std::vector<int> kinds{1, 2, 3, 4, 5};
            shuffle(kinds);
            board.set({x, y}, ConnectBoard::ghost);
            for (const int kind : kinds) {
                board.set({x, y}, kind);
                if (groupSize({x, y}) < ConnectBoard::shortestMove)
                    break;
                board.set({x, y}, ConnectBoard::ghost);
            }
        }
    // Moves must remain, or the board would refuse touches after the reshuffle.
    board.step = 10;
    return board;
}

// Equal counts before and after show that a reshuffle only swaps cells, and a fresh search must
// then find the chain it promised.
TEST(ConnectBoard, AReshuffleAlwaysLeavesAChainAndKeepsEveryCell) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        seedRandom(seed);
        auto board = boardWithoutAChain();
        ASSERT_FALSE(board.checkHasCanCrushCells()) << seed;
        const auto counts = kindCounts(board);
        const auto reshuffle = board.checkChangePosToGetThree();
        ASSERT_TRUE(reshuffle.possible) << seed;
        EXPECT_TRUE(board.checkHasCanCrushCells()) << seed;
        EXPECT_TRUE(isChain(board, board.hintPath())) << seed;
        EXPECT_EQ(kindCounts(board), counts) << seed;
        EXPECT_TRUE(board.canTouch());
    }

    // Kind 1 has two cells and kind 2 three: the second and third of kind 2 come beside the first.
    auto board = boardOf({"gggggg", "gggggg", "gg1ggg", "gggggg", "ggg2gg", "gggggg", "gggg1g", "2ggggg"});
    // In column order kind 2 now sits at (0, 0), (3, 3) and (5, 7). The latter two trade places
    // with the ghosts at (0, 1) and (1, 0), so ghosts turn up where they were.
    board.set({5, 7}, 2);
    const auto reshuffle = board.checkChangePosToGetThree();
    ASSERT_TRUE(reshuffle.possible);
    EXPECT_EQ(board.at({0, 1}).kind, 2);
    EXPECT_EQ(board.at({1, 0}).kind, 2);
    EXPECT_EQ(board.at({3, 3}).kind, ConnectBoard::ghost);
    EXPECT_EQ(board.at({5, 7}).kind, ConnectBoard::ghost);
    EXPECT_TRUE(board.checkHasCanCrushCells());

    // With two of each kind at most no reshuffle can help, and the game ends although moves remain.
    auto stuck = boardOf({"gggggg", "gggggg", "gggg55", "44gggg", "gggggg", "gg33gg", "22gggg", "gggg11"});
    EXPECT_FALSE(stuck.checkChangePosToGetThree().possible);
    EXPECT_TRUE(stuck.isOver());
    EXPECT_FALSE(stuck.canTouch());
}

/// Of the greedy chains from every cell, the first that kills the most ghosts.
std::vector<Cell> chainAgainstGhosts(const ConnectBoard& board) {
    std::vector<Cell> best;
    // Starting at -1 lets a chain that kills nothing be chosen when there is no better one; a
    // start at 0 would return an empty path, and drag cannot take that.
    int mostKills = -1;
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y) {
            if (board.at({x, y}).kind == ConnectBoard::ghost)
                continue;
            const auto path = board.checkAllDirCellsVal({x, y});
            std::vector<Cell> killed;
            // The first sideNeighbours entries of the neighbours table are the four sides, the
            // only directions in which a chain kills. A ghost beside two chain cells is counted
            // once. Ghosts hit by fired lines are left out of this estimate.
            for (const Cell cell : path)
                for (int side = 0; side < ConnectBoard::sideNeighbours; ++side) {
                    const Cell next = cell + ConnectBoard::neighbours[side];
                    if (ConnectBoard::contains(next) && board.at(next).kind == ConnectBoard::ghost &&
                        std::find(killed.begin(), killed.end(), next) == killed.end())
                        killed.push_back(next);
                }
            // The strict comparison keeps the earliest of equally good chains, so the choice does
            // not vary between replays.
            if (isChain(board, path) && static_cast<int>(killed.size()) > mostKills) {
                mostKills = static_cast<int>(killed.size());
                best = path;
            }
        }
    return best;
}

/// Plays against the ghosts until the game ends, reshuffling where it must; gives the round reached and the score.
std::pair<int, int> playAgainstGhosts(std::uint32_t seed) {
    seedRandom(seed);
    ConnectBoard board(ghostConnectRules);
    EXPECT_EQ(static_cast<int>(board.resetAllCell().size()), ConnectBoard::getGhostByLevel(1));
    EXPECT_EQ(board.step, 26);
    // The limit of 1000 moves keeps a game that never ends from hanging the test; the isOver check
    // after the loop then fails.
    for (int moves = 0; moves < 1000 && !board.isOver(); ++moves) {
        // The reshuffle is tried only when no chain exists. The hint is read straight afterwards
        // without a new search, so a successful reshuffle must leave a valid hint itself.
        if (!board.checkHasCanCrushCells() && !board.checkChangePosToGetThree().possible)
            break;
        EXPECT_TRUE(isChain(board, board.hintPath()));
        const int stepBefore = board.step;
        drag(board, chainAgainstGhosts(board));
        // Checked before settle, which may win the round and set the step anew for the next one.
        EXPECT_EQ(board.step, stepBefore - 1);
        board.checkCreateNewCells();
        EXPECT_TRUE(isFull(board));
        board.settle();
        EXPECT_GE(board.step, 0);
    }
    EXPECT_TRUE(board.isOver());
    return {board.level, board.score};
}

// Each seed is played twice, and since playAgainstGhosts seeds the generator itself, the same
// round and score must come out. A difference would mean that something other than the seed steers
// the game.
TEST(ConnectBoard, AGameWinsRoundsUntilItsMovesRunOutAndReplaysFromItsSeed) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        const auto [level, score] = playAgainstGhosts(seed);
        EXPECT_GT(level, 1) << seed;
        EXPECT_GT(score, 0) << seed;
        EXPECT_EQ(playAgainstGhosts(seed), std::pair(level, score)) << seed;
    }
}

} // namespace
} // namespace nivaro
