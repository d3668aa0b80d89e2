/*
 * Plays a grid of creatures and ghosts as plain data: a dragged chain is resolved into cleared
 * cells, the gaps are refilled, and settling decides whether play goes on, the round changes or
 * the game ends. The phase guards the order, since a chain starts only when idle, grows only while
 * dragging, and the board reopens once the move is settled. Two fields carry facts from the
 * touch-up to later steps: whether new ghosts are due, and which kind earns a line cell. The steps
 * report the cells they changed in order, so a caller can replay them.
 */
#include "game/modes/action/puzzle/ConnectBoard.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nivaro {
namespace {

/// From this round on the table follows its second rule.
constexpr int firstHardRound = 7;
/// The most ghosts a round places.
constexpr int mostGhosts = 25;
/// The fewest moves a round grants.
constexpr int fewestMoves = 13;

bool holds(const std::vector<ConnectBoard::Cell>& cells, ConnectBoard::Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

/// Every cell, column by column from the left, each from the bottom: the order of the board's scans.
template <class Visit>
void eachCell(Visit visit) {
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y)
            visit(ConnectBoard::Cell{x, y});
}

} // namespace

// Level 1 gives 10 and level 6 gives 20; the second rule starts again at 20 for level 7 and
// reaches its cap of 25 at level 12.
int ConnectBoard::getGhostByLevel(int level) {
    return level < firstHardRound ? 2 * (level + 4) : std::min(level + 13, mostGhosts);
}

// Falls from 26 at level 1 to 16 at level 6, goes up to 18 at level 7, then drops by one a level
// to 13 from level 12 on.
int ConnectBoard::getStepByLevel(int level) {
    return level < firstHardRound ? 2 * (14 - level) : std::max(25 - level, fewestMoves);
}

int ConnectBoard::getShowGhostByLevel(int level) {
    return level < firstHardRound ? 1 : 2;
}

int ConnectBoard::pointsPerMoveLeft(int level) {
    return level < firstHardRound ? 5 : 10;
}

// Half the span between the outer centres is taken off: 5 * 81 / 2 = 202.5 across, so a window 640
// wide puts the first column at 117.5.
Vec2 ConnectBoard::originIn(Vec2 windowSize) {
    return {windowSize.x / 2 - (columns - 1) * cellSize.x / 2, windowSize.y / 2 - 20 - (rows - 1) * cellSize.y / 2};
}

Vec2 ConnectBoard::centreOf(Cell cell, Vec2 origin) {
    return {origin.x + cellSize.x * static_cast<float>(cell.x), origin.y + cellSize.y * static_cast<float>(cell.y)};
}

std::optional<ConnectBoard::Cell> ConnectBoard::cellAt(Vec2 point, Vec2 origin) {
    const Vec2 corner = origin - cellSize * 0.5f;
    const float across = (point.x - corner.x) / cellSize.x;
    const float up = (point.y - corner.y) / cellSize.y;
    // Negative values must be refused before the cast, which cuts toward zero and would turn -0.5
    // into column 0.
    if (across < 0 || up < 0 || across >= columns || up >= rows)
        return std::nullopt;
    return Cell{static_cast<int>(across), static_cast<int>(up)};
}

bool ConnectBoard::contains(Cell cell) {
    return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows;
}

void ConnectBoard::set(Cell cell, int kind, Line line) {
    square(cell).kind = kind;
    square(cell).line = kind == ghost ? plain : line;
}

bool ConnectBoard::hasGhostInDeck() const {
    bool found = false;
    eachCell([&](Cell cell) { found = found || at(cell).kind == ghost; });
    return found;
}

std::vector<ConnectBoard::Cell> ConnectBoard::resetAllCell() {
    // Assigning a whole square also resets its line and its changed mark. The level is read here,
    // not reset.
    eachCell([&](Cell cell) { square(cell) = {.kind = randomInt(1, kinds)}; });
    step = getStepByLevel(level);
    phase = Phase::idle;
    return placeGhosts(getGhostByLevel(level));
}

std::vector<ConnectBoard::Cell> ConnectBoard::placeGhosts(int count) {
    std::vector<Cell> placed;
    // A single scan, so fewer than `count` may be placed when the chance fails often. At 81 in
    // 100, ten ghosts take about twelve cells, roughly the two lowest rows.
    for (int y = 0; y < rows && count > 0; ++y)
        for (int x = 0; x < columns && count > 0; ++x)
            if (rand31() % 100 < ghostChance) {
                set({x, y}, ghost);
                placed.push_back({x, y});
                --count;
            }
    return placed;
}

