/*
 * Plays one puzzle game a frame at a time. The caller runs step, which lowers the current piece,
 * counts its rest and then locks it into squares. When a lock fills rows, step does nothing more
 * until the caller has taken scoreRemoval's points and called removeNextRow until it returns
 * false; the next step then takes a piece from the queue. Moves and turns change the piece between
 * steps, and they refresh landing, the cached row on which step, drop and endsGame rely. The save
 * and restore methods share one set of keys in the settings.
 */
#include "game/modes/action/puzzle/FallingBlocks.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/data/KeptScore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace nivaro {
namespace {

using Cell = FallingBlocks::Cell;

// A shape as constant data; shapeOf copies it into a Shape and works out the extents. The anchor's
// own cell {0, 0} comes first in each row.
struct ShapeRow {
    std::array<Cell, 4> cells;
    // A type number counted from 1, not an index into the table. Following it leads back to the
    // start, as in 4, 5, 6, 7, 4.
    int next;
    Cell move;
    Color color;
};

constexpr Color red{255, 49, 88};
constexpr Color teal{21, 193, 183};
constexpr Color green{130, 188, 51};
constexpr Color orange{243, 112, 34};
constexpr Color blue{60, 138, 218};
constexpr Color yellow{255, 201, 37};
constexpr Color purple{126, 77, 164};
// Given to types outside 1 to 19, which shapeOf turns into a single cell.
constexpr Color oddColor{233, 116, 237};

/// Types 1 to 19: the cells, the type after a turn, and what the turn adds to the anchor.
constexpr std::array<ShapeRow, FallingBlocks::shapeCount> shapes{{
    {{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, 1, {0, 0}, red},
    {{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, 3, {1, -2}, teal},
    {{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}, 2, {-1, 2}, teal},
    {{{{0, 0}, {1, 0}, {2, 0}, {1, 1}}}, 5, {1, -1}, green},
    {{{{0, 0}, {0, 1}, {0, 2}, {-1, 1}}}, 6, {0, 0}, green},
    {{{{0, 0}, {0, 1}, {-1, 1}, {1, 1}}}, 7, {0, 0}, green},
    {{{{0, 0}, {0, 1}, {0, 2}, {1, 1}}}, 4, {-1, 1}, green},
    {{{{0, 0}, {0, 1}, {0, 2}, {1, 0}}}, 9, {-1, 1}, orange},
    {{{{0, 0}, {1, 0}, {2, 0}, {2, 1}}}, 10, {1, -1}, orange},
    {{{{0, 0}, {0, 1}, {0, 2}, {-1, 2}}}, 11, {-1, 0}, orange},
    {{{{0, 0}, {0, 1}, {1, 1}, {2, 1}}}, 8, {1, 0}, orange},
    {{{{0, 0}, {1, 0}, {1, 1}, {1, 2}}}, 13, {2, 0}, blue},
    {{{{0, 0}, {0, 1}, {-1, 1}, {-2, 1}}}, 14, {-1, 0}, blue},
    {{{{0, 0}, {0, 1}, {0, 2}, {1, 2}}}, 15, {-1, 1}, blue},
    {{{{0, 0}, {1, 0}, {2, 0}, {0, 1}}}, 12, {0, -1}, blue},
    {{{{0, 0}, {0, 1}, {-1, 1}, {-1, 2}}}, 17, {-1, 0}, yellow},
    {{{{0, 0}, {1, 0}, {1, 1}, {2, 1}}}, 16, {1, 0}, yellow},
    {{{{0, 0}, {0, 1}, {1, 1}, {1, 2}}}, 19, {1, 0}, purple},
    {{{{0, 0}, {-1, 0}, {-1, 1}, {-2, 1}}}, 18, {-1, 0}, purple},
}};

constexpr int startGoal = 5;
constexpr int goalPerLevel = 5;
// The threshold falls by 4 with each level from this base, so level 1 waits 44 - 4 = 40 and level
// 10 waits 4.
constexpr int firstThreshold = 44;
constexpr int thresholdPerLevel = 4;
/// The rows that a continue takes off the top.
constexpr int forgivenRows = 4;

// The kept game's keys and texts.
constexpr const char* noColour = "232|226|221";
// Saving, forgetting and restoring must agree on these keys; a changed key leaves games kept under
// the old one unread.
constexpr const char* scoreKey = "mode_88_cur_score";
constexpr const char* goalKey = "mode_88_cur_goal";
constexpr const char* levelKey = "mode_88_cur_Level";
constexpr const char* pieceTypeKey = "CurMove_88MonsterType";
constexpr const char* pieceExistsKey = "CurMove_88MonsterExist";
constexpr const char* pieceColourKey = "CurMove_88MonsterColor";
constexpr const char* pieceAnchorKey = "CurMove_88MonsterPosition";
constexpr const char* storedAnchor = "4|15";

std::string colourText(Color color) {
    return fmt::format("{}|{}|{}", color.r, color.g, color.b);
}

/// The numbers of a stored text such as "243|112|34"; a piece without digits reads as 0.
std::vector<int> numbers(const std::string& text) {
    // An empty text or "null" gives no numbers, while "5|" gives 5 and 0, because the piece after
    // the last bar counts too.
    std::vector<int> list;
    if (text.empty() || text == "null")
        return list;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('|', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t at = 0;
        // The cast matters: isspace and isdigit are undefined for a negative char.
        while (at < piece.size() && std::isspace(static_cast<unsigned char>(piece[at])))
            ++at;
        const bool negative = at < piece.size() && piece[at] == '-';
        if (at < piece.size() && (piece[at] == '-' || piece[at] == '+'))
            ++at;
        long value = 0;
        // Digits stop counting once the value reaches a million, so the largest result is
        // 9,999,999 and a damaged text cannot overflow the int. The first character that is not a
        // digit also ends the number.
        for (; at < piece.size() && std::isdigit(static_cast<unsigned char>(piece[at])) && value < 1'000'000; ++at)
            value = value * 10 + (piece[at] - '0');
        list.push_back(static_cast<int>(negative ? -value : value));
        if (end == std::string::npos)
            return list;
        start = end + 1;
    }
}

/// The n-th number of a list, 0 where the list is short.
int nth(const std::vector<int>& list, std::size_t n) {
    // Lets a short or empty list stand for a full one, so callers need not check how many numbers
    // a stored text held.
    return n < list.size() ? list[n] : 0;
}

Color colourOf(const std::string& text) {
    const std::vector<int> list = numbers(text);
    return {nth(list, 0), nth(list, 1), nth(list, 2)};
}

} // namespace

FallingBlocks::Shape FallingBlocks::shapeOf(int type) {
    Shape shape;
    if (type >= 1 && type <= shapeCount) {
        const ShapeRow& row = shapes[type - 1];
        shape = {{row.cells.begin(), row.cells.end()}, row.next, row.move, row.color};
    } else {
        // The next type is the type itself, which rotate takes as nothing to turn.
        shape = {{{0, 0}}, type, {0, 0}, oddColor};
    }
    // The extents start at 0 and so always take in the anchor: type 13 spans columns -2 to 0 and
    // rows 0 to 1.
    for (const Cell cell : shape.cells) {
        shape.minDx = std::min(shape.minDx, cell.x);
        shape.maxDx = std::max(shape.maxDx, cell.x);
        shape.minDy = std::min(shape.minDy, cell.y);
        shape.maxDy = std::max(shape.maxDy, cell.y);
    }
    return shape;
}

int FallingBlocks::drawType() {
    return randomInt(1, shapeCount);
}

FallingBlocks::LevelData FallingBlocks::getLevelData(int level) {
    LevelData data;
    // The top level leaves the formula and gets threshold 0, so a piece falls one row on every
    // frame. A higher level is read as the top one, giving factor 2.1 and goal 55.
    if (level >= topLevel) {
        level = topLevel;
        data.threshold = 0;
    } else {
        data.threshold = firstThreshold - thresholdPerLevel * level;
    }
    data.factor = static_cast<float>(level) / 10.0f + 1.0f;
    data.goal = level * goalPerLevel;
    return data;
}

// The board has at least the four rows that clearTopRows takes and at most the rows that squares
// can hold. The queue still holds zeros here, so fillQueue or restore has to run before the first
// step.
FallingBlocks::FallingBlocks(int rows) : rowCount(std::clamp(rows, forgivenRows, maxRows)) {
    clearBoard();
}

bool FallingBlocks::isOnBoard(Cell cell) const {
    return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rowCount;
}

const FallingBlocks::Square& FallingBlocks::at(Cell cell) const {
    // Static, so that the reference returned for a cell off the board stays valid.
    static const Square outside;
    return isOnBoard(cell) ? squares[cell.x][cell.y] : outside;
}

void FallingBlocks::fill(Cell cell, Color color) {
    // Cells above the top are dropped silently; lock passes each cell of the piece without
    // checking.
    if (!isOnBoard(cell))
        return;
    squares[cell.x][cell.y] = {true, color};
    // A fill can only raise the height; lowering it is left to updateHeight when rows leave.
    heights[cell.x] = std::max(heights[cell.x], cell.y + 1);
}

void FallingBlocks::clearBoard() {
    for (auto& column : squares)
        column.fill({});
    heights.fill(0);
    current = {};
    toRemove.clear();
    scorePending = true;
    frameCounter = 0;
    // Zero points means a fresh start: score 0, level 1 and goal 5.
    rushScore(0);
}

// The falling piece

void FallingBlocks::place(int type, Cell anchor) {
    // A type of -1 asks for a random one, as it does in the queue.
    if (type == -1)
        type = drawType();
    current = {type, anchor, PieceState::falling};
    currentShape = shapeOf(type);
    // Must come last, since the landing row is worked out from current and currentShape.
    landing = getShadowPostion();
}

bool FallingBlocks::checkCanChangeFuncThree(const std::vector<Cell>& cells, Cell anchor) const {
    return std::ranges::all_of(cells, [&](Cell offset) {
        const Cell cell = anchor + offset;
        // The sides and the floor block, the top does not: new pieces start in the top row with
        // cells reaching above it.
        if (cell.x < 0 || cell.x >= columns || cell.y < 0)
            return false;
        return cell.y >= rowCount || !squares[cell.x][cell.y].filled;
    });
}

int FallingBlocks::getShadowPostion() const {
    const auto& cells = currentShape.cells;
    const int x = current.anchor.x;
    const int y = current.anchor.y;
    const auto heightUnder = [&](Cell offset) {
        const int column = x + offset.x;
        // A column off the board counts as full to the top, so nothing can come to rest there.
        return column >= 0 && column < columns ? heights[column] : rowCount;
    };
    // The anchor's row is compared with the height under each cell. At or above all of them, the
    // piece has an open way down and the heights alone decide where it lands.
    const bool isAboveAll = std::ranges::all_of(cells, [&](Cell offset) { return y >= heightUnder(offset); });
    if (isAboveAll) {
        // Searches upwards from the anchor column's height for the first row where no cell is
        // below its column's top. With type 5, height 0 under the anchor and 2 to its left, row 0
        // puts the left cell at 1, too low; row 1 puts it at 2, so the landing row is 1.
        for (int row = heightUnder({0, 0}); row < rowCount; ++row) {
            const bool rests = [&] {
                for (const Cell offset : cells) {
                    const Cell cell{x + offset.x, row + offset.y};
                    // A cell above the top ends the search as resting; endsGame then sees that the
                    // piece sticks out.
                    if (cell.y >= rowCount)
                        return true;
                    if (at(cell).filled || cell.y < heightUnder(offset))
                        return false;
                }
                return true;
            }();
            if (rests)
                return row;
        }
        return rowCount - 1;
    }
    // Slid under an overhang: down from where it is, as far as it goes.
    int lowest = y;
    // Heights are no use below an overhang, so each row is tested cell by cell. If the piece does
    // not fit wholly on the board even where it is, the landing row stays its present row.
    for (int row = y; row >= 0; --row) {
        const bool isFree = std::ranges::all_of(cells, [&](Cell offset) {
            const Cell cell{x + offset.x, row + offset.y};
            return isOnBoard(cell) && !at(cell).filled;
        });
        if (!isFree)
            break;
        lowest = row;
    }
    return lowest;
}

bool FallingBlocks::monsterChangePositionX(int dx) {
    if (!takesMoves())
        return false;
    const Cell to{current.anchor.x + dx, current.anchor.y};
    if (to.x + currentShape.minDx < 0 || to.x + currentShape.maxDx >= columns ||
        !checkCanChangeFuncThree(currentShape.cells, to))
        return false;
    current.anchor = to;
    // The new column may have another landing row. The frame counter is left alone, so sliding a
    // resting piece does not renew its lock delay as a turn does.
    landing = getShadowPostion();
    return true;
}

// Looks for the nearest sideways shift that makes the turned shape fit, and returns it signed, or
// 0 for none. An upright bar at column 9 aims for column 8 and needs four columns, so the search
// to the left returns -2 and the bar covers columns 6 to 9, if they are free.
int FallingBlocks::rotationShift(const Shape& next, Cell target, int direction) const {
    for (int i = 1; i <= columns; ++i) {
        const Cell probe{target.x + direction * i, target.y};
        // The anchor itself must travel through free cells on the board, so a kick cannot jump
        // over a filled cell in its row. A target above the top or below the floor gets no kick at
        // all.
        if (!isOnBoard(probe) || at(probe).filled)
            return 0;
        if (checkCanChangeFuncThree(next.cells, probe))
            return direction * i;
    }
    return 0;
}

bool FallingBlocks::rotate() {
    if (!takesMoves())
        return false;
    const Shape next = shapeOf(currentShape.next);
    // The move keeps the turn roughly centred. A flat bar's move goes two rows down, so in row 0
    // or 1 the target is below the floor and the turn is refused.
    const Cell target = current.anchor + currentShape.move;
    int kick = 0;
    if (!checkCanChangeFuncThree(next.cells, target)) {
        // Left is tried before right, so a piece that could go either way is kicked to the left.
        kick = rotationShift(next, target, -1);
        if (kick == 0)
            kick = rotationShift(next, target, 1);
        if (kick == 0)
            return false;
    }
    // A shape that turns into itself skips the placing but still reaches the counter reset below,
    // so turning a resting square also renews its delay.
    if (currentShape.next != current.type) {
        if (target.y < rowCount) {
            place(currentShape.next, {target.x + kick, target.y});
        } else {
            // Turned above the top: it stays in its column in the top row, where it must fit.
            const Cell top{current.anchor.x, rowCount - 1};
            if (!checkCanChangeFuncThree(next.cells, top))
                return false;
            place(currentShape.next, top);
        }
    }
    // Runs after place, so it judges rest by the new anchor and landing row. In mid-air the
    // counter goes on, and turning does not slow the fall.
    if (current.anchor.y == 0 || current.anchor.y == landing)
        frameCounter = 0;
    return true;
}

bool FallingBlocks::drop() {
    if (!takesMoves())
        return false;
    // Nothing is locked here. With the anchor on the landing row and the counter past lockFrames,
    // the next step goes straight to the lock or the loss.
    current.anchor.y = landing;
    frameCounter = dropCounter;
    return true;
}

// Keeps one entry per column, raised as higher cells turn up: type 4 gives {0, 1}, {1, 2} and {2,
// 1}.
std::vector<Cell> FallingBlocks::getMonsterParticlePosition() const {
    std::vector<Cell> tops;
    for (const Cell cell : currentShape.cells) {
        const auto same = std::ranges::find(tops, cell.x, &Cell::x);
        if (same == tops.end())
            tops.push_back({cell.x, cell.y + 1});
        else
            same->y = std::max(same->y, cell.y + 1);
    }
    return tops;
}

bool FallingBlocks::endsGame() const {
    // Any cell above the top loses: on 20 rows an upright bar, three rows above its anchor at its
    // highest, may land on row 16 but not on row 17.
    if (landing + currentShape.maxDy >= rowCount)
        return true;
    // Only a piece one row high gets past the first test with its anchor in the top row. It loses
    // if the bottom cell of any of its columns is filled.
    if (landing != rowCount - 1)
        return false;
    return std::ranges::any_of(currentShape.cells, [&](Cell offset) {
        return offset.y == 0 && at({current.anchor.x + offset.x, 0}).filled;
    });
}

FallingBlocks::Frame FallingBlocks::step(bool softDrop) {
    Frame frame;
    // Returning an empty frame holds the game still while rows leave. It is removeNextRow, called
    // until it returns false, that sets the state back to none.
    if (current.state == PieceState::locked || current.state == PieceState::hidden)
        return frame;
    if (current.state == PieceState::falling) {
        const int threshold = softDrop ? softDropThreshold : fallThreshold;
        if (current.anchor.y != 0 && current.anchor.y != landing) {
            // The counter runs from 0 up to the threshold and the frame after that moves the
            // piece, so threshold 40 gives one row every 41 frames, and a soft drop one every 4.
            if (frameCounter >= threshold) {
                frameCounter = 0;
                --current.anchor.y;
                frame.fell = true;
            } else {
                ++frameCounter;
            }
            return frame;
        }
        if (frameCounter < lockFrames) {
            ++frameCounter;
            return frame;
        }
        frameCounter = 0;
        // Tested before the lock, so the piece that loses is never written into the board and
        // clearTopRows can let the game go on.
        if (endsGame()) {
            current.state = PieceState::hidden;
            frame.lossDue = true;
            return frame;
        }
        lock();
        frame.locked = true;
        frame.fullRows = toRemove;
        // With no full rows, lock leaves the state at none and the next piece starts in this same
        // frame. Otherwise the caller first has to clear the rows.
        if (current.state != PieceState::none)
            return frame;
    }
    startNextPiece();
    frame.newPiece = true;
    return frame;
}

void FallingBlocks::lock() {
    std::vector<int> pieceRows;
    for (const Cell offset : currentShape.cells) {
        const Cell cell = current.anchor + offset;
        fill(cell, currentShape.color);
        // Each row is noted once; otherwise a flat bar would list its full row four times and
        // removeNextRow would take four rows out.
        if (isOnBoard(cell) && std::ranges::find(pieceRows, cell.y) == pieceRows.end())
            pieceRows.push_back(cell.y);
    }
    for (const int row : pieceRows)
        if (std::ranges::all_of(squares, [&](const auto& column) { return column[row].filled; }))
            toRemove.push_back(row);
    // A lock without full rows scores at once, and getScoreByVec gives 1 point for it.
    if (toRemove.empty()) {
        rushScore(getScoreByVec());
        current.state = PieceState::none;
        return;
    }
    // Ascending order is needed twice: getScoreByVec compares neighbours to find adjacent rows,
    // and removeNextRow takes the lowest first. The heights stay as they were until removeNextRow
    // shifts the columns.
    std::ranges::sort(toRemove);
    // Emptied at once; the rows above come down after the pause.
    for (const int row : toRemove)
        for (auto& column : squares)
            column[row] = {};
    scorePending = true;
    current.state = PieceState::locked;
}

void FallingBlocks::startNextPiece() {
    const int type = queue[0];
    std::shift_left(queue.begin(), queue.end(), 1);
    queue.back() = drawType();
    // Offsets run from -2 to 3, so start columns 3 to 5 keep every shape within columns 1 to 8.
    place(type, {randomInt(firstStartColumn, lastStartColumn), rowCount - 1});
}

// Full rows

int FallingBlocks::scoreRemoval() {
    // The flag is cleared as it is read, so a second call pays nothing. Call this before
    // removeNextRow, since the points depend on the complete list of rows.
    if (!std::exchange(scorePending, false))
        return 0;
    const int before = score;
    rushScore(getScoreByVec());
    return score - before;
}

bool FallingBlocks::removeNextRow() {
    // The call that finds no rows is the one that releases the piece. A caller that stops after
    // the last row has gone leaves step idle.
    if (toRemove.empty()) {
        if (current.state == PieceState::locked || current.state == PieceState::hidden)
            current = {};
        scorePending = true;
        return false;
    }
    const int row = toRemove.front();
    for (int x = 0; x < columns; ++x) {
        auto& column = squares[x];
        // A column that ends at or below the row has nothing to bring down.
        if (heights[x] <= row)
            continue;
        for (int y = row; y < heights[x]; ++y)
            column[y] = y + 1 < rowCount ? column[y + 1] : Square{};
        updateHeight(x);
    }
    toRemove.erase(toRemove.begin());
    // The board above has come down by one, so the waiting rows have too: 2, 3, 5 becomes 2, 4 and
    // then 3.
    for (int& later : toRemove)
        --later;
    return true;
}

void FallingBlocks::updateHeight(int column) {
    // Loops because the cell below the old top may be empty as well. Holes further down do not
    // count.
    while (heights[column] > 0 && !squares[column][heights[column] - 1].filled)
        --heights[column];
}

void FallingBlocks::clearTopRows() {
    for (int row = rowCount - forgivenRows; row < rowCount; ++row)
        toRemove.push_back(row);
    // Without this, scoreRemoval would pay for the four rows and lower the goal. The final
    // removeNextRow sets the flag again for the next lock.
    scorePending = false;
    current.state = PieceState::hidden;
}

void FallingBlocks::finishRemoval() {
    if (!isRemoving())
        return;
    // Scores first, because the loop below empties the list that the points are worked out from.
    scoreRemoval();
    while (removeNextRow()) {
    }
}

// Points, goal and level

int FallingBlocks::getScoreByVec() {
    const LevelData data = getLevelData(level);
    fallThreshold = data.threshold;
    const auto& rows = toRemove;
    const auto adjacent = [&](std::size_t i) { return rows[i + 1] == rows[i] + 1; };
    int base = 0;
    int goalChange = 0;
    switch (rows.size()) {
    case 1:
        base = 40, goalChange = 1;
        break;
    case 2:
        // Adjacent rows earn more than split ones: rows 4 and 5 have base 100 and take 3 off the
        // goal, rows 4 and 6 have base 80 and take 2.
        base = adjacent(0) ? 100 : 80, goalChange = adjacent(0) ? 3 : 2;
        break;
    case 3:
        if (adjacent(0) && adjacent(1))
            base = 400, goalChange = 5;
        else if (adjacent(0) || adjacent(1))
            base = 140, goalChange = 4;
        break;
    case 4:
        base = 1000, goalChange = 8;
        break;
    default:
        break;
    }
    // Stops at 0, so rows beyond the goal do not count towards the next level.
    goal = std::max(goal - goalChange, 0);
    // Refilling the goal keeps it from reaching 0, so rushScore never tries to go past the top
    // level.
    if (isTopLevel())
        goal = topLevelGoal;
    if (base == 0)
        return 1;
    // The base times the level's factor, plus 1, cut to a whole number: one row at level 1 gives
    // 40 * 1.1 + 1 = 45, four rows give 1101.
    return static_cast<int>(std::fmaf(data.factor, static_cast<float>(base), 1.0f));
}

void FallingBlocks::rushScore(int points) {
    if (points == 0) {
        score = 0;
        level = 1;
        goal = startGoal;
    } else {
        score += points;
    }
    // Meeting the goal at level 1 leads to level 2, with goal 10 and threshold 36.
    if (goal == 0) {
        ++level;
        const LevelData data = getLevelData(level);
        goal = data.goal;
        fallThreshold = data.threshold;
    }
    if (level >= topLevel) {
        level = topLevel;
        goal = topLevelGoal;
    }
}

// The queue

void FallingBlocks::fillQueue(std::array<int, queueLength> types, bool squareFirst) {
    // Overrides whatever the caller gave for the first slot, even a -1.
    if (squareFirst)
        types[0] = 1;
    for (int slot = 0; slot < queueLength; ++slot)
        queue[slot] = types[slot] == -1 ? drawType() : types[slot];
}

// The kept game

std::string FallingBlocks::cellKey(Cell cell) {
    // Column first, then row: column 3, row 12 gives "3piece12", and the callers add the field's
    // name.
    return fmt::format("{}piece{}", cell.x, cell.y);
}

std::string FallingBlocks::slotKey(int slot) {
    return fmt::format("Mode88_Position_{}", slot);
}

// The list of waiting rows is not stored, so a save made in the middle of a removal loses it;
// finishRemoval settles the rows beforehand.
void FallingBlocks::saveAllData(Settings& store) const {
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rowCount; ++y) {
            const Square& square = squares[x][y];
            store.setBool(cellKey({x, y}) + "mode88_Isfull", square.filled);
            store.setString(cellKey({x, y}) + "mode88_Color", square.filled ? colourText(square.color) : noColour);
        }
    store.setInt(scoreKey, score);
    store.setInt(goalKey, goal);
    store.setInt(levelKey, level);
}

void FallingBlocks::saveDownLayerData(Settings& store) const {
    for (int slot = 0; slot < queueLength; ++slot) {
        store.setInt(slotKey(slot) + "mode88_MonsterType", queue[slot]);
        store.setBool(slotKey(slot) + "mode88_MonsterExist", true);
        // Restoring does not read the stored colours of the queue and the piece; shapeOf supplies
        // them from the type.
        store.setString(slotKey(slot) + "mode88_MonsterColor", colourText(shapeOf(queue[slot]).color));
    }
    // A piece that has locked, or none, is kept as none, so that the next visit starts a piece from the queue.
    store.setBool(pieceExistsKey, takesMoves());
    if (current.state == PieceState::none)
        return;
    store.setInt(pieceTypeKey, current.type);
    store.setString(pieceColourKey, colourText(currentShape.color));
    store.setString(pieceAnchorKey, fmt::format("{}|{}", current.anchor.x, current.anchor.y));
}

// Writes starting values over the kept ones. With the exist flags false, restore draws a new queue
// and places no piece, so the anchor written here is not read.
void FallingBlocks::forget(Settings& store) const {
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rowCount; ++y) {
            store.setBool(cellKey({x, y}) + "mode88_Isfull", false);
            store.setString(cellKey({x, y}) + "mode88_Color", noColour);
        }
    store.setInt(scoreKey, 0);
    store.setInt(goalKey, startGoal);
    store.setInt(levelKey, 1);
    for (int slot = 0; slot < queueLength; ++slot) {
        store.setInt(slotKey(slot) + "mode88_MonsterType", -1);
        store.setBool(slotKey(slot) + "mode88_MonsterExist", false);
        store.setString(slotKey(slot) + "mode88_MonsterColor", noColour);
    }
    store.setInt(pieceTypeKey, -1);
    store.setBool(pieceExistsKey, false);
    store.setString(pieceColourKey, noColour);
    store.setString(pieceAnchorKey, fmt::format("{}|{}", current.anchor.x, current.anchor.y));
}

