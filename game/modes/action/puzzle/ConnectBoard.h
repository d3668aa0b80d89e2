#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <compare>
#include <optional>
#include <vector>

namespace nivaro {

/// What tells the connect games apart; everything else on their boards plays alike.
struct ConnectRules {
    /// Points of the final score that earn one diamond.
    int pointsPerDiamond = 10;
};

/// The board of black ghosts among monsters.
inline constexpr ConnectRules ghostConnectRules{.pointsPerDiamond = 50};
/// The board of monsters among coloured dots, also under snow.
inline constexpr ConnectRules dotConnectRules{.pointsPerDiamond = 10};

/// Six columns by eight rows of creatures of five kinds, with ghosts among them. The player drags a chain through
/// three or more neighbours of one kind to clear them, and every ghost beside the chain dies with it; a round is won
/// when no ghost is left and lost when its moves run out first. It knows no node: the game's layer shows it and turns
/// touches into its calls, in the order touch-down, drags, touch-up, `checkCreateNewCells`, `settle`.
class ConnectBoard {
public:
    static constexpr int columns = 6;
    static constexpr int rows = 8;
    static constexpr int kinds = 5;
    /// The kind of a cell between a clear and the refill.
    static constexpr int empty = 0;
    /// The kind that no chain takes and that the chain's neighbours kill.
    static constexpr int ghost = 6;
    /// The shortest chain that clears and costs a move.
    static constexpr int shortestMove = 3;
    /// A chain this long turns a cell of its kind into a line cell at the refill.
    static constexpr int lineMakingMove = 5;
    /// In a hundred: the chance that a scanned cell becomes a ghost when a round places its ghosts.
    static constexpr int ghostChance = 81;
    /// In points: the cell pitch of the board.
    static constexpr Vec2 cellSize{81, 80};

    struct Cell {
        int x = 0; ///< Column, 0 at the left.
        int y = 0; ///< Row, 0 at the bottom.
        auto operator<=>(const Cell&) const = default;
        Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    };

    /// What clearing a line cell clears besides itself.
    enum Line { plain = 0, rowLine = 1, columnLine = 2 };

    struct Square {
        int kind = empty;
        Line line = plain;
        /// Moved by a reshuffle in this round; the round change's mirror passes over it.
        bool isChanged = false;
    };

