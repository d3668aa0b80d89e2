/*
 * Runs the rules of a block puzzle on hexagon cells numbered 0 to 60, following neighbour links to
 * lay shapes and find full lines. `judgmentCanPutDown` or `cellsAt` gives the cells a tray shape
 * would take, and `place` fills them, has `judgmentEliminate` clear and score, and refills the
 * tray. `judgmentOutcome` then tells whether play can go on. Directions 0 to 5 run clockwise, so d
 * and d + 3 are opposites; the shape walks, the line table and the markers all rely on that
 * numbering.
 */
#include "game/modes/action/puzzle/HexBlockPuzzle.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/data/KeptScore.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace nivaro {
namespace {

constexpr int rowCount = 9;
constexpr std::array<int, rowCount> rowLengths{5, 6, 7, 8, 9, 8, 7, 6, 5};
constexpr int middleRow = rowCount / 2;
/// Units between neighbours in a row, and between rows.
constexpr float pitchX = 61;
constexpr float pitchY = 53;

/// The row of a cell and its place across the board in half steps, counting from the widest row's left end.
struct Place {
    int row;
    int halfSteps;
};

// Each row away from the middle starts one half step further in. Cell 0 is in row 0, four rows
// off, so it lies at half step 4; cell 30 is the fifth of row 4 and lies at 8.
Place placeOf(int cell) {
    int row = 0;
    for (; cell >= rowLengths[row]; ++row)
        cell -= rowLengths[row];
    return {row, 2 * cell + std::abs(row - middleRow)};
}

// The inverse of `placeOf`, with -1 for a place off the board. An odd distance from the row's left
// end falls between two cells. Row 1, half step 5 is 2 from that row's start at 3, so it is the
// second cell there, 6.
int cellAt(Place place) {
    if (place.row < 0 || place.row >= rowCount)
        return -1;
    const int fromLeft = place.halfSteps - std::abs(place.row - middleRow);
    if (fromLeft < 0 || fromLeft % 2 != 0 || fromLeft / 2 >= rowLengths[place.row])
        return -1;
    int cell = fromLeft / 2;
    for (int row = 0; row < place.row; ++row)
        cell += rowLengths[row];
    return cell;
}

/// Rows and half steps of each direction.
constexpr std::array<Place, 6> steps{{{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}}};

// A straight run across the board: the edge cell it starts from, its length in cells and the
// direction to follow. The table uses directions 0 to 2, nine lines each, so every cell lies on
// one line per axis.
struct Line {
    int start;
    int count;
    int direction;
};

constexpr std::array<Line, 27> lines{{
    {0, 5, 0}, {5, 6, 0}, {11, 7, 0}, {18, 8, 0}, {26, 9, 0}, {35, 8, 0}, {43, 7, 0}, {50, 6, 0}, {56, 5, 0},
    {0, 9, 1}, {1, 8, 1}, {2, 7, 1},  {3, 6, 1},  {4, 5, 1},  {5, 8, 1},  {11, 7, 1}, {18, 6, 1}, {26, 5, 1},
    {0, 5, 2}, {1, 6, 2}, {2, 7, 2},  {3, 8, 2},  {4, 9, 2},  {10, 8, 2}, {17, 7, 2}, {25, 6, 2}, {34, 5, 2},
}};

// Its empty `offsets` are how the other methods recognise a kind that does not exist.
const HexShape noShape{{220, 240}, {}, {}};

// Kind k is entry k - 1, so the order is part of the saved format. A walk has one step fewer than
// there are cells, which leaves the single cell's walk empty.
const std::array<HexShape, HexBlockPuzzle::kindCount> shapes{{
    {{220, 240}, {{14.78, -53.78}, {45.49, -0.82}, {14.68, 53.01}, {-46.47, 53.01}}, {5, 4, 3}},
    {{220, 240}, {{-46.47, -52.88}, {14.83, -52.88}, {45.90, 0.11}, {15.45, 53.08}}, {0, 5, 4}},
    {{220, 240}, {{-61.09, 26.64}, {-30.87, -26.35}, {30.43, -26.35}, {61.50, 26.64}}, {1, 0, 5}},
    {{220, 240}, {{-15.04, 53.53}, {-45.41, -0.30}, {-15.09, -53.26}, {46.20, -53.26}}, {2, 1, 0}},
    {{220, 240}, {{-15.82, -53.71}, {-46.01, -0.74}, {-15.62, 53.09}, {45.52, 53.09}}, {4, 5, 0}},
    {{220, 240}, {{-60.64, -26.60}, {-30.25, 27.23}, {30.90, 27.23}, {61.70, -26.60}}, {5, 0, 1}},
    {{240, 240}, {{-30.91, 26.81}, {-61.29, -27.02}, {-0.13, -27.02}, {61.04, -27.02}}, {2, 0, 0}},
    {{240, 240}, {{-30.24, -26.61}, {-61.02, 27.22}, {0.12, 27.22}, {61.27, 27.22}}, {4, 0, 0}},
    {{240, 240}, {{-61.16, -27.02}, {0.01, -27.02}, {61.17, -27.02}, {30.35, 26.81}}, {0, 0, 4}},
    {{240, 240}, {{-60.97, 26.93}, {0.18, 26.93}, {61.32, 26.93}, {30.99, -26.90}}, {0, 0, 2}},
    {{220, 240}, {{45.35, -53.64}, {15.03, -0.67}, {-46.13, -0.67}, {-15.75, 53.15}}, {4, 3, 5}},
    {{220, 240}, {{30.63, -53.78}, {0.19, -0.82}, {-30.61, 53.01}, {30.53, 53.01}}, {4, 4, 0}},
    {{220, 240}, {{-30.34, -52.96}, {30.96, -52.96}, {0.51, 0.00}, {-30.29, 53.84}}, {0, 4, 4}},
    {{220, 240}, {{-45.87, 52.93}, {-15.09, -0.90}, {46.08, -0.90}, {15.23, -53.87}}, {1, 1, 5}},
    {{220, 240}, {{-30.26, 53.51}, {30.88, 53.51}, {0.52, -0.32}, {-30.46, -53.29}}, {0, 2, 2}},
    {{220, 240}, {{-45.82, -53.59}, {-14.97, -0.62}, {15.37, 53.21}, {46.19, -0.62}}, {5, 5, 1}},
    {{220, 240}, {{45.96, 52.59}, {15.62, -0.94}, {-15.23, -53.91}, {-45.55, -0.94}}, {2, 2, 4}},
    {{220, 240}, {{30.85, 53.65}, {0.50, -0.18}, {-30.35, -53.15}, {30.95, -53.15}}, {2, 2, 0}},
    {{220, 240}, {{-45.95, -27.57}, {15.21, -27.57}, {-15.60, 26.27}, {45.54, 26.27}}, {0, 4, 0}},
    {{220, 240}, {{-45.41, 26.46}, {15.73, 26.46}, {-14.63, -27.37}, {46.53, -27.37}}, {0, 2, 0}},
    {{220, 240}, {{0.00, 52.33}, {-30.36, -1.49}, {30.80, -1.49}, {0.00, -54.46}}, {2, 1, 5}},
    {{300, 260}, {{-91.67, 1.60}, {-30.37, 1.60}, {30.93, 1.60}, {92.23, 1.60}}, {0, 0, 0}},
    {{260, 300}, {{-46.44, -79.98}, {-15.36, -26.99}, {15.75, 25.98}, {46.14, 79.81}}, {5, 5, 5}},
    {{260, 300}, {{46.05, -79.62}, {15.82, -26.63}, {-14.50, 26.34}, {-45.27, 80.17}}, {4, 4, 4}},
    {{220, 240}, {{0.00, 0.00}}, {}},
}};

// Must stay above the two keys built from it, because these strings are initialised in the order
// they are written.
const std::string keyPrefix = "Mode111Blocks_";
const std::string recordKey = keyPrefix + "Record";
const std::string scoreKey = keyPrefix + "Score";

std::string key(const char* name, int index) {
    return keyPrefix + name + std::to_string(index);
}

} // namespace

