/*
 * Checks the path-drawing puzzle on bare FlowBoards. A touch is chooseFunc on the first cell, then
 * moveFunc and updateState for each further cell, and endFunc when the finger lifts; drag wraps
 * that order. Tests read the paths from lineMap and the look of single cells from at, sometimes in
 * the middle of a drag, because a crossing stays provisional until endFunc. The last test reads
 * the level table, builds a board from the ends of each row's paths and plays those paths to a
 * win.
 */
#include "game/modes/action/puzzle/FlowBoard.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace nivaro {
namespace {

using Cell = FlowBoard::Cell;
using Cells = std::vector<Cell>;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;

// Colours are plain numbers, used both to build a board and as the keys of lineMap.
constexpr int red = 0;
constexpr int green = 1;

/// Four by four: red at both ends of the bottom row, green at both ends of the top one.
FlowBoard corners() {
    // The two lists run side by side: the colour at an index belongs to the ball at the same
    // index, and two balls of one colour make a pair.
    return FlowBoard(4, {{0, 0}, {3, 0}, {0, 3}, {3, 3}}, {red, red, green, green});
}

/// Lands on the first cell, enters the others one after another, and lifts unless told not to.
FlowBoard::End drag(FlowBoard& board, const Cells& cells, bool lifts = true) {
    // The list must hold at least one cell, since front is read without a check.
    board.chooseFunc(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) {
        board.moveFunc(cells[i]);
        board.updateState();
    }
    // Without the lift, the touch stays open for the test to inspect or continue, the returned End
    // is an empty one, and the test has to call endFunc itself.
    return lifts ? board.endFunc() : FlowBoard::End{};
}

// A colour without an entry gives an empty list, so a path never drawn and an empty one look alike
// here.
Cells pathOf(const FlowBoard& board, int colour) {
    const auto found = board.lineMap().find(colour);
    return found == board.lineMap().end() ? Cells{} : found->second;
}

// These four cells and the twelve of greenSnake share none and together fill all sixteen cells,
// which a win requires.
const Cells bottomRow{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
/// Green's way through the three upper rows.
const Cells greenSnake{{0, 3}, {0, 2}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}};

TEST(FlowBoardTest, StepsBetweenCellsHaveTheirDirectionAndCorners) {
    struct Case {
        Cell from;
        Cell to;
        bool around;
        int code;
    };
    // The codes are 0 for up, 1 for down, 2 for left, 3 for right and 45 for a diagonal. The last
    // case gets code 0 although the cells are two rows apart, so the code alone does not show that
    // two cells are neighbours.
    const Case cases[] = {
        {{1, 1}, {1, 2}, true, 0}, {{1, 1}, {1, 0}, true, 1},   {{1, 1}, {0, 1}, true, 2},
        {{1, 1}, {2, 1}, true, 3}, {{1, 1}, {2, 2}, false, 45}, {{1, 1}, {1, 3}, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlowBoard::isPointAround(c.from, c.to), c.around) << c.to.col << "|" << c.to.row;
        EXPECT_EQ(FlowBoard::getRotationByPoint(c.from, c.to), c.code) << c.to.col << "|" << c.to.row;
    }
    EXPECT_EQ(FlowBoard::connectorDegrees(0), 0);
    EXPECT_EQ(FlowBoard::connectorDegrees(1), 180);
    EXPECT_EQ(FlowBoard::connectorDegrees(2), -90);
    EXPECT_EQ(FlowBoard::connectorDegrees(3), 90);
    // From {1, 1} to {2, 0} the finger's column is 2 and the starting row 1, which gives {2, 1}
    // first; {1, 0} is the alternative. The order matters, because a diagonal step tries the first
    // corner first.
    EXPECT_THAT(FlowBoard::ishypotenuse({1, 1}, {2, 0}).value(), ElementsAre(Cell{2, 1}, Cell{1, 0}))
        << "the corner in the finger's column first";
    // Two columns away is no longer a single diagonal step, so there are no corners to offer.
    EXPECT_FALSE(FlowBoard::ishypotenuse({1, 1}, {3, 2}));
    EXPECT_TRUE(corners().CheckIsOut({4, 0}));
    EXPECT_TRUE(corners().CheckIsOut({0, -1}));
    EXPECT_FALSE(corners().CheckIsOut({3, 3}));
}

TEST(FlowBoardTest, ADragDrawsFromABallAndJoinsItsPartner) {
    struct Case {
        const char* what;
        Cells drag;
        Cells path;
        bool joined;
    };
    // The path is read after the lift, so it can be longer than the drag: released on {2, 0}, red
    // still gains its ball at {3, 0}, though joined stays false.
    const Case cases[] = {
        {"the finger reaches the partner", bottomRow, bottomRow, true},
        {"released beside the partner, which joins without a note", {{0, 0}, {1, 0}, {2, 0}}, bottomRow, false},
        {"a ball of another colour is never entered",
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
         {{0, 0}, {0, 1}, {0, 2}},
         false},
        {"a complete path goes no further", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}, bottomRow, true},
        {"dragging back cuts the path", {{0, 0}, {1, 0}, {2, 0}, {1, 0}}, {{0, 0}, {1, 0}}, false},
        {"a diagonal jump goes through the corner in the finger's column",
         {{0, 0}, {1, 1}},
         {{0, 0}, {1, 0}, {1, 1}},
         false},
        {"a jump of two cells draws nothing", {{0, 0}, {2, 0}}, {{0, 0}}, false},
    };
    for (const Case& c : cases) {
        FlowBoard board = corners();
        const FlowBoard::End end = drag(board, c.drag);
        EXPECT_THAT(pathOf(board, red), ElementsAreArray(c.path)) << c.what;
        EXPECT_EQ(end.joined, c.joined) << c.what;
        // Even a joined red pair covers only the bottom row, so no case here can win.
        EXPECT_FALSE(end.won) << c.what;
        EXPECT_EQ(board.curType(), FlowBoard::noColour) << c.what;
    }