std::vector<ConnectBoard::Cell> ConnectBoard::addGhosts(int count) {
    std::vector<Cell> added;
    for (int y = 0; y < rows && static_cast<int>(added.size()) < count; ++y)
        for (int x = 0; x < columns; ++x)
            if (at({x, y}).kind != ghost && at({x, y}).line == plain) {
                set({x, y}, ghost);
                added.push_back({x, y});
                // Leaves the inner loop only, so two ghosts land in two different rows; a row
                // without a fitting cell adds none.
                break;
            }
    return added;
}

bool ConnectBoard::canTouch() const {
    return phase == Phase::idle && (step > 0 || !hasGhostInDeck());
}

bool ConnectBoard::beginChain(Cell cell) {
    if (!canTouch())
        return false;
    // Both resets happen even if the cell is then refused; the phase stays idle in that case.
    chain_.clear();
    needNewGhost = true;
    if (!contains(cell) || at(cell).kind == empty || at(cell).kind == ghost)
        return false;
    chain_.push_back(cell);
    phase = Phase::dragging;
    return true;
}

ConnectBoard::Step ConnectBoard::cellTouched(Cell cell) {
    if (!isDragging() || !contains(cell))
        return Step::refused;
    const Cell last = chain_.back();
    if (cell == last)
        return Step::stayed;
    const bool isNeighbour = std::abs(cell.x - last.x) <= 1 && std::abs(cell.y - last.y) <= 1;
    // Diagonal cells count as neighbours. Comparing with the first cell is enough, because every
    // cell in the chain has already passed this test.
    if (!isNeighbour || at(cell).kind != at(chain_.front()).kind)
        return Step::refused;
    if (holds(chain_, cell)) {
        // With a chain A, B, C, entering B takes C out, while entering A is refused.
        if (chain_.size() < 2 || cell != chain_[chain_.size() - 2])
            return Step::refused;
        chain_.pop_back();
        return Step::backedUp;
    }
    chain_.push_back(cell);
    return Step::added;
}

ConnectBoard::Lines ConnectBoard::linesFiredBy(const std::vector<Cell>& fired) const {
    Lines lines;
    // A work list instead of recursion. A row cell at (2, 3) fires row 3 and queues its six cells;
    // if (4, 3) is a column cell, column 4 fires as well.
    std::vector<Cell> waiting = fired;
    while (!waiting.empty()) {
        const Cell cell = waiting.back();
        waiting.pop_back();
        const Line line = at(cell).line;
        auto& found = line == rowLine ? lines.rows : lines.columns;
        const int index = line == rowLine ? cell.y : cell.x;
        // Plain cells must drop out here, because the choices above treat them as column cells.
        // Skipping lines already found ends the loop even when lines cross each other: at most 8
        // rows and 6 columns are expanded.
        if (line == plain || std::find(found.begin(), found.end(), index) != found.end())
            continue;
        found.push_back(index);
        // A line cell on a fired line fires its own line too.
        if (line == rowLine)
            for (int x = 0; x < columns; ++x)
                waiting.push_back({x, cell.y});
        else
            for (int y = 0; y < rows; ++y)
                waiting.push_back({cell.x, y});
    }
    return lines;
}

ConnectBoard::Move ConnectBoard::endChain(std::optional<Cell> under) {
    if (!isDragging())
        return {};
    // The release counts as one last entry, which may add a cell or take one out, so the chain is
    // copied only afterwards. It still holds at least one cell, since backing up needs two.
    if (under)
        cellTouched(*under);
    Move move;
    move.chain = chain_;
    const int chainKind = at(chain_.front()).kind;
    chain_.clear();
    phase = Phase::resolving;
    if (!move.spent()) {
        // A short chain adds no ghosts as a penalty. The phase is already resolving, so `settle`
        // is still needed before the next touch.
        needNewGhost = false;
        return move;
    }

    // Marks merge overlaps: a ghost beside two chain cells, or a cell where two fired lines cross,
    // is cleared and counted once.
    std::array<std::array<bool, rows>, columns> marked{};
    for (const Cell cell : move.chain) {
        marked[cell.x][cell.y] = true;
        for (int side = 0; side < sideNeighbours; ++side) {
            const Cell next = cell + neighbours[side];
            if (contains(next) && at(next).kind == ghost)
                marked[next.x][next.y] = true;
        }
        if (at(cell).line != plain)
            move.lineCells.push_back(cell);
    }
    // Lines are worked out while the squares still hold their line values; the clearing below
    // wipes them.
    move.lines = linesFiredBy(move.lineCells);
    for (const int y : move.lines.rows)
        for (int x = 0; x < columns; ++x)
            marked[x][y] = true;
    for (const int x : move.lines.columns)
        for (int y = 0; y < rows; ++y)
            marked[x][y] = true;
    --step;

    // The creatures clear from the top right corner, and then the ghosts in the same order.
    for (const bool ghosts : {false, true})
        for (int x = columns - 1; x >= 0; --x)
            for (int y = rows - 1; y >= 0; --y)
                if (marked[x][y] && (at({x, y}).kind == ghost) == ghosts) {
                    move.cleared.push_back({x, y});
                    // Adds 0 in the creatures' pass and 1 for each cell in the ghosts' pass.
                    move.ghostsKilled += ghosts;
                }
    // Emptying waits until the list is complete, because both passes above read the kinds. The
    // line falls back to plain, but the changed mark is kept.
    for (const Cell cell : move.cleared)
        square(cell) = {.kind = empty, .isChanged = at(cell).isChanged};
    if (move.ghostsKilled > 0)
        needNewGhost = false;
    // Remembered for the refill, which has no access to the chain any more.
    if (static_cast<int>(move.chain.size()) >= lineMakingMove)
        lineKind = chainKind;
    return move;
}