const std::array<Color, HexBlockPuzzle::colorCount + 1> HexBlockPuzzle::colors{{
    {80, 78, 79},
    {255, 159, 102},
    {255, 108, 163},
    {254, 213, 116},
    {180, 228, 81},
    {115, 131, 250},
    {115, 131, 0},
    {115, 0, 250},
    {0, 131, 250},
    {115, 231, 150},
    {215, 31, 50},
}};

const HexShape& HexBlockPuzzle::shape(int kind) {
    return kind >= 1 && kind <= kindCount ? shapes[kind - 1] : noShape;
}

HexBoard HexBlockPuzzle::regularBoard() {
    HexBoard grid;
    for (int cell = 0; cell < cellCount; ++cell) {
        const Place place = placeOf(cell);
        // Half step 8 of row 4 is the origin. Cell 0, at half step 4 of row 0, gets x = (4 - 8) *
        // 61 / 2 = -122 and y = 4 * 53 = 212, so y grows upward while row numbers grow downward.
        grid.centres[cell] = {(place.halfSteps - 2 * middleRow) * pitchX / 2, (middleRow - place.row) * pitchY};
        for (int direction = 0; direction < 6; ++direction)
            grid.neighbours[cell][direction] =
                cellAt({place.row + steps[direction].row, place.halfSteps + steps[direction].halfSteps});
    }
    return grid;
}