    // A diagonal step whose first corner is another colour's ball goes through the other corner.
    FlowBoard blocked(3, {{0, 0}, {2, 2}, {1, 0}, {0, 2}}, {red, red, green, green});
    // The finger's column offers {1, 0}, which holds a green ball, so the path bends through {0,
    // 1} instead.
    drag(blocked, {{0, 0}, {1, 1}});
    EXPECT_THAT(pathOf(blocked, red), ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{1, 1}));
}

TEST(FlowBoardTest, ATouchStartsAfreshOnABallGoesOnFromAPathAndDoesNothingElsewhere) {
    FlowBoard board = corners();
    drag(board, bottomRow);

    board.chooseFunc({1, 2});
    EXPECT_EQ(board.curType(), FlowBoard::noColour) << "a free cell starts nothing";
    // With no colour chosen, the move must add nothing: red's path stays the only one in lineMap.
    board.moveFunc({1, 1});
    board.updateState();
    EXPECT_THAT(board.lineMap(), testing::SizeIs(1));
    board.endFunc();

    // Left open on purpose, since the lift would reset curType before it could be checked.
    // Touching {2, 0} cuts the path behind that cell, then {2, 1} is added.
    drag(board, {{2, 0}, {2, 1}}, false);
    EXPECT_EQ(board.curType(), red) << "a cell of a path goes on from there";
    EXPECT_THAT(pathOf(board, red), ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{2, 1}));
    EXPECT_FALSE(board.at({3, 0}).tintShown) << "the cut cells went at once";
    board.endFunc();

    // Starting from the other ball throws away the old path, so after the lift the cells between
    // are bare again.
    board.chooseFunc({3, 0});
    EXPECT_THAT(pathOf(board, red), ElementsAre(Cell{3, 0})) << "either ball of the pair starts it again";
    board.endFunc();
    EXPECT_EQ(board.at({1, 0}).fixedType, FlowBoard::noColour);
    EXPECT_FALSE(board.at({1, 0}).tintShown);
}

TEST(FlowBoardTest, ACrossingTakesCellsAndOnReleaseCutsTheCrossedPathBackToThem) {
    FlowBoard board = corners();
    drag(board, greenSnake);
    ASSERT_TRUE(board.isFullConnect(green));

    // Red goes up through green's (1, 1) and comes back before it lets go: green is whole again.
    drag(board, {{0, 0}, {1, 0}, {1, 1}}, false);
    // During the drag lineType already shows who holds a cell, while the tint and green's stored
    // path wait for the release. That is what makes the step back below able to restore green.
    EXPECT_EQ(board.at({1, 1}).lineType, red);
    EXPECT_EQ(board.at({2, 1}).lineType, FlowBoard::noColour) << "the cells behind the crossing are let go";
    EXPECT_FALSE(board.at({0, 1}).connectorShown) << "green's connector into the crossing is gone";
    EXPECT_TRUE(board.at({1, 1}).tintShown) << "the crossed cell keeps green's tint until the drag ends";
    // Going back to {1, 0} gives up the crossing, so green regains {1, 1}, the cells behind it and
    // its connector.
    board.moveFunc({1, 0});
    board.updateState();
    EXPECT_EQ(board.at({2, 1}).lineType, green);
    EXPECT_TRUE(board.at({0, 1}).connectorShown);
    board.endFunc();
    EXPECT_THAT(pathOf(board, green), ElementsAreArray(greenSnake));

    // This time it lets go on the crossing: green keeps what lies before it, and its far ball is free.
    drag(board, {{0, 0}, {1, 0}, {1, 1}});
    // The crossing at {1, 1} is the fourth cell of greenSnake, so the three before it remain.
    EXPECT_THAT(pathOf(board, green), ElementsAre(Cell{0, 3}, Cell{0, 2}, Cell{0, 1}));
    EXPECT_THAT(pathOf(board, red), ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{1, 1}));
    EXPECT_FALSE(board.isFullConnect(green));
    // fixedType holds the settled owner of a cell. After the release, green has lost all it held
    // behind the crossing, and {1, 1} belongs to red.
    EXPECT_EQ(board.at({3, 2}).fixedType, FlowBoard::noColour);
    EXPECT_FALSE(board.at({3, 2}).tintShown);
    EXPECT_FALSE(board.at({3, 3}).tintShown);
    EXPECT_EQ(board.at({1, 1}).fixedType, red);
}

