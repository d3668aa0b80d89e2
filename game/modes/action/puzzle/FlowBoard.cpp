/*
 * Keeps a square grid and one list of path cells per colour, and changes both as a finger drags. A
 * square has two claims: lineType may change during a drag, while fixedType holds what the last
 * settled drag left. chooseFunc starts or resumes the path of `dragged`, moveFunc lengthens or
 * shortens it, and updateState redraws the paths from those claims without cutting crossed lists,
 * so a crossed path can come back. endFunc settles the lists, clears `dragged` and tests for a
 * win. Apart from that, a depth-first solver works from the balls alone, and FlowLevels turns
 * levels into board ids.
 */
#include "game/modes/action/puzzle/FlowBoard.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace nivaro {
namespace {

using Cell = FlowBoard::Cell;

constexpr int batchSize = 6;
constexpr int levelsPerWindow = 6;
constexpr int windowSpan = 30;
constexpr int lastId = 199;
constexpr std::pair<int, int> lastWindow{160, 199};
constexpr int smallBoardsUpTo = 19;
constexpr std::pair<int, int> smallBoards{1, 20};
constexpr std::pair<int, int> largerBoards{1, 39};

/// The order in which a path's end looks for its partner: above, below, left, right.
constexpr std::array<Cell, 4> sides{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

Cell offset(Cell cell, Cell by) {
    return {cell.col + by.col, cell.row + by.row};
}

bool holds(const std::vector<Cell>& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

} // namespace

FlowBoard::FlowBoard(int side, const std::vector<Cell>& ballCells, const std::vector<int>& colours)
    : side_(std::clamp(side, 1, largestSide)), squares(static_cast<std::size_t>(side_ * side_)) {
    // The shorter list sets the number of balls; surplus entries of the longer one are ignored.
    for (std::size_t i = 0; i < ballCells.size() && i < colours.size(); ++i)
        balls[colours[i]].push_back(ballCells[i]);
    // `balls` is sorted by colour and the break ends the search at the first match, so a cell
    // named by two colours goes to the lower one.
    for (int col = 0; col < side_; ++col)
        for (int row = 0; row < side_; ++row)
            for (const auto& [colour, cells] : balls)
                if (holds(cells, {col, row})) {
                    Square& ball = square({col, row});
                    ball.isBall = true;
                    // A ball claims its own cell from the start, which lets extendTo recognise a
                    // partner ball by its lineType.
                    ball.ballType = ball.lineType = ball.fixedType = colour;
                    break;
                }
}

bool FlowBoard::CheckIsOut(Cell cell) const {
    return cell.col < 0 || cell.row < 0 || cell.col >= side_ || cell.row >= side_;
}

bool FlowBoard::isPointAround(Cell a, Cell b) {
    return (a.col == b.col && std::abs(a.row - b.row) == 1) || (a.row == b.row && std::abs(a.col - b.col) == 1);
}

int FlowBoard::getRotationByPoint(Cell a, Cell b) {
    // (2,3) to (2,4) gives 0. Two equal cells also end up here and give 1.
    if (a.col == b.col)
        return b.row > a.row ? 0 : 1;
    if (a.row != b.row)
        return 45;
    return b.col > a.col ? 3 : 2;
}

float FlowBoard::connectorDegrees(int code) {
    switch (code) {
    case 0:
        return 0;
    case 1:
        return 180;
    case 2:
        return -90;
    // Code 3 comes here, and so does the 45 of a diagonal step.
    default:
        return 90;
    }
}

std::optional<std::array<Cell, 2>> FlowBoard::ishypotenuse(Cell end, Cell cell) {
    if (std::abs(cell.col - end.col) != 1 || std::abs(cell.row - end.row) != 1)
        return std::nullopt;
    // With the end at (2,2) and the finger at (3,3) these are (3,2), then (2,3). Both touch the
    // end and the finger's cell, so a path through either one keeps to straight steps.
    return std::array<Cell, 2>{Cell{cell.col, end.row}, Cell{end.col, cell.row}};
}

const std::vector<Cell>* FlowBoard::path(int colour) const {
    const auto found = lines.find(colour);
    return found == lines.end() ? nullptr : &found->second;
}

// Drawing

void FlowBoard::setConnectState(Cell cell, bool show, int colour, int code) {
    Square& shown = square(cell);
    shown.connectorShown = show;
    // Hiding leaves the old colour and code in place, so they mean something only together with
    // connectorShown.
    if (show) {
        shown.connectorColour = colour;
        shown.connectorCode = code;
    }
}

void FlowBoard::setChooseLayerState(Cell cell, bool show, int colour) {
    Square& shown = square(cell);
    shown.tintShown = show;
    if (show)
        shown.tint = colour;
}

// Appends a cell and turns the former end's connector towards it. A cell taken from another colour
// also stays in that colour's list: updateState notices that its lineType no longer matches, and
// settle removes it.
void FlowBoard::addNodeToMap(int colour, Cell cell) {
    const auto found = lines.find(colour);
    if (found == lines.end()) {
        // The first cell gets no lineType here, because chooseFunc starts a path on a ball, whose
        // square carries the colour already.
        lines[colour] = {cell};
        return;
    }
    const Cell previous = found->second.back();
    found->second.push_back(cell);
    square(cell).lineType = colour;
    setConnectState(previous, true, colour, getRotationByPoint(previous, cell));
}

// Pops cells from the path's end until it reaches `cell`, and pops that one too if `inclusive`. A
// `cell` that is not on the path empties the whole path. Without `hard` the fixedType survives, so
// updateState can hand an uncovered cell back to the colour that held it; `hard` wipes tint and
// fixedType as well, for good.
void FlowBoard::deleteLineInMap(int colour, Cell cell, bool inclusive, bool hard) {
    const auto found = lines.find(colour);
    if (found == lines.end())
        return;
    std::vector<Cell>& cells = found->second;
    while (!cells.empty()) {
        const Cell last = cells.back();
        if (last == cell && !inclusive)
            break;
        cells.pop_back();
        Square& gone = square(last);
        // A ball's colour belongs to the board and not to the path, so it outlasts the path.
        if (!gone.isBall)
            gone.lineType = noColour;
        if (hard) {
            setChooseLayerState(last, false);
            gone.fixedType = noColour;
        }
        if (!cells.empty()) {
            // The new end's connector still points at the cell just removed.
            setConnectState(cells.back(), false);
            setChooseLayerState(cells.back(), false);
        }
        if (last == cell)
            break;
    }
    // No empty list may stay in `lines`, since front() and back() are taken from a stored path
    // without a check.
    if (cells.empty())
        lines.erase(found);
}

// A drag

void FlowBoard::chooseFunc(Cell cell) {
    // Balls are looked up before paths, so touching a ball at either end of a finished path
    // restarts from that ball instead of resuming the path.
    for (const auto& [colour, cells] : balls)
        if (holds(cells, cell)) {
            dragged = colour;
            if (const auto* old = path(colour))
                deleteLineInMap(colour, old->front(), true, true);
            addNodeToMap(colour, cell);
            updateState();
            return;
        }
    // The cell must lie on the board, as at() indexes without a check. A touch on a free cell
    // leaves `dragged` as it was.
    if (at(cell).lineType == noColour)
        return;
    dragged = at(cell).lineType;
    if (const auto* resumed = path(dragged))
        for (const Cell on : *resumed)
            setChooseLayerState(on, false);
    // The touched cell stays as the new end. The cells beyond it are wiped hard, or their
    // fixedType would still claim them for this colour.
    deleteLineInMap(dragged, cell, false, true);
    updateState();
}

void FlowBoard::extendTo(Cell cell) {
    const Square& next = at(cell);
    // A ball lets in only its own colour, so another pair's ball blocks the way. A plain cell is
    // taken even from another colour, but not once the dragged pair is joined.
    if (next.isBall ? next.lineType == dragged : !isFullConnect(dragged))
        addNodeToMap(dragged, cell);
}

// Tries a step back onto the path, then a straight neighbour, then a diagonal one; a cell further
// off is ignored. The step back must come first, because an earlier cell of the path can also be a
// neighbour of its end.
void FlowBoard::moveFunc(Cell cell) {
    const auto* cells = dragged == noColour ? nullptr : path(dragged);
    if (!cells || CheckIsOut(cell))
        return;
    const Cell end = cells->back();
    // Not hard, so that crossed cells which the retreat uncovers return to their colours at the
    // next updateState.
    if (cell != end && holds(*cells, cell))
        return deleteLineInMap(dragged, cell, false, false);
    if (isPointAround(end, cell))
        return extendTo(cell);
    const auto corners = ishypotenuse(end, cell);
    if (!corners || isFullConnect(dragged))
        return;
    // A diagonal step becomes two straight ones. From (2,2) to (3,3) the path gains (3,2) and
    // (3,3); if (3,2) is another colour's ball, (2,3) is tried instead.
    for (const Cell corner : *corners) {
        const Square& between = at(corner);
        if (!between.isBall) {
            if (between.lineType == dragged) {
                // The path already runs through this corner. It is cut back to just before it, so
                // that adding the corner again below does not list it twice.
                deleteLineInMap(dragged, corner, true, false);
                updateState();
            }
            addNodeToMap(dragged, corner);
            updateState();
            return extendTo(cell);
        }
        // Here the corner is the partner ball: the pair joins on it and the finger's own cell is
        // not entered. The starting ball is ruled out because it is on the path already.
        if (between.lineType == dragged && corner != path(dragged)->front())
            return addNodeToMap(dragged, corner);
    }
}

// Paths are tinted except the one being dragged, whose cells lose their tint. A cell that the last
// drag left to another colour is skipped, so it keeps that colour's tint while it is being
// crossed.
void FlowBoard::tintAlongPath(Cell cell, int colour, int shown) {
    if (dragged == noColour || dragged != colour)
        return setChooseLayerState(cell, true, shown);
    if (at(cell).fixedType == noColour || at(cell).fixedType == colour)
        setChooseLayerState(cell, false);
}

// Walks each path from its first cell and rebuilds claims, connectors and tints. Say a path has
// cells a0 to a4 and the dragged path takes a2: a1 loses its connector, and a3 and a4 become free.
// If the drag then retreats, a2 is unclaimed, and a2, a3 and a4 regain their lineType from
// fixedType. That works only because the list is not cut here.
void FlowBoard::updateState() {
    const std::vector<Cell>* draggedPath = dragged == noColour ? nullptr : path(dragged);
    for (auto& [colour, cells] : lines) {
        tintAlongPath(cells.front(), colour, colour);
        if (cells.size() == 1) {
            if (dragged == noColour)
                setConnectState(cells.front(), false);
            continue;
        }
        bool broken = false;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const Cell previous = cells[i - 1];
            Square& current = square(cells[i]);
            if (!broken) {
                if (current.lineType == colour || current.lineType == noColour) {
                    if (current.lineType == noColour)
                        current.lineType = current.fixedType;
                    setConnectState(previous, true, colour, getRotationByPoint(previous, cells[i]));
                } else {
                    setConnectState(previous, false);
                    broken = true;
                }
            } else {
                if (current.lineType != dragged)
                    current.lineType = noColour;
                // The dragged path may run over several cells of the broken one. A connector on
                // such a cell belongs to the dragged path and must stay, except at that path's
                // end, which has no next cell.
                const bool keeps = at(previous).lineType == dragged && draggedPath && holds(*draggedPath, previous) &&
                                   draggedPath->back() != previous;
                if (draggedPath && !keeps)
                    setConnectState(previous, false);
            }
            tintAlongPath(cells[i], colour, current.fixedType);
        }
    }
}

void FlowBoard::settle() {
    for (auto& [colour, cells] : lines)
        for (auto cell = cells.end(); cell != cells.begin();) {
            // Going backwards, erase() returns the place after the erased cell, so the next
            // decrement lands on the cell before it and none is skipped.
            --cell;
            Square& settled = square(*cell);
            if (settled.isBall) {
                // A partner ball behind a crossing lost its lineType in updateState. It leaves the
                // path but takes its own colour back.
                if (settled.lineType != settled.ballType) {
                    setChooseLayerState(*cell, false);
                    cell = cells.erase(cell);
                }
                settled.lineType = settled.fixedType = settled.ballType;
            } else if (settled.lineType == colour) {
                settled.fixedType = colour;
            } else {
                // Behind a crossing: free again, or the dragged path's now.
                if (settled.lineType == noColour) {
                    settled.fixedType = noColour;
                    setChooseLayerState(*cell, false);
                }
                cell = cells.erase(cell);
            }
        }
    // Emptied paths go only now, since erasing a map entry inside the loop would invalidate the
    // loop's iterator.
    std::erase_if(lines, [](const auto& path) { return path.second.empty(); });
}

FlowBoard::End FlowBoard::endFunc() {
    if (dragged == noColour)
        return {};
    // Must come before the win test: until then a crossed cell stands in two lists and would be
    // counted twice.
    settle();
    End end;
    if (isFullConnect(dragged))
        end.joined = true;
    else if (const auto* cells = path(dragged))
        for (const Cell side : sides) {
            const Cell next = offset(cells->back(), side);
            // front() is excluded because the starting ball has the same colour and is often
            // beside the end, as in a path of two cells. `joined` stays false for a join made
            // here.
            if (!CheckIsOut(next) && at(next).isBall && at(next).ballType == dragged && next != cells->front()) {
                addNodeToMap(dragged, next);
                break;
            }
        }
    // Cleared before updateState, so that the finished path is tinted like the others.
    dragged = noColour;
    updateState();
    end.won = checkIsWin();
    return end;
}

void FlowBoard::abandonDrag() {
    // Runs while `dragged` is still set, so the path keeps the look it had in the drag.
    updateState();
    dragged = noColour;
}

bool FlowBoard::isFullConnect(int colour) const {
    const auto* cells = path(colour);
    return cells && cells->size() >= 2 && at(cells->front()).isBall && at(cells->back()).isBall;
}

// Only cells are counted, 25 on a 5 by 5 board. Since a ball is entered only by its own colour's
// path, full cover also means that the pairs are joined.
bool FlowBoard::checkIsWin() const {
    std::size_t covered = 0;
    for (const auto& [colour, cells] : lines)
        covered += cells.size();
    return static_cast<int>(covered) == side_ * side_;
}

// The search for a solution

namespace {

/// Depth first, each pair growing from both of its balls until the two ends meet, always at the end with the fewest
/// ways on; it gives up on a board where a free cell can no longer be filled or a pair can no longer meet.
class Solver {
public:
    // Needs two balls for each colour, which FlowBoard::solve checks, and colours of 0 or more, as
    // -1 in `owner` marks a free cell.
    Solver(int side, const FlowBoard::Paths& balls, int budget) : side(side), owner(side * side, -1), budget(budget) {
        for (const auto& [colour, ends] : balls) {
            pairs.push_back({colour, {{{ends[0]}, {ends[1]}}}});
            owner[at(ends[0])] = owner[at(ends[1])] = colour;
        }
    }