const HexBoard& HexBlockPuzzle::board() {
    static const HexBoard fallback = regularBoard();
    const std::optional<HexBoard>& fromData = HexBoard::fromData();
    return fromData ? *fromData : fallback;
}

// `cell` must be a valid id, since nothing checks it here; loops stop on -1 before asking again.
int HexBlockPuzzle::neighbour(int cell, int direction) {
    return board().neighbours[cell][direction];
}

// Subtracting the centre cell lets a data file place its origin anywhere.
Vec2 HexBlockPuzzle::cellCentre(int cell) {
    return board().centres[cell] - board().centres[HexBoard::centreCell];
}

// `colors` limits the colour alone; the kind comes from the whole table.
HexBlockPuzzle::TrayShape HexBlockPuzzle::drawShape(int colors) {
    const int color = randomInt(1, colors);
    return {randomInt(1, kindCount), color};
}

HexBlockPuzzle::HexBlockPuzzle() {
    for (int slot = 0; slot < traySize; ++slot)
        tray_.push_back(drawShape(colorCount));
}

// Each step starts from the cell reached last, not from the anchor. The anchor itself is not
// tested, so callers check first that it is free. A successful walk holds at least the anchor,
// which is why an empty result can stand for failure.
std::vector<int> HexBlockPuzzle::walkFrom(int anchor, const HexShape& shape) const {
    std::vector<int> cells{anchor};
    for (int direction : shape.walk) {
        const int next = neighbour(cells.back(), direction);
        if (next < 0 || occupied[next])
            return {};
        cells.push_back(next);
    }
    return cells;
}

bool HexBlockPuzzle::fitsAt(int anchor, const HexShape& shape) const {
    return !occupied[anchor] && !walkFrom(anchor, shape).empty();
}

std::vector<int> HexBlockPuzzle::judgmentCanPutDown(int slot, Vec2 firstCell) const {
    const HexShape& held = shape(tray_[slot].kind);
    if (held.offsets.empty())
        return {};
    // The first free cell within reach decides, even if the shape then fails to fit from it. On
    // the regular grid centres are about 61 apart, more than twice the reach, so no second cell
    // could qualify.
    for (int cell = 0; cell < cellCount; ++cell)
        if (!occupied[cell] && cellCentre(cell).distanceTo(firstCell) <= dropReach)
            return walkFrom(cell, held);
    return {};
}

// The cells must be filled before `judgmentEliminate` runs, because it finds full lines from
// `occupied`. Erasing the slot shifts later shapes down: after slot 0 is played, the old slots 1
// and 2 become 0 and 1, and the new shape takes 2.
HexBlockPuzzle::Placement HexBlockPuzzle::place(int slot, const std::vector<int>& cells) {
    const TrayShape placed = tray_[slot];
    for (int cell : cells) {
        occupied[cell] = true;
        colorIndex[cell] = placed.color;
    }
    Placement placement = judgmentEliminate(cells);
    tray_.erase(tray_.begin() + slot);
    tray_.push_back(drawShape(refillColors));
    return placement;
}

int HexBlockPuzzle::pointsFor(const std::vector<int>& cells) const {
    // Works on a copy because `judgmentEliminate` frees cells and adds to the score. Colours are
    // left out, as they do not affect points.
    HexBlockPuzzle trial = *this;
    for (int cell : cells)
        trial.occupied[cell] = true;
    return trial.judgmentEliminate(cells).points;
}

std::vector<int> HexBlockPuzzle::cellsAt(int slot, int anchor) const {
    const HexShape& held = shape(tray_[slot].kind);
    return held.offsets.empty() || occupied[anchor] ? std::vector<int>{} : walkFrom(anchor, held);
}

// The cells are collected first and marked only once the run is known to have no gap, so a line
// that is not full leaves no markers. `direction` must be 0 to 2 for the opposite, 3 higher, to
// stay within a cell's six markers.
void HexBlockPuzzle::loopCell(int start, int count, int direction, std::vector<bool>& markers) const {
    std::vector<int> line;
    for (int cell = start; static_cast<int>(line.size()) < count && cell >= 0; cell = neighbour(cell, direction)) {
        if (!occupied[cell])
            return;
        line.push_back(cell);
    }
    for (int cell : line) {
        markers[cell * 6 + direction] = true;
        markers[cell * 6 + direction + 3] = true;
    }
}