ConnectBoard::Refill ConnectBoard::checkCreateNewCells() {
    Refill refill;
    std::array<int, columns> gaps{};
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            if (at({x, y}).kind == empty) {
                ++gaps[x];
            } else if (gaps[x] > 0) {
                // Scanning upward means the target is already empty or vacated. With gaps at
                // heights 1 and 2, the cell at 3 falls to 3 - 2 = 1.
                const Cell to{x, y - gaps[x]};
                square(to).kind = at({x, y}).kind;
                square(to).line = at({x, y}).line;
                square({x, y}).kind = empty;
                square({x, y}).line = plain;
                refill.falls.push_back({{x, y}, to});
            }
        }
    for (int x = 0; x < columns; ++x)
        for (int above = 1; above <= gaps[x]; ++above) {
            // With two gaps the new cells land at 8 - 1 - 2 + 1 = 6 and then 7. Their lines are
            // already plain from the clear or the fall.
            const Cell cell{x, rows - 1 - gaps[x] + above};
            square(cell).kind = randomInt(1, kinds);
            refill.drops.push_back({cell, above});
            if (lineKind && at(cell).kind == *lineKind && !refill.lineCell) {
                makeLineCell(cell);
                refill.lineCell = cell;
            }
        }
    // Without a new cell of the kind, the first one in scan order is taken, even if it already has
    // a line. If the board has none, no line cell is made.
    if (lineKind && !refill.lineCell)
        eachCell([&](Cell cell) {
            if (!refill.lineCell && at(cell).kind == *lineKind) {
                makeLineCell(cell);
                refill.lineCell = cell;
            }
        });
    // Spent whether or not a cell was found, so one long chain affects one refill.
    lineKind.reset();
    return refill;
}

void ConnectBoard::makeLineCell(Cell cell) {
    // The two line values are neighbours, 1 and 2, so a number drawn between them converts
    // directly to a line.
    square(cell).line = static_cast<Line>(randomInt(rowLine, columnLine));
}

ConnectBoard::Settle ConnectBoard::settle() {
    Settle settled;
    if (phase == Phase::over)
        return settled;
    phase = Phase::idle;
    if (hasGhostInDeck()) {
        // New ghosts go in before the chain search below, since a ghost may replace a creature
        // that the last possible chain needs.
        if (needNewGhost)
            settled.newGhosts = addGhosts(getShowGhostByLevel(level));
        if (step <= 0) {
            // No further move is taken while the game ends.
            phase = Phase::over;
            settled.outcome = Outcome::outOfMoves;
        } else if (!checkHasCanCrushCells()) {
            settled.outcome = Outcome::reshuffle;
        }
        return settled;
    }
    settled.outcome = Outcome::roundWon;
    // Must be taken before the level rises and the moves are dealt anew: four moves left give 20
    // points at level 6, but 40 at level 7.
    const int bonus = step * pointsPerMoveLeft(level);
    score += bonus;
    ++level;
    settled.round = levelEndChangeCellPos();
    // Set after the round change, whose assignment overwrites the whole struct.
    settled.round.bonus = bonus;
    settled.needsReshuffle = !checkHasCanCrushCells();
    return settled;
}

ConnectBoard::RoundChange ConnectBoard::levelEndChangeCellPos() {
    RoundChange change;
    step = getStepByLevel(level);
    // Ghosts are placed before the shuffle so that it can leave them where they are.
    change.ghosts = placeGhosts(getGhostByLevel(level));

    // The creatures change places first with last, second with second to last, and so on.
    const auto isFree = [&](Cell cell) { return at(cell).kind != ghost && !at(cell).isChanged; };
    eachCell([&](Cell cell) {
        if (!isFree(cell))
            return;
        for (int x = columns - 1; x >= 0; --x)
            for (int y = rows - 1; y >= 0; --y) {
                const Cell partner{x, y};
                if (partner != cell && isFree(partner)) {
                    // Marks both cells as changed, so neither is picked again: with every cell
                    // free, (0, 0) trades with (5, 7). A cell with no free partner stays put.
                    exchange(cell, partner);
                    change.swaps.push_back({cell, partner});
                    return;
                }
            }
    });
    eachCell([&](Cell cell) { square(cell).isChanged = false; });
    return change;
}

