#pragma once

#include "game/modes/action/puzzle/BlockTray.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace nivaro {

/// One merge of a move: the group gone into its origin, which now holds the next number.
struct Merge {
    Cell origin;
    /// The number before the merge.
    int type = 0;
    /// Every cell of the group, the origin among them, in column and then row order.
    std::vector<Cell> group;
    /// The streaks that show how the group joined, from 1 to 16, all drawn at the origin.
    std::vector<int> effects;
    /// Seconds from the merge to the new number's pop, after which the origin is checked again.
    float popDelay = 0.4f;
};

/// The 5 x 5 board of numbered squares. Three or more equal squares that touch side to side merge into the next
/// number at the square just placed, which may merge again; three 7s make an 8, a bomb that clears the 3 x 3 around it.
class MergeBoard {
public:
    static constexpr int side = 5;
    static constexpr int bomb = 8;
    static constexpr int highestDealt = 7;

    /// 0 for an empty cell or one off the board.
    int at(Cell cell) const { return isOnBoard(cell) ? cells[cell.x][cell.y] : 0; }
    bool isFull(Cell cell) const { return at(cell) != 0; }
    bool isFree(Cell cell) const { return isOnBoard(cell) && at(cell) == 0; }
    static bool isOnBoard(Cell cell) { return cell.x >= 0 && cell.x < side && cell.y >= 0 && cell.y < side; }
    void set(Cell cell, int type) { cells[cell.x][cell.y] = type; }
    void clear() { cells = {}; }
    int emptyCount() const;
    /// Some empty cell has an empty neighbour, so a pair of squares fits.
    bool pairFits() const;
    /// The highest number on the board, at least `floor`.
    int highest(int floor) const;

    /// Merges the group around `origin` when it holds three or more squares within three steps of it.
    std::optional<Merge> mergeAt(Cell origin);
    /// The bomb at `origin` empties the 3 x 3 around it, clipped at the edges.
    void explode(Cell origin);

private:
    std::array<std::array<int, side>, side> cells{};
};

/// The squares of one move still to be checked, and the merges they have made so far.
class MergeMove {
public:
    /// The landed squares in tray order; of two, the smaller number is checked first.
    MergeMove(const MergeBoard& board, std::vector<Cell> landed);

    /// The next merge, at the first square that still merges; none when the move is over. After a bomb forms, the
    /// caller explodes it and calls `bombWentOff`.
    std::optional<Merge> next(MergeBoard& board);
    /// A bomb ends the checks of this move.
    void bombWentOff() { pending.clear(); }
    bool isOver() const { return pending.empty(); }
    /// The points of the merges: one gives number times size, a chain the product of every (number + size).
    int points() const;
    const std::vector<std::pair<int, int>>& log() const { return merges; }

private:
    std::vector<Cell> pending;
    std::vector<std::pair<int, int>> merges;
};

/// Plays a whole move at once, bombs and all, and answers its points.
int settleMove(MergeBoard& board, const std::vector<Cell>& landed);

/// The numbers dealt into the tray, from the shared random engine.
namespace mergeDeal {
/// A number up to the highest on the board; past 6, a 7 two times in thirty and else 1 to 6.
int drawType(int highest);
/// The second square of a pair in place of one that came out equal to the first: another number up to the
/// highest, the top one left out past 6, where a 7 still comes two times in thirty.
int drawSecond(int highest, int first);
} // namespace mergeDeal

} // namespace nivaro