HexBlockPuzzle::Placement HexBlockPuzzle::judgmentEliminate(const std::vector<int>& placed) {
    // A cell's marker for a direction says that it lies on a full line running that way.
    std::vector<bool> markers(cellCount * 6);
    // All lines are marked before any cell is freed. Otherwise clearing one line would open a gap
    // in another that crosses it, and the second would no longer count as full.
    for (const Line& line : lines)
        loopCell(line.start, line.count, line.direction, markers);

    Placement placement;
    std::vector<bool> isCleared(cellCount);
    // A cell on several full lines scores once and keeps the delay it was given first.
    const auto clear = [&](int cell, float delay) {
        occupied[cell] = false;
        if (isCleared[cell])
            return;
        isCleared[cell] = true;
        placement.cleared.push_back({cell, delay});
        ++placement.points;
    };
    // A wave runs both ways from each placed cell along its full lines. Laying four cells on 0 to
    // 3 to complete the row 0 to 4 clears cell 0 at once and cells 1 to 4 after 0.04 to 0.16
    // seconds, for 4 + 5 = 9 points. Cells 1 to 3 then find themselves cleared, but would still
    // start waves along their other full lines.
    for (int p : placed) {
        ++placement.points;
        for (int axis = 0; axis < 3; ++axis) {
            if (!markers[p * 6 + axis])
                continue;
            clear(p, 0);
            for (int direction : {axis, axis + 3}) {
                int k = 1;
                // `k` counts every step, including those over cells already cleared, so a delay
                // matches the distance from the placed cell.
                for (int cell = neighbour(p, direction); cell >= 0; cell = neighbour(cell, direction), ++k)
                    if (markers[cell * 6 + direction] && !isCleared[cell])
                        clear(cell, k * waveStep);
            }
        }
    }
    score_ += placement.points;
    return placement;
}

// True means that the game can go on. It tries each tray shape from every anchor and stops at the
// first fit.
bool HexBlockPuzzle::judgmentOutcome() const {
    for (const TrayShape& held : tray_) {
        const HexShape& form = shape(held.kind);
        if (form.offsets.empty())
            continue;
        for (int anchor = 0; anchor < cellCount; ++anchor)
            if (fitsAt(anchor, form))
                return true;
    }
    return false;
}

void HexBlockPuzzle::resurrection() {
    tray_.clear();
    for (int slot = 0; slot < traySize; ++slot) {
        TrayShape next = drawShape(colorCount);
        // The single cell fits on any free cell, so the new tray has a move unless the board is
        // full. Its drawn colour is kept.
        if (slot == 0)
            next.kind = singleCellKind;
        tray_.push_back(next);
    }
}

int HexBlockPuzzle::diamonds() const {
    // The cast drops the fraction: 9 points give 2.7, so 2 diamonds. The cap is reached at 1000
    // points.
    return std::min(static_cast<int>(diamondsPerPoint * static_cast<float>(score_)), diamondCap);
}

void HexBlockPuzzle::save(Settings& settings) const {
    settings.setBool(recordKey, true);
    for (int cell = 0; cell < cellCount; ++cell) {
        settings.setInt(key("Block_", cell), occupied[cell] ? 1 : 0);
        settings.setInt(key("BlockColor_", cell), colorIndex[cell]);
    }
    for (int slot = 0; slot < traySize; ++slot) {
        settings.setInt(key("ShapeColor_", slot), tray_[slot].color);
        settings.setInt(key("Shape_", slot), tray_[slot].kind);
    }
    settings.setInt(scoreKey, score_);
}

// The block and tray keys keep their old values; with the record flag off, `restore` returns
// before reading them.
void HexBlockPuzzle::clearSaved(Settings& settings) {
    settings.setBool(recordKey, false);
    settings.setInt(scoreKey, 0);
}

HexBlockPuzzle HexBlockPuzzle::restore(const Settings& settings) {
    // Made first so that there is a playable game to return whenever the stored one is missing or
    // refused.
    HexBlockPuzzle fresh;
    if (!settings.getBool(recordKey))
        return fresh;
    HexBlockPuzzle kept = fresh;
    // A score above the limit is lowered to it, while a negative one passes through `min` and is
    // refused by the next line.
    kept.score_ = std::min(settings.getInt(scoreKey), highestKeptScore);
    bool isSound = kept.score_ >= 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int block = settings.getInt(key("Block_", cell));
        const int color = settings.getInt(key("BlockColor_", cell));
        // One bad value rejects the whole game rather than a single cell. A free cell's stored
        // colour is neither checked nor taken over, as cleared cells are saved with the colour
        // they last had.
        isSound = isSound && block >= 0 && block <= 1 && (block == 0 || (color >= 1 && color <= colorCount));
        if (block == 1) {
            kept.occupied[cell] = true;
            kept.colorIndex[cell] = color;
        }
    }
    for (int slot = 0; slot < traySize; ++slot) {
        const TrayShape held{settings.getInt(key("Shape_", slot)), settings.getInt(key("ShapeColor_", slot))};
        // The colour may be any of the ten, not just the refill colours, because opening and
        // revived trays draw from all of them.
        isSound = isSound && held.kind >= 1 && held.kind <= kindCount && held.color >= 1 && held.color <= colorCount;
        kept.tray_[slot] = held;
    }
    return isSound ? kept : fresh;
}

} // namespace nivaro