void ConnectBoard::exchange(Cell a, Cell b) {
    // Kind and line travel together, so a line cell stays one after the move.
    std::swap(square(a).kind, square(b).kind);
    std::swap(square(a).line, square(b).line);
    square(a).isChanged = true;
    square(b).isChanged = true;
}

bool ConnectBoard::checkHasCanCrushCells() {
    hintPath_.clear();
    eachCell([&](Cell start) {
        const int kind = at(start).kind;
        if (kind == ghost || kind == empty)
            return;
        auto path = checkAllDirCellsVal(start);
        // The scan goes on after a hit, so the path kept for the hint comes from the last start
        // that has one.
        if (static_cast<int>(path.size()) >= shortestMove)
            hintPath_ = std::move(path);
    });
    return !hintPath_.empty();
}

// The walk grows from its end only and can miss a chain. With three alike in a row, starting in
// the middle goes right and stops at two, while starting at the left finds all three; callers
// therefore try every start.
std::vector<ConnectBoard::Cell> ConnectBoard::checkAllDirCellsVal(Cell start) const {
    const int kind = at(start).kind;
    std::vector<Cell> path{start};
    for (bool grew = true; grew;) {
        grew = false;
        for (const Cell direction : neighbours) {
            const Cell next = path.back() + direction;
            if (contains(next) && at(next).kind == kind && !holds(path, next)) {
                path.push_back(next);
                grew = true;
                break;
            }
        }
    }
    return path;
}

std::vector<ConnectBoard::Cell> ConnectBoard::chainAgainstGhosts(bool most) const {
    std::vector<Cell> best;
    int bestKills = 0;
    eachCell([&](Cell start) {
        if (at(start).kind == ghost || at(start).kind == empty)
            return;
        auto path = checkAllDirCellsVal(start);
        if (static_cast<int>(path.size()) < shortestMove)
            return;
        std::vector<Cell> killed;
        for (const Cell cell : path)
            for (int side = 0; side < sideNeighbours; ++side) {
                // Counts ghosts touching the chain's sides, each once; those that a fired line
                // would clear are left out.
                const Cell next = cell + neighbours[side];
                if (contains(next) && at(next).kind == ghost && !holds(killed, next))
                    killed.push_back(next);
            }
        const int kills = static_cast<int>(killed.size());
        // The strict comparison keeps the earlier chain on a tie, and the empty test lets the
        // first one in whatever it kills.
        if (best.empty() || (most ? kills > bestKills : kills < bestKills)) {
            best = std::move(path);
            bestKills = kills;
        }
    });
    return best;
}

ConnectBoard::Reshuffle ConnectBoard::checkChangePosToGetThree() {
    Reshuffle reshuffle;
    std::array<std::vector<Cell>, kinds + 1> ofKind;
    eachCell([&](Cell cell) {
        const int kind = at(cell).kind;
        if (kind >= 1 && kind <= kinds)
            ofKind[kind].push_back(cell);
    });
    // Slot 0 stands for the empty kind and is passed over, so the offset found is the kind itself.
    const auto found = std::find_if(ofKind.begin() + 1, ofKind.end(),
                                    [](const auto& cells) { return static_cast<int>(cells.size()) >= shortestMove; });
    if (found == ofKind.end()) {
        phase = Phase::over;
        return reshuffle;
    }
    reshuffle.possible = true;
    const int kind = static_cast<int>(found - ofKind.begin());
    const Cell anchor = (*found)[0];
    for (const Cell moved : {(*found)[1], (*found)[2]})
        for (const Cell direction : neighbours) {
            const Cell next = anchor + direction;
            if (!contains(next) || at(next).kind == kind)
                continue;
            // The first neighbour of another kind receives the moved creature; further directions
            // trade whatever `moved` then holds. A cell can thus appear in several swaps, which
            // have to be replayed in order.
            exchange(next, moved);
            if (next != moved)
                reshuffle.swaps.push_back({moved, next});
        }
    // Called for its side effect: the hint path must match the board after the swaps.
    checkHasCanCrushCells();
    return reshuffle;
}

ConnectBoard::Result ConnectBoard::result() const {
    if (score <= 0)
        return {1, 0};
    // Whole division drops the rest: 120 points at 50 a diamond give 2.
    return {score, score / rules.pointsPerDiamond};
}

} // namespace nivaro
