#pragma once

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace nivaro {

/// The flow puzzle's rules: a square of cells with pairs of coloured balls, and the paths that a finger drags from a
/// ball towards its partner. A path may cross another colour's path and takes the crossed cells from it; a board is
/// solved when the paths cover every cell. It knows no node: the game's layer shows what each cell holds and shows,
/// and turns a drag into `chooseFunc`, then `moveFunc` and `updateState` for each cell the finger enters, then
/// `endFunc`.
class FlowBoard {
public:
    /// No colour: a free cell, or no path being dragged.
    static constexpr int noColour = 15;
    static constexpr int largestSide = 14;

    struct Cell {
        int col = 0; ///< From the left.
        int row = 0; ///< From the bottom.
        auto operator<=>(const Cell&) const = default;
    };

    /// What a cell holds, and what of it shows: its tint square and its connector bar towards the next cell.
    struct Square {
        int ballType = noColour;
        /// The colour that claims it now, while a drag may still change it.
        int lineType = noColour;
        /// The colour it held when the last drag ended.
        int fixedType = noColour;
        bool isBall = false;
        bool tintShown = false;
        int tint = noColour;
        bool connectorShown = false;
        int connectorColour = noColour;
        /// Which way the connector points, as `getRotationByPoint` gives it.
        int connectorCode = 0;
    };

    /// What a drag's end did.
    struct End {
        /// The dragged path joined its pair while the finger was down: a note sounds.
        bool joined = false;
        bool won = false;
    };

    using Paths = std::map<int, std::vector<Cell>>;

    /// A board of `side` x `side` cells; the balls come in pairs, `colours[i]` being the colour of `balls[i]`.
    FlowBoard(int side, const std::vector<Cell>& balls, const std::vector<int>& colours);

    int side() const { return side_; }
    bool CheckIsOut(Cell cell) const;
    const Square& at(Cell cell) const { return squares[index(cell)]; }
    const Paths& ballMap() const { return balls; }
    const Paths& lineMap() const { return lines; }
    int curType() const { return dragged; }

    static bool isPointAround(Cell a, Cell b);
    /// From `a` to `b`: 0 up, 1 down, 2 left, 3 right, 45 for a step that changes both.
    static int getRotationByPoint(Cell a, Cell b);
    /// Clockwise degrees of a connector that points that way; 0 points up.
    static float connectorDegrees(int code);
    /// For a diagonal neighbour, the two corner cells between them: in the finger's column first.
    static std::optional<std::array<Cell, 2>> ishypotenuse(Cell end, Cell cell);

    /// A touch lands on a cell: a ball starts its colour's path afresh, a cell of a path goes on from there.
    void chooseFunc(Cell cell);
    /// The finger enters a cell.
    void moveFunc(Cell cell);
    /// Shows every path as it stands, and frees the cells behind a crossing.
    void updateState();
    /// The finger lifts: the paths settle and the dragged one joins a partner ball beside its end.
    End endFunc();
    /// The drag stops where it is, unsettled, as when time runs out.
    void abandonDrag();

    bool isFullConnect(int colour) const;
    bool checkIsWin() const;

    /// Paths that cover the board and join every pair, found within `budget` steps of search.
    std::optional<Paths> solve(int budget = 60000) const;

private:
    int index(Cell cell) const { return cell.col * side_ + cell.row; }
    Square& square(Cell cell) { return squares[index(cell)]; }
    const std::vector<Cell>* path(int colour) const;
    void addNodeToMap(int colour, Cell cell);
    void deleteLineInMap(int colour, Cell cell, bool inclusive, bool hard);
    void setConnectState(Cell cell, bool show, int colour = noColour, int code = 0);
    void setChooseLayerState(Cell cell, bool show, int colour = noColour);
    /// Onto an orthogonal neighbour of the path's end: the partner ball, or any other cell while the path is open.
    void extendTo(Cell cell);
    void tintAlongPath(Cell cell, int colour, int shown);
    void settle();

    int side_;
    std::vector<Square> squares;
    Paths balls;
    Paths lines;
    int dragged = noColour;
};

/// Which board comes next: in order of levels, six at a time drawn from a window that moves up every six levels, or
/// in sub-mode 2 at random among the small boards while the score is low.
struct FlowLevels {
    /// The first and last ids, both drawn, of the batch that begins at `level`.
    static std::pair<int, int> window(int level);
    /// Of the random boards.
    static std::pair<int, int> randomWindow(int score);
    /// Six different ids of the window, in the order drawn.
    static std::vector<int> drawBatch(int level);
};

} // namespace nivaro