    std::optional<FlowBoard::Paths> solve() {
        if (!search())
            return std::nullopt;
        FlowBoard::Paths solution;
        for (const Pair& pair : pairs) {
            std::vector<Cell>& path = solution[pair.colour] = pair.ends[0];
            // The second half grew from its own ball, so it is appended backwards: {a, b} and {d,
            // c} give a, b, c, d.
            path.insert(path.end(), pair.ends[1].rbegin(), pair.ends[1].rend());
        }
        return solution;
    }

private:
    struct Pair {
        int colour;
        /// Grown from the first ball and from the second.
        std::array<std::vector<Cell>, 2> ends;
        bool done = false;

        Cell head(int end) const { return ends[end].back(); }
    };

    int at(Cell cell) const { return cell.col * side + cell.row; }
    bool inside(Cell cell) const { return cell.col >= 0 && cell.row >= 0 && cell.col < side && cell.row < side; }
    int freeBeside(Cell cell) const {
        int free = 0;
        for (const Cell step : sides)
            if (const Cell next = offset(cell, step); inside(next) && owner[at(next)] < 0)
                ++free;
        return free;
    }

    /// The free cells beside one end, and the other end when it is beside it, which joins the pair.
    std::vector<Cell> movesOf(const Pair& pair, int end) const {
        std::vector<Cell> moves;
        for (const Cell step : sides) {
            const Cell next = offset(pair.head(end), step);
            if (inside(next) && (owner[at(next)] < 0 || next == pair.head(1 - end)))
                moves.push_back(next);
        }
        return moves;
    }