    /// The eight neighbours in the order in which every search visits them; the first four share a side.
    static constexpr std::array<Cell, 8> neighbours{
        {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    static constexpr int sideNeighbours = 4;

    /// Ghosts placed when a round starts.
    static int getGhostByLevel(int level);
    /// Moves of a round.
    static int getStepByLevel(int level);
    /// Ghosts added after a move that cleared and killed none.
    static int getShowGhostByLevel(int level);
    /// What each move left is worth when a round is won.
    static int pointsPerMoveLeft(int level);

    /// The centre of cell (0, 0) on a window of that size: the board is centred across, and 20 below the middle.
    static Vec2 originIn(Vec2 windowSize);
    static Vec2 centreOf(Cell cell, Vec2 origin);
    /// The cell under a point, none off the board; the right and top edges are off it.
    static std::optional<Cell> cellAt(Vec2 point, Vec2 origin);
    static bool contains(Cell cell);

    /// Rows and columns that clearing some cells clears, each once, in the order they are found.
    struct Lines {
        std::vector<int> rows;
        std::vector<int> columns;
    };

    /// One cell moving to another, as a refill's fall or as the exchange of a shuffle.
    struct Travel {
        Cell from;
        Cell to;
    };

    /// A new cell dealt at the top of its column; `above` counts it among those: 1 for the lowest.
    struct Drop {
        Cell cell;
        int above = 1;
    };

    struct Refill {
        std::vector<Travel> falls;
        std::vector<Drop> drops;
        /// The cell that became a line cell after a long chain.
        std::optional<Cell> lineCell;
    };

    /// The touch-up: what the chain cleared. A chain shorter than three clears nothing and costs nothing.
    struct Move {
        std::vector<Cell> chain;
        /// The chain's line cells, each of which sounds as it fires.
        std::vector<Cell> lineCells;
        Lines lines;
        /// One after another, the creatures and then the ghosts.
        std::vector<Cell> cleared;
        int ghostsKilled = 0;
        bool spent() const { return static_cast<int>(chain.size()) >= shortestMove; }
    };

    struct RoundChange {
        int bonus = 0;
        std::vector<Cell> ghosts;
        /// The mirror shuffle of the creatures; the ghosts stay.
        std::vector<Travel> swaps;
    };

    enum class Outcome {
        playOn,
        /// No chain of three is left: `checkChangePosToGetThree` follows.
        reshuffle,
        /// Ghosts are left and no move: the game ends.
        outOfMoves,
        /// No ghost is left: the next round has been dealt.
        roundWon,
    };

    /// What follows a refill.
    struct Settle {
        Outcome outcome = Outcome::playOn;
        /// Added because the move cleared and killed no ghost.
        std::vector<Cell> newGhosts;
        RoundChange round;
        /// After a round change: the new round's board has no chain of three.
        bool needsReshuffle = false;
    };

    struct Reshuffle {
        /// No kind has three left: the game ends.
        bool possible = false;
        std::vector<Travel> swaps;
    };

    struct Result {
        /// A game that won no round reports 1.
        int score = 0;
        int diamonds = 0;
    };

    enum class Step {
        /// The chain's last cell again.
        stayed,
        refused,
        added,
        /// The chain's second-to-last cell: the last one left the chain.
        backedUp,
    };

    explicit ConnectBoard(const ConnectRules& rules = dotConnectRules) : rules(rules) {}

    const Square& at(Cell cell) const { return cells[cell.x][cell.y]; }
    /// Sets a board up cell by cell.
    void set(Cell cell, int kind, Line line = plain);
    bool hasGhostInDeck() const;

    int level = 1;
    /// Moves left in the round.
    int step = 0;
    /// Grows only when a round is won.
    int score = 0;

    /// The first board: random creatures, then the round's ghosts from the bottom row up, and its moves. Gives the
    /// ghosts' cells.
    std::vector<Cell> resetAllCell();

    /// Whether a touch-down may start a chain: not while a chain is under way, a move is being resolved, the game
    /// has ended, or the round's moves are spent with ghosts left.
    bool canTouch() const;
    bool isDragging() const { return phase == Phase::dragging; }
    /// A touch-down on a creature starts a chain of its kind; a ghost, an empty cell or a refused touch start none.
    bool beginChain(Cell cell);
    /// The finger enters a cell: a neighbour of the chain's last cell of the chain's kind joins it, and the
    /// second-to-last cell takes the last one back out. A chain never holds a cell twice.
    Step cellTouched(Cell cell);
    const std::vector<Cell>& chain() const { return chain_; }
    /// The lines that clearing these cells would fire: those of their line cells, and of every line cell on a fired
    /// line, on and on.
    Lines linesFiredBy(const std::vector<Cell>& cells) const;
    /// The touch-up, over `under` when it is on the board. Nothing while no chain is under way.
    Move endChain(std::optional<Cell> under = std::nullopt);

    /// The cells above each gap fall into it and new ones are dealt above them. After a long chain one cell of its
    /// first cell's kind becomes a line cell: the first such new one, else the first such on the board.
    Refill checkCreateNewCells();
    /// After the refill: new ghosts, the end of the moves, a needed reshuffle or the round won.
    Settle settle();

    /// Whether a chain of three exists; `hintPath` is then the one the hint shows.
    bool checkHasCanCrushCells();
    const std::vector<Cell>& hintPath() const { return hintPath_; }
    /// The chain that a greedy walk from `start` finds: each time the first neighbour of its kind that is not yet in
    /// it, and on from there, without going back.
    std::vector<Cell> checkAllDirCellsVal(Cell start) const;
    /// Of the greedy chains of three or more from every cell, the first that kills the most ghosts, or with `most`
    /// false the fewest; empty when there is none. What the bots drag.
    std::vector<Cell> chainAgainstGhosts(bool most = true) const;
    /// Moves two more cells of the lowest kind that has three beside the first of them, so that a chain exists;
    /// ends the game when no kind has three.
    Reshuffle checkChangePosToGetThree();

    bool isOver() const { return phase == Phase::over; }
    Result result() const;

private:
    enum class Phase { idle, dragging, resolving, over };

    Square& square(Cell cell) { return cells[cell.x][cell.y]; }
    /// Scans from the bottom row up, making each cell a ghost at the ghost chance, until `count` are placed.
    std::vector<Cell> placeGhosts(int count);
    /// At most one a row, from the bottom: the first cell of a row that is neither a ghost nor a line cell.
    std::vector<Cell> addGhosts(int count);
    RoundChange levelEndChangeCellPos();
    void exchange(Cell a, Cell b);
    void makeLineCell(Cell cell);

    ConnectRules rules;
    std::array<std::array<Square, rows>, columns> cells{};
    std::vector<Cell> chain_;
    std::vector<Cell> hintPath_;
    Phase phase = Phase::idle;
    /// Set at each touch-down; cleared by a ghost's death or a chain too short to clear.
    bool needNewGhost = true;
    /// The kind of which the next refill makes a line cell.
    std::optional<int> lineKind;
};

} // namespace nivaro