TEST(FlowBoardTest, ABoardIsWonWhenThePathsCoverEveryCell) {
    FlowBoard board = corners();
    drag(board, {{0, 3}, {1, 3}, {2, 3}, {3, 3}});
    // The two joined rows cover 8 of the 16 cells.
    EXPECT_FALSE(drag(board, bottomRow).won) << "both pairs are joined, but the middle rows are empty";
    EXPECT_FALSE(board.checkIsWin());

    // Landing on green's ball drops its straight path, and the new one fills the remaining twelve
    // cells, so this release wins.
    EXPECT_TRUE(drag(board, greenSnake).won) << "green starts again and winds through the middle";
    // Touching red's ball cuts red to a single cell, so a board already won is no longer won until
    // red is drawn again.
    board.chooseFunc({3, 0});
    EXPECT_FALSE(board.checkIsWin());
    EXPECT_TRUE(drag(board, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}).won) << "drawn from the other ball";
}

TEST(FlowBoardTest, TheSearchFindsAWayThatCoversTheBoard) {
    const FlowBoard board = corners();
    const auto solution = board.solve();
    ASSERT_TRUE(solution);
    FlowBoard played = corners();
    // Played on a second board by ordinary drags, so the solution must obey the same rules as a
    // finger.
    for (const auto& [colour, cells] : *solution)
        drag(played, cells);
    EXPECT_TRUE(played.checkIsWin());
    EXPECT_FALSE(FlowBoard(2, {{0, 0}, {1, 1}}, {red, red}).solve()) << "two cells stay empty, whichever way";
}

/// Each level of the table, played by its own paths: every one joins its pair, and together they win the board.
/// The bot's search, within its budget, finds a way through each as well.
TEST(FlowBoardTest, EveryLevelOfTheTableIsWonByThePathsBesideIt) {
    std::ifstream table(std::string(NIVARO_SOURCE) + "/resources/tables/pair_levels.csv");
    // Stops here if the table cannot be opened, before any row is read.
    ASSERT_TRUE(table);
    int levels = 0;
    for (std::string line; std::getline(table, line);) {
        // Blank lines, notes that begin with # and the heading row are not levels.
        if (line.empty() || line[0] == '#' || line.starts_with("id,"))
            continue;
        std::istringstream row(line);
        std::string id, type, score, paths;
        std::getline(row, id, ',');
        std::getline(row, type, ',');
        std::getline(row, score, ',');
        // Read without a separator, so it takes the whole rest of the line.
        std::getline(row, paths);
        std::vector<Cells> pieces;
        // Paths are parted by semicolons and their cells by blanks. In a cell such as "3|0", the
        // first stoi stops at the bar and gives column 3, and the text after the bar gives row 0.
        std::istringstream byPath(paths);
        for (std::string piece; std::getline(byPath, piece, ';');) {
            std::istringstream byCell(piece);
            pieces.emplace_back();
            for (std::string cell; byCell >> cell;)
                pieces.back().push_back({std::stoi(cell), std::stoi(cell.substr(cell.find('|') + 1))});
        }
        Cells balls;
        std::vector<int> colours;
        // The two ends of each path become the balls of a pair, and the position of the path in
        // the row serves as its colour.
        for (std::size_t pair = 0; pair < pieces.size(); ++pair)
            for (const Cell end : {pieces[pair].front(), pieces[pair].back()}) {
                balls.push_back(end);
                colours.push_back(static_cast<int>(pair));
            }
        FlowBoard board(std::stoi(type), balls, colours);
        EXPECT_TRUE(board.solve()) << "the search that the bot plays by finds a way too";
        FlowBoard::End end;
        // Each path must join its pair, but the win is looked at only after the last one, because
        // the board is not covered before that.
        for (const Cells& piece : pieces) {
            end = drag(board, piece);
            EXPECT_TRUE(end.joined);
        }
        EXPECT_TRUE(end.won);
        EXPECT_GT(std::stoi(score), 0);
        ++levels;
    }
    // Guards against rows being skipped unnoticed; it has to change whenever levels are added or
    // taken out.
    EXPECT_EQ(levels, 199);
}

} // namespace
} // namespace nivaro
