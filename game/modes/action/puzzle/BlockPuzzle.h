#pragma once

#include "engine/core/Geometry.h"
#include "game/modes/action/puzzle/BlockTray.h"

#include <optional>
#include <string_view>
#include <vector>

namespace nivaro {

/// How one placement that completes rows and columns together is swept and paid.
enum class CrossPairing {
    /// With exactly one column every row is crossed with it and pays the bonus twice; with more, every line alone.
    everyRowWithTheOneColumn,
    /// The k-th row from the bottom is crossed with the k-th column from the left; each line pays once.
    rowsWithColumnsInTurn,
};

/// What tells one square block puzzle from another.
struct BlockRules {
    int columns = 10;
    int rows = 10;
    Color emptyColor;
    CrossPairing pairing = CrossPairing::everyRowWithTheOneColumn;
    /// Before the slot number in the stored tray's keys.
    std::string_view trayKeyPrefix;
    /// Where the score of a game left unfinished is kept; none when the board is not kept either.
    std::string_view savedScoreKey;
    /// Diamonds are a tenth of the score, never more than this.
    std::optional<int> diamondCap;
    /// Of each hundred draws for a piece cell, how many leave it without a decoration picture.
    int plainCellsInHundred = 100;
    int decorationPictures = 0;

    /// The decoration picture of a new piece cell, from 0, or none.
    std::optional<int> drawDecoration() const;
};

namespace blockRules {
extern const BlockRules mode86;
extern const BlockRules christmas;
} // namespace blockRules

/// One line that a placement completed, swept from one of its cells.
struct LineSweep {
    enum Mode { cross = 0, row = 1, column = 2 };
    Cell from;
    Mode mode = row;
    /// Times the line bonus is paid for this sweep.
    int bonuses = 1;
};

/// What a placement did.
struct Placement {
    /// The piece's cells and every bonus.
    int points = 0;
    int lineBonus = 0;
    std::vector<LineSweep> sweeps;
    /// All three pieces are on the board and a new tray has been dealt.
    bool dealtNewTray = false;
};

/// A square board with a tray of three pieces: dropped pieces fill cells, full rows and columns sweep away for
/// points, and the game ends when no piece left fits.
class BlockPuzzle {
public:
    /// Seconds between the cells of a sweep, outwards from where it starts, and of the shrink of each.
    static constexpr float sweepStep = 0.04f;
    static constexpr float shrinkTime = 0.15f;
    static constexpr float cellSize = 56;
    /// How near a board cell the first cell of a dropped piece must be.
    static constexpr float dropReach = cellSize;
    /// Diamonds for each continue of a game, the last for every one after.
    static constexpr std::array<int, 3> continueCharges{1000, 2000, 5000};

    /// An empty board and a tray dealt from `stored`.
    explicit BlockPuzzle(const BlockRules& rules, const BlockTray::Stored& stored = {});

    const BlockRules& rules() const { return *rules_; }
    const BlockTray& tray() const { return tray_; }
    int score() const { return score_; }

    bool isOnBoard(Cell cell) const;
    /// A cell that a sweep will empty still counts as full until then.
    bool isFull(Cell cell) const { return isOnBoard(cell) && cellAt(cell).full; }
    bool isFree(Cell cell) const { return isOnBoard(cell) && !cellAt(cell).full; }
    /// The empty colour for an empty cell.
    Color colorAt(Cell cell) const { return cellAt(cell).color; }
    /// The cell's centre from the board's lower left corner.
    static Vec2 cellCentre(Cell cell);

    /// 0: neither the cell's row nor its column is full; 1 the row only; 2 the column only; 3 both. A line with a
    /// cell still being swept is being cleared already, so it does not count (it would be paid twice).
    int deletePieces(Cell cell) const;
    /// Whether the cells fit with their first on some board cell; a shape without cells does.
    bool checkCanGetScores(const std::vector<Cell>& cells) const;
    /// Where a piece of the slot lands when its first cell's centre is at `firstCell` (board coordinates): the
    /// nearest cell closer than `dropReach`, the earlier of a tie in column then row order, when every cell of the
    /// piece is then on the board and empty.
    std::optional<Cell> dropAnchor(int slot, Vec2 firstCell) const;

    /// Lays the slot's piece with its first cell on `anchor`, which `dropAnchor` accepted, sweeps the lines it
    /// completed, and deals a new tray when it was the last piece.
    Placement place(int slot, Cell anchor);
    /// 10 for one line, and 5^(lines - 1) + 10 for each line when there are more.
    static int lineBonus(int lines);

    /// A cell that a sweep will empty, with the seconds left until its shrink ends.
    struct PendingEmpty {
        Cell cell;
        float seconds;
    };
    /// Every cell once, however many of the lines it lies on are being swept.
    const std::vector<PendingEmpty>& pendingEmpties() const { return sweeping; }
    /// Runs the sweeps on: a cell empties when its shrink ends.
    void advance(float seconds);
    bool isSweeping() const { return !sweeping.empty(); }

    enum class MoveCheck { waitForSweep, hasMove, noMoves };
    /// Whether a piece left in the tray fits. Cells still being swept are about to empty, so the answer waits
    /// until every sweep has ended.
    MoveCheck checkMoves() const;

    int continuesUsed() const { return continuesUsed_; }
    /// A new tray whose first piece is one cell, on the same board and score. The charge stops at an empty
    /// balance. Answers the diamonds taken.
    int takeContinue(int& coins);
    /// A tenth of the score, within the cap of the rules.
    int diamonds() const;
    /// An empty board, score 0 and a new tray.
    void reset();

    /// Writes the board (as it will be once the sweeps have ended) and the score, when the rules keep them.
    void saveBoard(Settings& settings) const;
    void saveTray(Settings& settings) const { tray_.save(settings, rules_->trayKeyPrefix); }
    /// Writes an empty board and score 0, and an emptied tray.
    void clearSaved(Settings& settings) const;
    /// The game kept in the settings: its board and score when the rules keep them, and its tray. A damaged or
    /// foreign board or score gives an empty board and score 0; a damaged slot a new piece.
    static BlockPuzzle restore(const BlockRules& rules, const Settings& settings);
    /// The settings key of a cell, "3piece7" for column 3, row 7.
    static std::string getPieceStrByPositionIndex(Cell cell);

private:
    struct BoardCell {
        bool full = false;
        Color color;
    };
    BoardCell& cellAt(Cell cell) { return board[cell.x * rules_->rows + cell.y]; }
    const BoardCell& cellAt(Cell cell) const { return board[cell.x * rules_->rows + cell.y]; }
    bool isBeingSwept(Cell cell) const;
    /// Whether every cell from `from` on in steps of `step` is full and none is being swept.
    bool isNewLine(Cell from, Cell step) const;
    /// Schedules the cells of a sweep, each to empty when its own shrink ends.
    void sweep(Cell from, LineSweep::Mode mode);
    void sweepLine(Cell from, Cell step);

    const BlockRules* rules_;
    std::vector<BoardCell> board;
    std::vector<PendingEmpty> sweeping;
    BlockTray tray_;
    int score_ = 0;
    int continuesUsed_ = 0;
};

} // namespace nivaro