    // False proves that this position has no solution; true promises nothing. It runs after each
    // step so that search leaves dead branches early.
    bool stillPossible() const {
        // Every free cell needs two ways in and out, counting the ends of open pairs beside it.
        std::vector<int> endsBeside(owner.size(), 0);
        for (const Pair& pair : pairs)
            if (!pair.done)
                for (const int end : {0, 1})
                    for (const Cell step : sides)
                        if (const Cell next = offset(pair.head(end), step); inside(next))
                            ++endsBeside[at(next)];
        std::vector<int> region(owner.size(), -1);
        int regions = 0;
        for (int col = 0; col < side; ++col)
            for (int row = 0; row < side; ++row) {
                if (owner[at({col, row})] >= 0 || region[at({col, row})] >= 0)
                    continue;
                // Flood fill: every free cell reachable from this one gets the same region number.
                std::vector<Cell> stack{{col, row}};
                region[at({col, row})] = regions;
                while (!stack.empty()) {
                    const Cell cell = stack.back();
                    stack.pop_back();
                    for (const Cell step : sides)
                        if (const Cell next = offset(cell, step);
                            inside(next) && owner[at(next)] < 0 && region[at(next)] < 0) {
                            region[at(next)] = regions;
                            stack.push_back(next);
                        }
                    // One free neighbour and no open end beside the cell makes 1: a path could
                    // enter but not leave.
                    if (freeBeside(cell) + endsBeside[at(cell)] < 2)
                        return false;
                }
                ++regions;
            }
        // Each open pair must meet through one free region or side by side, and each region needs a pair through it.
        std::vector<bool> served(static_cast<std::size_t>(regions), false);
        const auto regionsBeside = [&](Cell cell) {
            std::vector<int> found;
            for (const Cell step : sides)
                if (const Cell next = offset(cell, step); inside(next) && owner[at(next)] < 0)
                    found.push_back(region[at(next)]);
            return found;
        };
        for (const Pair& pair : pairs) {
            if (pair.done)
                continue;
            const Cell a = pair.head(0);
            const Cell b = pair.head(1);
            // Neighbouring heads can join at once, yet the regions they share still count as
            // served, since the pair may take the long way round.
            bool meets = std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
            const std::vector<int> nearB = regionsBeside(b);
            for (const int shared : regionsBeside(a))
                if (std::ranges::find(nearB, shared) != nearB.end()) {
                    meets = true;
                    served[static_cast<std::size_t>(shared)] = true;
                }
            if (!meets)
                return false;
        }
        // A full board has no regions and passes. If free cells remain after the last pair has
        // joined, no pair serves them and this fails.
        return std::ranges::all_of(served, [](bool yes) { return yes; });
    }