void FallingBlocks::restore(const Settings& store) {
    // Comes before the goal and level are read, because clearing resets both.
    clearBoard();
    // A damaged store's level or goal is read as the nearest that the game can show and count down.
    goal = store.getIntWithin(goalKey, 0, topLevelGoal, startGoal);
    level = store.getIntWithin(levelKey, 1, topLevel, 1);
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rowCount; ++y)
            if (store.getBool(cellKey({x, y}) + "mode88_Isfull"))
                fill({x, y}, colourOf(store.getString(cellKey({x, y}) + "mode88_Color", noColour)));
    std::array<int, queueLength> types{};
    for (int slot = 0; slot < queueLength; ++slot)
        types[slot] = store.getBool(slotKey(slot) + "mode88_MonsterExist")
                          ? store.getInt(slotKey(slot) + "mode88_MonsterType", -1)
                          : -1;
    fillQueue(types);
    if (store.getBool(pieceExistsKey)) {
        const int type = store.getInt(pieceTypeKey, -1);
        const std::vector<int> stored = numbers(store.getString(pieceAnchorKey, storedAnchor));
        Cell anchor{nth(stored, 0), nth(stored, 1)};
        const Shape shape = shapeOf(type);
        // A damaged anchor, or one saved on a taller board, starts the piece again as a new one.
        if (!isOnBoard(anchor) || anchor.x + shape.minDx < 0 || anchor.x + shape.maxDx >= columns)
            anchor = {randomInt(firstStartColumn, lastStartColumn), rowCount - 1};
        // Needs the board filled first, since the landing row depends on it.
        place(type, anchor);
    }
    const int storedScore = keptScore(store, scoreKey);
    score = 0;
    // Adds to a score of 0, with two side effects: a stored score of 0 resets goal and level, and
    // any other score with a stored goal of 0 moves on to the next level.
    rushScore(storedScore);
    // Set last, because rushScore may have changed the level and sets the threshold only when the
    // level rises.
    fallThreshold = getLevelData(level).threshold;
}

} // namespace nivaro
