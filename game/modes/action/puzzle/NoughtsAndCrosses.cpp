/*
 * Keeps the board, the set of empty cells, the turn and the tally of rounds, and works out who has
 * won. resetChessData has to run before the first move, since the set of free cells starts out
 * empty. After that createChessData places a piece, CheckGameContinue looks for a result, and
 * countWin followed by checkShowGameOver settles the match; finding a line doesn't count the win
 * by itself. The computer plays as player two and looks one move ahead over the free cells.
 */
#include "game/modes/action/puzzle/NoughtsAndCrosses.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

namespace nivaro {
namespace {

using Cell = NoughtsAndCrosses::Cell;
using Line = std::array<Cell, 3>;

/// In the order in which a finished board is read: each column before the row of the same number, the diagonals last.
constexpr std::array<Line, 8> lines{{
    {{{0, 0}, {0, 1}, {0, 2}}},
    {{{0, 0}, {1, 0}, {2, 0}}},
    {{{1, 0}, {1, 1}, {1, 2}}},
    {{{0, 1}, {1, 1}, {2, 1}}},
    {{{2, 0}, {2, 1}, {2, 2}}},
    {{{0, 2}, {1, 2}, {2, 2}}},
    {{{0, 0}, {1, 1}, {2, 2}}},
    // Drawn from its lower right end.
    {{{2, 0}, {1, 1}, {0, 2}}},
}};

// The list must hold something: an empty one would ask for a number from 0 to -1 and index past
// its end.
template <class Items>
auto anyOf(const Items& items) {
    return items[static_cast<std::size_t>(randomInt(0, static_cast<int>(items.size()) - 1))];
}

} // namespace

std::optional<std::pair<int, std::pair<Cell, Cell>>> NoughtsAndCrosses::completeLine() const {
    for (const Line& line : lines) {
        const int value = at(line[0]);
        if (value != 0 && at(line[1]) == value && at(line[2]) == value)
            return std::pair{value, std::pair{line[0], line[2]}};
    }
    return std::nullopt;
}

bool NoughtsAndCrosses::completesLine(Cell cell, int player) const {
    // The cell counts as already taken by the player, so the question can be asked before the
    // move: with pieces at (0,0) and (1,1), the cell (2,2) completes a diagonal.
    return std::ranges::any_of(lines, [&](const Line& line) {
        return std::ranges::find(line, cell) != line.end() &&
               std::ranges::all_of(line, [&](Cell other) { return other == cell || at(other) == player; });
    });
}

int NoughtsAndCrosses::checkThePointCanWin(Cell cell) const {
    // Player two is tested first, so a cell that would complete a line for both counts as a win
    // and not as a block.
    if (completesLine(cell, 2))
        return 2;
    return completesLine(cell, 1) ? 1 : 5;
}

Cell NoughtsAndCrosses::getComputerNextPoint() const {
    if (free.empty())
        return {0, 0};
    std::vector<Cell> winning;
    std::vector<Cell> blocking;
    std::vector<Cell> plain;
    for (const Cell cell : free) {
        const int kind = checkThePointCanWin(cell);
        (kind == 2 ? winning : kind == 1 ? blocking : plain).push_back(cell);
    }
    if (winning.empty())
        return blocking.empty() ? anyOf(plain) : anyOf(blocking);
    if (blocking.empty())
        return anyOf(winning);
    return randomInt(0, 1) == 1 ? anyOf(blocking) : anyOf(winning);
}

NoughtsAndCrosses::Outcome NoughtsAndCrosses::CheckGameContinue() {
    if (const auto line = completeLine()) {
        winLine = line->second;
        roundOver = true;
        return line->first == 1 ? Outcome::lineOfOne : Outcome::lineOfTwo;
    }
    // Tested after the lines, so a last piece that fills the board and completes a line wins
    // instead of tying.
    if (std::ranges::all_of(board, [](int value) { return value != 0; })) {
        roundOver = true;
        return Outcome::tie;
    }
    return Outcome::goesOn;
}

bool NoughtsAndCrosses::checkShowGameOver() {
    // In whole numbers 5 / 2 is 2, so the third win is the first to pass.
    if (roundsPerMatch / 2 < wins[0]) {
        playerOneWon = true;
        playerTwoWon = false;
        return true;
    }
    if (roundsPerMatch / 2 < wins[1]) {
        playerOneWon = false;
        playerTwoWon = true;
        return true;
    }
    return false;
}

int NoughtsAndCrosses::createChessData(int player, Cell cell) {
    board[index(cell)] = player;
    free.erase(cell);
    const bool wasOne = turn == 1;
    turn = wasOne ? 2 : 1;
    return wasOne ? 1 : 2;
}

bool NoughtsAndCrosses::resetChessData(bool againstComputer) {
    roundOver = false;
    board.fill(0);
    free.clear();
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            free.insert({x, y});
    if (wins[0] > 0 || wins[1] > 0) {
        // Once a round has been won the starters alternate, whoever won it and whatever turn the
        // last move left.
        const bool twoStarts = roundStarter == 1;
        roundStarter = turn = twoStarts ? 2 : 1;
        return twoStarts && againstComputer;
    }
    // No round won yet: whoever the last tie left to move starts.
    return againstComputer && turn == 2;
}

void NoughtsAndCrosses::resetGame(bool playerOneStarts) {
    roundStarter = turn = randomInt(0, 1) == 1 ? 2 : 1;
    if (playerOneStarts)
        roundStarter = turn = 1;
    // With the tally at zero, the next resetChessData keeps the turn chosen here; the board stays
    // as it is until then.
    wins = {};
    playerOneWon = playerTwoWon = false;
}

void NoughtsAndCrosses::countWin(int player) {
    ++wins[player - 1];
}

} // namespace nivaro