    bool search() {
        // One budget serves the whole search, not each branch. Once it is spent the pending calls
        // fail too, so an empty result does not prove that the board has no solution.
        if (--budget < 0)
            return false;
        Pair* chosen = nullptr;
        int chosenEnd = 0;
        std::vector<Cell> chosenMoves;
        for (Pair& pair : pairs) {
            if (pair.done)
                continue;
            for (const int end : {0, 1}) {
                std::vector<Cell> moves = movesOf(pair, end);
                // Deeper steps only fill cells, so an end without a move now will never get one.
                if (moves.empty())
                    return false;
                // The fewest moves keep the branching small, and a single move is forced. On a tie
                // the end found first stays.
                if (!chosen || moves.size() < chosenMoves.size()) {
                    chosen = &pair;
                    chosenEnd = end;
                    chosenMoves = std::move(moves);
                }
            }
        }
        if (!chosen)
            return std::ranges::all_of(owner, [](int colour) { return colour >= 0; });
        // Into the tightest corner first: the other end, then the free cell with the fewest free cells beside it.
        const Cell other = chosen->head(1 - chosenEnd);
        std::ranges::stable_sort(chosenMoves, {}, [&](Cell cell) { return cell == other ? -1 : freeBeside(cell); });
        for (const Cell next : chosenMoves) {
            const bool joins = next == other;
            // A join adds no cell, because both heads are already owned.
            if (joins)
                chosen->done = true;
            else {
                chosen->ends[chosenEnd].push_back(next);
                owner[at(next)] = chosen->colour;
            }
            if (stillPossible() && search())
                return true;
            // Takes back exactly the step above, so the next try starts from the same position. On
            // success nothing is undone, as solve() reads the result from `pairs`.
            if (joins)
                chosen->done = false;
            else {
                owner[at(next)] = -1;
                chosen->ends[chosenEnd].pop_back();
            }
        }
        return false;
    }

