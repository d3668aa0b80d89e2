/*
 * Keeps the snake's body, the free cells, the food and the bombs, and moves them on one step at a
 * time. Body and free cells together make up the grid, each cell in just one of the two, and food
 * and bombs are drawn from the free ones. A swipe only sets the heading; step looks at the cell
 * ahead before it changes anything, so after a crash the snake still lies where it was. wayTo
 * searches the same state for a turn without changing it.
 */
#include "game/modes/action/grid/SnakeGrid.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>

namespace nivaro {
namespace {

/// Shorter snakes can reach only their own tail, which moves away in the same step.
constexpr int lengthThatMeetsItself = 5;
constexpr float swipeReach = 25;
/// With the food, so one to three bombs.
constexpr int leastDrawn = 2;
constexpr int mostDrawn = 4;

} // namespace

SnakeGrid::SnakeGrid(const Rules& rules) : SnakeGrid(rules, {{1, 1}, {2, 1}, {3, 1}}, Direction::right) {}

SnakeGrid::SnakeGrid(const Rules& rules, const std::vector<SnakeCell>& snake, Direction heading)
    : rules(rules), heading(heading) {
    // All cells start free and the snake's are then taken out: 100 - 3 = 97 on the small grid. The
    // snake needs at least two cells, because movesSideways compares the last two.
    for (int column = 1; column <= rules.columns; ++column)
        for (int row = 1; row <= rules.rows; ++row)
            free.push_back({column, row});
    for (const SnakeCell cell : snake) {
        body.push_back(cell);
        std::erase(free, cell);
    }
    placeFood();
}

SnakeCell SnakeGrid::neighbour(SnakeCell cell, Direction way) const {
    SnakeCell next = cell;
    switch (way) {
    case Direction::up:
        // With ten rows, row 4 gives 5 and row 10 gives 10 % 10 + 1 = 1.
        next.row = next.row % rules.rows + 1;
        break;
    case Direction::down:
        next.row = next.row == 1 ? rules.rows : next.row - 1;
        break;
    case Direction::left:
        next.column = next.column == 1 ? rules.columns : next.column - 1;
        break;
    case Direction::right:
        next.column = next.column % rules.columns + 1;
        break;
    }
    return next;
}

bool SnakeGrid::isOnSnake(SnakeCell cell) const {
    return std::ranges::find(body, cell) != body.end();
}

bool SnakeGrid::isBomb(SnakeCell cell) const {
    return std::ranges::find(bombs_, cell) != bombs_.end();
}

bool SnakeGrid::meetsItself(SnakeCell place) const {
    if (std::ssize(body) < lengthThatMeetsItself)
        return false;
    // Leaves out the last two cells, the head and the one behind it, so a snake of five is
    // compared with three cells.
    return std::find(body.begin(), body.end() - 2, place) != body.end() - 2;
}

SnakeGrid::Step SnakeGrid::step() {
    if (crashed)
        return Step::crashed;
    const SnakeCell place = nextPlace();
    if (isBomb(place) || meetsItself(place)) {
        crashed = true;
        return Step::crashed;
    }
    if (food_ && place == *food_) {
        // The tail stays, so the snake grows by one. The food is drawn afterwards, when the head's
        // new cell is no longer free.
        snakAddLength();
        placeFood();
        return Step::ate;
    }
    // The tail goes first: a snake of four may step onto the cell its tail leaves. The other way
    // round, that cell would end up both on the snake and among the free ones.
    snakeRemoveLast();
    snakAddLength();
    return Step::moved;
}

void SnakeGrid::snakAddLength() {
    const SnakeCell cell = nextPlace();
    body.push_back(cell);
    std::erase(free, cell);
}

void SnakeGrid::snakeRemoveLast() {
    free.push_back(body.front());
    body.erase(body.begin());
}

void SnakeGrid::placeFood() {
    bombs_.clear();
    food_.reset();
    const int freeCount = static_cast<int>(free.size());
    // The snake fills the grid. The step that led here still answers `ate`; the next one answers
    // `crashed`.
    if (freeCount == 0) {
        crashed = true;
        return;
    }
    if (!rules.bombs) {
        food_ = free[static_cast<std::size_t>(randomInt(0, freeCount - 1))];
        return;
    }
    // Shuffled indices give food and bombs different cells and leave the free cells in their
    // order.
    std::vector<int> order(free.size());
    std::iota(order.begin(), order.end(), 0);
    classicShuffle(order);
    // With two free cells and a draw of four, there is the food and one bomb; with one free cell,
    // just the food.
    const int drawn = std::min(randomInt(leastDrawn, mostDrawn), freeCount);
    food_ = free[static_cast<std::size_t>(order[0])];
    for (int bomb = 1; bomb < drawn; ++bomb)
        bombs_.push_back(free[static_cast<std::size_t>(order[static_cast<std::size_t>(bomb)])]);
}

bool SnakeGrid::movesSideways() const {
    return body[body.size() - 1].row == body[body.size() - 2].row;
}

void SnakeGrid::swipe(Vec2 travel) {
    // Only the travel across the body counts: on a snake moving right, a swipe of {90, 30} turns
    // it up. A swipe that falls short keeps a turn set earlier.
    if (movesSideways()) {
        if (travel.y > swipeReach)
            heading = Direction::up;
        else if (travel.y < -swipeReach)
            heading = Direction::down;
    } else if (travel.x < -swipeReach) {
        heading = Direction::left;
    } else if (travel.x > swipeReach) {
        heading = Direction::right;
    }
}

void SnakeGrid::turn(Direction towards) {
    constexpr float across = 2 * swipeReach;
    constexpr Vec2 ways[] = {{0, across}, {0, -across}, {-across, 0}, {across, 0}};
    // Goes through swipe, so a turn along the body's line is ignored here too.
    swipe(ways[static_cast<int>(towards)]);
}

std::optional<SnakeGrid::Direction> SnakeGrid::wayTo(SnakeCell target) const {
    constexpr std::array ways{Direction::up, Direction::down, Direction::left, Direction::right};
    const auto blocked = [&](SnakeCell cell) {
        // The body is taken as it lies now, tail included, although it moves on during the way.
        // The target itself is never blocked.
        return cell != target && (isOnSnake(cell) || isBomb(cell) || food_ == cell);
    };
    // A swipe only turns across the body's line, so once a turn is set the way straight on is gone.
    const auto isOpen = [&](Direction way) {
        const bool across = movesSideways() == (way == Direction::up || way == Direction::down);
        return across || way == heading;
    };
    // Breadth first, each cell marked with the first step that reached it.
    std::vector<std::optional<Direction>> firstStep(static_cast<std::size_t>(rules.columns * rules.rows));
    std::deque<SnakeCell> open;
    std::optional<Direction> anyFree;
    for (const Direction way : ways) {
        const SnakeCell next = neighbour(head(), way);
        if (!isOpen(way) || blocked(next))
            continue;
        firstStep[static_cast<std::size_t>(indexOf(next))] = way;
        open.push_back(next);
        // Keeps the first open way, in the order up, down, left, right, in case the target can't
        // be reached.
        anyFree = anyFree.value_or(way);
    }
    while (!open.empty()) {
        const SnakeCell cell = open.front();
        open.pop_front();
        const std::optional<Direction> first = firstStep[static_cast<std::size_t>(indexOf(cell))];
        // Nearer cells leave the queue first, so this way is a shortest one. From {3, 1} heading
        // right to {3, 3}, the search passes {3, 2} and answers up.
        if (cell == target)
            return first;
        for (const Direction way : ways) {
            const SnakeCell next = neighbour(cell, way);
            if (blocked(next) || firstStep[static_cast<std::size_t>(indexOf(next))])
                continue;
            firstStep[static_cast<std::size_t>(indexOf(next))] = first;
            open.push_back(next);
        }
    }
    return anyFree;
}

} // namespace nivaro
