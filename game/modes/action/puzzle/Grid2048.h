#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <optional>
#include <vector>

namespace nivaro {

class Settings;

/// The four by four board of numbered cards that a swipe slides: two equal cards that meet become one of double
/// value, a new 2 or 4 follows every move that changed the board, a 4096 card wins and a full board without an equal
/// pair ends the game. It knows no node: the board's layer shows it and turns swipes into its moves.
class Grid2048 {
public:
    static constexpr int size = 4;
    /// The card that ends the game as won.
    static constexpr int winningCard = 4096;
    /// Merges that make a card up to this one play the merge sound.
    static constexpr int loudestMerge = 2047;
    /// Swipes this long or shorter, in points, move nothing.
    static constexpr float shortestSwipe = 50;
    /// One new card in this many is a 4.
    static constexpr int oneFourIn = 10;

    struct Cell {
        int x = 0; ///< Column, 0 at the left.
        int y = 0; ///< Row, 0 at the bottom.
        bool operator==(const Cell&) const = default;
    };

    /// The names say where the cards go: `toTop` toward row 0, `toDown` toward row 3, as the stored board counts.
    enum class Direction { toLeft, toRight, toTop, toDown };

    /// One card travelling in a move. A merging card shows its doubled value on the way.
    struct Slide {
        Cell from;
        Cell to;
        int number = 0;
        bool merged = false;
        /// Cells travelled.
        int distance() const;
    };

    enum class Outcome { playOn, won, noMoveLeft };

    /// What one swipe did. Nothing else happens after a move that changed nothing.
    struct Turn {
        std::vector<Slide> slides;
        /// The sum of the cards its merges made.
        int points = 0;
        /// Placed at once after a changing move, unless it won.
        std::optional<Cell> newCard;
        Outcome outcome = Outcome::playOn;
        bool changed() const { return !slides.empty(); }
    };

    using Cards = std::array<std::array<int, size>, size>;

    /// The direction of a swipe from its start to its end, in upward-y points; none for a short one. The cards follow
    /// the finger, and a swipe as steep as it is wide counts as vertical.
    static std::optional<Direction> directionOf(Vec2 swipe);
    static bool mergeIsHeard(int number) { return number <= loudestMerge; }

    /// Cards indexed [column][row]; 0 is an empty cell.
    const Cards& cards() const { return cards_; }
    int at(Cell cell) const { return cards_[cell.x][cell.y]; }
    void set(Cell cell, int number) { cards_[cell.x][cell.y] = number; }
    /// The sum of the cards that merges made in this game.
    int score = 0;

    /// A fresh board of two new cards, saved at once, with the stored game marked as in progress.
    void deal(Settings& store);
    /// Slides every line; a merged card takes no second merge in the same move. Keeps the score.
    Turn move(Direction direction);
    Turn moveToLeft() { return move(Direction::toLeft); }
    Turn moveToRight() { return move(Direction::toRight); }
    Turn moveToTop() { return move(Direction::toTop); }
    Turn moveToDown() { return move(Direction::toDown); }
    /// A move and what follows it: the new card, the win and the end.
    Turn play(Direction direction);
    /// A 2 or, one time in ten, a 4 on a random empty cell; none on a full board.
    std::optional<Cell> randomCreateCard();
    bool checkGameWin() const;
    /// The board is full and no two cards that touch along a row or a column are equal.
    bool checkGameOver() const;

    // The stored keys, shared with the other 2048 board.
    /// The sixteen cards.
    void save(Settings& store) const;
    /// The stored cards, or none when a key holds anything but an empty cell or a card up to 4096, or no card at all.
    static std::optional<Cards> load(const Settings& store);
    /// The score of the game in progress, after each changing move.
    void saveScore(Settings& store) const;
    /// The best score, 0 when none or a damaged one is stored.
    static int best(const Settings& store);
    /// The end of a game through the board: keeps a higher best, marks no game in progress and clears the score.
    void end(Settings& store);

private:
    /// The card `step` cells from the end of `line` that the cards travel to.
    static Cell cellOf(Direction direction, int line, int step);

    Cards cards_{};
};

} // namespace nivaro