    int side;
    std::vector<int> owner;
    std::vector<Pair> pairs;
    int budget;
};

} // namespace

std::optional<FlowBoard::Paths> FlowBoard::solve(int budget) const {
    // Only the balls count here; paths already drawn are ignored.
    for (const auto& [colour, ends] : balls)
        if (ends.size() != 2)
            return std::nullopt;
    return Solver(side_, balls, budget).solve();
}

// Which board comes next

std::pair<int, int> FlowLevels::window(int level) {
    const int block = level / levelsPerWindow;
    // Levels 0 to 5 give 1 to 29 and levels 6 to 11 give 31 to 59. From level 36 on, 30 * 7 = 210
    // exceeds 200, and the last window serves for all further levels.
    if (windowSpan * (block + 1) > lastId + 1)
        return lastWindow;
    return {windowSpan * block + 1, windowSpan * block + windowSpan - 1};
}

std::pair<int, int> FlowLevels::randomWindow(int score) {
    // A score of 19 still draws from 1 to 20; from 20 on the range is 1 to 39, which includes the
    // small boards.
    return score <= smallBoardsUpTo ? smallBoards : largerBoards;
}

std::vector<int> FlowLevels::drawBatch(int level) {
    const auto [first, last] = window(level);
    std::vector<int> left;
    for (int id = first; id <= last; ++id)
        left.push_back(id);
    std::vector<int> batch;
    // Drawn ids leave the pool, which prevents repeats. The smallest window has 29 ids, so the
    // batch fills up before the pool runs out.
    while (std::ssize(batch) < batchSize && !left.empty()) {
        const auto drawn = left.begin() + randomInt(0, static_cast<int>(left.size()) - 1);
        batch.push_back(*drawn);
        left.erase(drawn);
    }
    return batch;
}

} // namespace nivaro
