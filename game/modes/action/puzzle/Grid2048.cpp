/*
 * Plays 2048 on a board of numbers and keeps its cards, score and flag in Settings. A turn goes
 * through `play`: `move` slides the lines and adds to `score`, then come the win test, the new
 * card and the test for a dead end. One loop serves all four directions because `cellOf`
 * translates a line and a step into a cell. `save` and `saveScore` store the cards and the score
 * separately, and `load` hands back checked cards without changing a game.
 */
#include "game/modes/action/puzzle/Grid2048.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <variant>

namespace nivaro {
namespace {

constexpr const char* scoreKey = "GAME_2048_SCORE";
constexpr const char* bestKey = "Game_2048_HighScore";
/// True while no game is in progress on the stored board.
constexpr const char* noGameKey = "GAME_2048_FRISTGAME";

/// The key of one stored card: ten times its column plus its row.
std::string cardKey(int x, int y) {
    return "GAME_2048_ARRAY_" + std::to_string(10 * x + y);
}

/// From 0 up to, never reaching, `count`.
int drawBelow(int count) {
    return static_cast<int>(static_cast<float>(count) * rand31Unit());
}

// A power of two shares no bit with the number below it: 8 & 7 is 0, while 6 & 5 is 4 and is
// refused. The lower bound keeps out 1 and negative numbers.
bool isStoredCard(int number) {
    return number == 0 || (number >= 2 && number <= Grid2048::winningCard && (number & (number - 1)) == 0);
}

} // namespace

// `cellOf` keeps a slide within one row or column, so one of the two terms is 0.
int Grid2048::Slide::distance() const {
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

std::optional<Grid2048::Direction> Grid2048::directionOf(Vec2 swipe) {
    // The limit itself still counts as short: a swipe of (30, 40) is exactly 50 long and gives no
    // direction.
    if (std::hypot(swipe.x, swipe.y) <= shortestSwipe)
        return std::nullopt;
    if (std::abs(swipe.x) > std::abs(swipe.y))
        return swipe.x > 0 ? Direction::toRight : Direction::toLeft;
    return swipe.y > 0 ? Direction::toDown : Direction::toTop;
}

Grid2048::Cell Grid2048::cellOf(Direction direction, int line, int step) {
    switch (direction) {
    case Direction::toLeft:
        return {step, line};
    case Direction::toRight:
        return {size - 1 - step, line};
    case Direction::toTop:
        return {line, step};
    case Direction::toDown:
        return {line, size - 1 - step};
    }
    return {};
}

Grid2048::Turn Grid2048::move(Direction direction) {
    Turn turn;
    for (int line = 0; line < size; ++line) {
        int target = 0;
        while (target < size - 1) {
            int found = target + 1;
            while (found < size && at(cellOf(direction, line, found)) == 0)
                ++found;
            if (found == size)
                break;
            const Cell to = cellOf(direction, line, target);
            const Cell from = cellOf(direction, line, found);
            const int number = at(from);
            if (at(to) == 0) {
                // The card that arrives may still take a merge from the next one in the line.
                set(to, number);
                set(from, 0);
                turn.slides.push_back({from, to, number, false});
            } else if (at(to) == number) {
                set(to, 2 * number);
                set(from, 0);
                turn.points += 2 * number;
                turn.slides.push_back({from, to, 2 * number, true});
                // Stepping past the merged card is what keeps it from merging again in this move.
                ++target;
            } else {
                ++target;
            }
        }
    }
    score += turn.points;
    return turn;
}

Grid2048::Turn Grid2048::play(Direction direction) {
    Turn turn = move(direction);
    if (!turn.changed())
        return turn;
    // The win is tested before a card is added, so a won board stays as the move left it.
    if (checkGameWin()) {
        turn.outcome = Outcome::won;
        return turn;
    }
    // A changing move leaves at least one cell empty, so there is room here. The dead end can be
    // judged only afterwards, since this card may fill the last gap.
    turn.newCard = randomCreateCard();
    if (checkGameOver())
        turn.outcome = Outcome::noMoveLeft;
    return turn;
}

std::optional<Grid2048::Cell> Grid2048::randomCreateCard() {
    bool hasRoom = false;
    for (const auto& column : cards_)
        for (int number : column)
            hasRoom = hasRoom || number <= 0;
    // Without this exit the draw below would loop forever on a full board.
    if (!hasRoom)
        return std::nullopt;
    Cell cell;
    do {
        cell.x = drawBelow(size);
        cell.y = drawBelow(size);
    } while (at(cell) > 0);
    set(cell, drawBelow(oneFourIn) < 1 ? 4 : 2);
    return cell;
}

bool Grid2048::checkGameWin() const {
    for (const auto& column : cards_)
        for (int number : column)
            if (number == winningCard)
                return true;
    return false;
}

// Looking just one column right and one row up meets every touching pair once.
bool Grid2048::checkGameOver() const {
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            const int number = cards_[x][y];
            if (number <= 0 || (x + 1 < size && cards_[x + 1][y] == number) ||
                (y + 1 < size && cards_[x][y + 1] == number))
                return false;
        }
    return true;
}

void Grid2048::deal(Settings& store) {
    cards_ = {};
    score = 0;
    randomCreateCard();
    randomCreateCard();
    save(store);
    store.setBool(noGameKey, false);
}

// Nothing is committed here, unlike in `saveScore` and `end`.
void Grid2048::save(Settings& store) const {
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            store.setInt(cardKey(x, y), cards_[x][y]);
}

std::optional<Grid2048::Cards> Grid2048::load(const Settings& store) {
    Cards cards{};
    bool hasCard = false;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            const auto value = store.find(cardKey(x, y));
            // A missing key leaves its cell empty, whereas a value of another type or an
            // impossible number rejects the whole board.
            if (!value)
                continue;
            const int* number = std::get_if<int>(&*value);
            if (!number || !isStoredCard(*number))
                return std::nullopt;
            cards[x][y] = *number;
            hasCard = hasCard || *number > 0;
        }
    if (!hasCard)
        return std::nullopt;
    return cards;
}

void Grid2048::saveScore(Settings& store) const {
    store.setInt(scoreKey, score);
    store.commit();
}

int Grid2048::best(const Settings& store) {
    const auto value = store.find(bestKey);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number && *number > 0 ? *number : 0;
}

// The best score is compared before `score` is cleared, and the commit follows all the changes.
// The stored cards stay; the flag says that they belong to no running game.
void Grid2048::end(Settings& store) {
    if (best(store) < score)
        store.setInt(bestKey, score);
    store.setBool(noGameKey, true);
    score = 0;
    store.setInt(scoreKey, 0);
    store.commit();
}

} // namespace nivaro
