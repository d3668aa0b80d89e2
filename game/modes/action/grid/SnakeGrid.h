#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

namespace nivaro {

/// A place on the snake's grid, counted from 1 at the left and at the bottom.
struct SnakeCell {
    int column = 1;
    int row = 1;
    bool operator==(const SnakeCell&) const = default;
};

/// The snake game's rules, free of nodes: a snake that steps a cell at a time on a grid whose edges lead round to the
/// opposite ones, a food cell, and bombs where the game has them.
class SnakeGrid {
public:
    enum class Direction { up = 0, down = 1, left = 2, right = 3 };
    enum class Step { moved, ate, crashed };

    struct Rules {
        int columns = 10;
        int rows = 10;
        /// With each new food, 1 to 3 bombs on other free cells.
        bool bombs = false;
    };

    /// Three cells from the bottom left, heading right, and the first food.
    explicit SnakeGrid(const Rules& rules);
    /// A snake laid out tail first, and the first food.
    SnakeGrid(const Rules& rules, const std::vector<SnakeCell>& snake, Direction heading);

    /// One step on. A snake of five or more crashes into any of its cells but the head and the one behind it, the
    /// tail too, although it would move away; a shorter one never meets itself. Once crashed, it stays so.
    Step step();
    /// A swipe, start to end with y upwards, turns the next step by a quarter when it crosses the body's line by more
    /// than 25 points; the body's line, not the last swipe, so that the snake never turns back on itself.
    void swipe(Vec2 travel);
    /// The last swipe before a step decides it.
    void turn(Direction towards);

    SnakeCell nextPlace() const { return neighbour(head(), heading); }
    /// One cell on that way, round the edges.
    SnakeCell neighbour(SnakeCell cell, Direction way) const;
    /// Tail first, head last.
    const std::vector<SnakeCell>& snake() const { return body; }
    SnakeCell head() const { return body.back(); }
    /// Where no snake is: food and bombs lie on free cells.
    const std::vector<SnakeCell>& freeCells() const { return free; }
    /// None once the snake has filled the grid.
    std::optional<SnakeCell> food() const { return food_; }
    const std::vector<SnakeCell>& bombs() const { return bombs_; }
    Direction direction() const { return heading; }
    /// The way the snake last moved, from the cell behind the head to the head.
    bool movesSideways() const;
    bool isCrashed() const { return crashed; }
    int columns() const { return rules.columns; }
    int rows() const { return rules.rows; }
    bool isOnSnake(SnakeCell cell) const;
    /// The turn that a swipe can make now which starts the shortest way to the cell past the snake, the bombs and any
    /// other food; where no way leads there, one onto a free cell. None when every open way meets the snake.
    std::optional<Direction> wayTo(SnakeCell target) const;
    bool isBomb(SnakeCell cell) const;

private:
    void snakAddLength();
    void snakeRemoveLast();
    /// A new food, and new bombs where the game has them, drawn from the free cells; when there are fewer than it
    /// would draw it takes what there are, and without any the snake has nowhere left to go.
    void placeFood();
    bool meetsItself(SnakeCell place) const;
    int indexOf(SnakeCell cell) const { return (cell.column - 1) * rules.rows + cell.row - 1; }

    Rules rules;
    std::vector<SnakeCell> body;
    std::vector<SnakeCell> free;
    std::vector<SnakeCell> bombs_;
    std::optional<SnakeCell> food_;
    Direction heading = Direction::right;
    bool crashed = false;
};

} // namespace nivaro
