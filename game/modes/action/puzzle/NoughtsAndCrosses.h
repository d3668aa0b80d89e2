#pragma once

#include <array>
#include <optional>
#include <set>
#include <utility>

namespace nivaro {

/// The rules of noughts and crosses as a match, free of nodes: a three by three board, rounds won by a line of three,
/// a full board without one a tie, the first to win three rounds takes the match, who starts each round, and the
/// computer's one-move look-ahead.
class NoughtsAndCrosses {
public:
    static constexpr int size = 3;
    static constexpr int roundsPerMatch = 5;

    struct Cell {
        int x = 0; ///< Column, 0 at the left.
        int y = 0; ///< Row, 0 at the bottom.
        auto operator<=>(const Cell&) const = default;
    };

    enum class Outcome { lineOfOne = 3, lineOfTwo = 4, goesOn = 5, tie = 6 };

    /// 0 empty, else the player, 1 or 2.
    int at(Cell cell) const { return board[index(cell)]; }
    const std::set<Cell>& freeCells() const { return free; }
    int turn = 1;
    int roundStarter = 1;
    std::array<int, 2> wins{};
    bool roundOver = false;
    std::pair<Cell, Cell> winLine{Cell{}, Cell{}};
    bool playerOneWon = false;
    bool playerTwoWon = false;

    /// 2 when a piece of player two there would complete a line, else 1 when one of player one's would, else 5.
    int checkThePointCanWin(Cell cell) const;
    /// Wins where it can, else blocks, else anywhere; a random one of each kind, and half the time the block when it
    /// could also win.
    Cell getComputerNextPoint() const;
    /// A line ends the round and is kept as `winLine`; so does a full board, as a tie.
    Outcome CheckGameContinue();
    /// Whether a player has won more than half the rounds of a match; sets the match results.
    bool checkShowGameOver();
    /// The player's piece on an empty cell; the turn passes. Answers which colour of the pair it takes, 1 or 2.
    int createChessData(int player, Cell cell);
    /// Clears the board for the next round and picks who starts it; answers whether the computer opens it, for a
    /// game against the computer.
    bool resetChessData(bool againstComputer);
    /// A new match, from nothing, started by either player at random, or by player one.
    void resetGame(bool playerOneStarts);
    /// The round is won by a line of that player: counted, and the match perhaps decided.
    void countWin(int player);

private:
    static int index(Cell cell) { return size * cell.x + cell.y; }
    /// The first complete line in the order in which they are tested, with its value.
    std::optional<std::pair<int, std::pair<Cell, Cell>>> completeLine() const;
    bool completesLine(Cell cell, int player) const;

    std::array<int, size * size> board{};
    std::set<Cell> free;
};

} // namespace nivaro
