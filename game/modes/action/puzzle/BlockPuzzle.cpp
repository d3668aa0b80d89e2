/*
 * Runs the rules of a block puzzle: a piece is laid, the lines it completes are found and paid at
 * once, and their cells empty later as time is advanced. Until then these cells sit in a pending
 * list, still block other pieces and no longer count towards a new line. The question whether a
 * move is left therefore waits for that list to run empty. Board, score and tray can be written to
 * the settings and read back.
 */
#include "game/modes/action/puzzle/BlockPuzzle.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/data/KeptScore.h"

#include <algorithm>
#include <map>

namespace nivaro {

namespace blockRules {
// The score key makes saveBoard and restore keep the board as well as the tray; diamonds have no
// cap here.
const BlockRules mode86{
    .emptyColor = blockPieces::storedEmptyColor,
    .pairing = CrossPairing::everyRowWithTheOneColumn,
    .trayKeyPrefix = "Mode86_Position_",
    .savedScoreKey = "mode_86_cur_score",
};
// Without a saved score key only the tray outlives the game.
const BlockRules christmas{
    .emptyColor = colors::black,
    .pairing = CrossPairing::rowsWithColumnsInTurn,
    .trayKeyPrefix = "ChristmasMode2_Position_",
    .diamondCap = 300,
    // A draw from 0 to 99 of at most 30 leaves the cell plain.
    .plainCellsInHundred = 31,
    .decorationPictures = 5,
};
} // namespace blockRules

std::optional<int> BlockRules::drawDecoration() const {
    // With 31 plain cells in a hundred, draws 0 to 30 end here and 31 to 99 go on to pick a
    // picture.
    if (decorationPictures == 0 || rand31() % 100 < plainCellsInHundred)
        return {};
    return randomInt(0, decorationPictures - 1);
}

namespace {
/// Sweeps that end within this of now have ended.
constexpr float timeSlack = 1e-4f;
} // namespace

// Only a pointer to the rules is kept, so they must outlive the puzzle and its copies.
BlockPuzzle::BlockPuzzle(const BlockRules& rules, const BlockTray::Stored& stored)
    : rules_(&rules), board(rules.columns * rules.rows, BoardCell{false, rules.emptyColor}) {
    tray_.deal(stored);
}

bool BlockPuzzle::isOnBoard(Cell cell) const {
    return cell.x >= 0 && cell.x < rules_->columns && cell.y >= 0 && cell.y < rules_->rows;
}

Vec2 BlockPuzzle::cellCentre(Cell cell) {
    // Cell (3, 7) has its centre at (196, 420).
    return {(cell.x + 0.5f) * cellSize, (cell.y + 0.5f) * cellSize};
}

bool BlockPuzzle::isBeingSwept(Cell cell) const {
    return std::ranges::any_of(sweeping, [&](const PendingEmpty& pending) { return pending.cell == cell; });
}

// Walks until it leaves the board, so `from` must be the line's first cell for the whole line to
// be tested.
bool BlockPuzzle::isNewLine(Cell from, Cell step) const {
    for (Cell cell = from; isOnBoard(cell); cell = cell + step)
        if (!isFull(cell) || isBeingSwept(cell))
            return false;
    return true;
}

int BlockPuzzle::deletePieces(Cell cell) const {
    const bool row = isNewLine({0, cell.y}, {1, 0});
    const bool column = isNewLine({cell.x, 0}, {0, 1});
    return (row ? 1 : 0) + (column ? 2 : 0);
}

bool BlockPuzzle::checkCanGetScores(const std::vector<Cell>& cells) const {
    for (int x = 0; x < rules_->columns; ++x)
        for (int y = 0; y < rules_->rows; ++y)
            if (fitsAt({x, y}, cells, [&](Cell cell) { return isFree(cell); }))
                return true;
    return false;
}

std::optional<Cell> BlockPuzzle::dropAnchor(int slot, Vec2 firstCell) const {
    const TrayPiece& piece = tray_[slot];
    if (!piece.exists)
        return {};
    return landingCell(firstCell, dropReach, {rules_->columns, rules_->rows}, piece.cells, &BlockPuzzle::cellCentre,
                       [&](Cell cell) { return isFree(cell); });
}

int BlockPuzzle::lineBonus(int lines) {
    int power = 1;
    // Three lines multiply twice, to 25, and so pay 35 each.
    for (int i = 1; i < lines; ++i)
        power *= 5;
    return lines < 2 ? 10 : power + 10;
}

Placement BlockPuzzle::place(int slot, Cell anchor) {
    // A copy, since the cells are still read after the slot has been given up.
    const TrayPiece piece = tray_[slot];
    // All cells go down before any line is tested, as one line may need several of them.
    for (Cell offset : piece.cells)
        cellAt(anchor + offset) = {true, piece.color};
    tray_.take(slot);

    // Each completed line keeps the last cell of the piece that lies on it.
    std::map<int, Cell> rows;
    std::map<int, Cell> columns;
    // Only lines through the new cells can have become full. None is swept until all are found,
    // since a pending cell would stop a crossing line from counting.
    for (Cell offset : piece.cells) {
        const Cell cell = anchor + offset;
        const int full = deletePieces(cell);
        if (full & 1)
            rows[cell.y] = cell;
        if (full & 2)
            columns[cell.x] = cell;
    }

    Placement placement;
    placement.lineBonus = lineBonus(static_cast<int>(rows.size() + columns.size()));
    auto& sweeps = placement.sweeps;
    const bool crossesTheOneColumn =
        rules_->pairing == CrossPairing::everyRowWithTheOneColumn && columns.size() == 1 && !rows.empty();
    // Rows 2 and 5 with column 3 give crosses at (3, 2) and (3, 5), each paying twice: 4 times 35
    // is 140, where three single lines would pay 105.
    if (crossesTheOneColumn) {
        for (const auto& [y, cell] : rows)
            sweeps.push_back({{columns.begin()->first, y}, LineSweep::cross, 2});
    } else {
        auto row = rows.begin();
        auto column = columns.begin();
        // The maps are sorted by row and column number, which sets the pairs. Rows 2 and 5 with
        // column 3 give one cross at (3, 2), and row 5 is left for the loop below.
        if (rules_->pairing == CrossPairing::rowsWithColumnsInTurn)
            for (; row != rows.end() && column != columns.end(); ++row, ++column)
                sweeps.push_back({{column->first, row->first}, LineSweep::cross, 2});
        for (; row != rows.end(); ++row)
            sweeps.push_back({row->second, LineSweep::row, 1});
        for (; column != columns.end(); ++column)
            sweeps.push_back({column->second, LineSweep::column, 1});
    }

    // A piece of 5 cells that completes one row earns 5 + 10 = 15.
    placement.points = static_cast<int>(piece.cells.size());
    for (const LineSweep& line : sweeps) {
        sweep(line.from, line.mode);
        placement.points += line.bonuses * placement.lineBonus;
    }
    score_ += placement.points;
    if (tray_.isEmpty()) {
        tray_.deal();
        placement.dealtNewTray = true;
    }
    return placement;
}

void BlockPuzzle::sweep(Cell from, LineSweep::Mode mode) {
    if (mode != LineSweep::column)
        sweepLine(from, {1, 0});
    if (mode != LineSweep::row)
        sweepLine(from, {0, 1});
}

void BlockPuzzle::sweepLine(Cell from, Cell step) {
    // The longer side is enough steps to reach the far edge from any starting cell; steps past an
    // edge are skipped.
    const int length = std::max(rules_->columns, rules_->rows);
    for (int i = 0; i < length; ++i) {
        // The third cell out from the start empties after 3 * 0.04 + 0.15 = 0.27 seconds.
        const float seconds = i * sweepStep + shrinkTime;
        for (Cell cell :
             {Cell{from.x - i * step.x, from.y - i * step.y}, Cell{from.x + i * step.x, from.y + i * step.y}}) {
            if (!isOnBoard(cell))
                continue;
            // A cell on two lines empties once, at the first sweep's time: a later one must not take a block that
            // the player has laid there meanwhile.
            auto pending = std::ranges::find(sweeping, cell, &PendingEmpty::cell);
            if (pending == sweeping.end())
                sweeping.push_back({cell, seconds});
            else
                pending->seconds = std::min(pending->seconds, seconds);
            // At distance 0 both directions name the same cell.
            if (i == 0)
                break;
        }
    }
}

void BlockPuzzle::advance(float seconds) {
    std::erase_if(sweeping, [&](PendingEmpty& pending) {
        pending.seconds -= seconds;
        // Subtracting frame times may leave a tiny rest, which should not cost another frame.
        if (pending.seconds > timeSlack)
            return false;
        cellAt(pending.cell) = {false, rules_->emptyColor};
        return true;
    });
}

BlockPuzzle::MoveCheck BlockPuzzle::checkMoves() const {
    // Swept cells still count as full, so an answer now could report no moves just before room
    // appears.
    if (isSweeping())
        return MoveCheck::waitForSweep;
    for (int slot = 0; slot < BlockTray::slots; ++slot)
        if (tray_[slot].exists && checkCanGetScores(tray_[slot].cells))
            return MoveCheck::hasMove;
    return MoveCheck::noMoves;
}

int BlockPuzzle::takeContinue(int& coins) {
    // The first continue costs 1000, the second 2000, and the third and later ones 5000.
    const int due = continueCharges[std::min<std::size_t>(continuesUsed_, continueCharges.size() - 1)];
    // With 1500 coins and 2000 due, 1500 are taken. The inner max keeps the upper bound from
    // falling below 0 on a negative balance.
    const int charge = std::clamp(due, 0, std::max(coins, 0));
    coins -= charge;
    ++continuesUsed_;
    tray_.deal({}, true);
    return charge;
}

int BlockPuzzle::diamonds() const {
    const int tenth = static_cast<int>(static_cast<float>(score_) / 10);
    // A score of 4000 gives 400, or 300 under a cap of 300.
    return rules_->diamondCap ? std::min(tenth, *rules_->diamondCap) : tenth;
}

void BlockPuzzle::reset() {
    std::ranges::fill(board, BoardCell{false, rules_->emptyColor});
    // A sweep left over would later empty a block laid in the new game.
    sweeping.clear();
    score_ = 0;
    tray_.deal();
}

std::string BlockPuzzle::getPieceStrByPositionIndex(Cell cell) {
    return std::to_string(cell.x) + "piece" + std::to_string(cell.y);
}

void BlockPuzzle::saveBoard(Settings& settings) const {
    if (rules_->savedScoreKey.empty())
        return;
    for (int x = 0; x < rules_->columns; ++x)
        for (int y = 0; y < rules_->rows; ++y) {
            const std::string key = getPieceStrByPositionIndex({x, y});
            // Pending sweeps are not saved. A swept line written as full would come back and never
            // clear, since no piece could be laid on it to have it tested.
            const bool full = isFull({x, y}) && !isBeingSwept({x, y});
            settings.setBool(key + "_Isfull", full);
            settings.setString(key + "_Color",
                               blockPieces::colorText(full ? colorAt({x, y}) : blockPieces::storedEmptyColor));
        }
    settings.setInt(rules_->savedScoreKey, score_);
}

void BlockPuzzle::clearSaved(Settings& settings) const {
    // A fresh puzzle has an empty board and score 0, so saving it overwrites the old game; its
    // newly dealt tray is not written.
    BlockPuzzle(*rules_).saveBoard(settings);
    BlockTray::clear(settings, rules_->trayKeyPrefix);
}

BlockPuzzle BlockPuzzle::restore(const BlockRules& rules, const Settings& settings) {
    BlockPuzzle puzzle(rules, BlockTray::read(settings, rules.trayKeyPrefix));
    if (rules.savedScoreKey.empty())
        return puzzle;
    // Loading goes into a copy, so that damage found halfway leaves `puzzle` with its empty board
    // and the tray already read.
    BlockPuzzle kept = puzzle;
    // A score above the highest kept is cut down to it, while a negative one rejects the whole
    // board.
    kept.score_ = std::min(settings.getInt(rules.savedScoreKey), highestKeptScore);
    bool isSound = kept.score_ >= 0;
    for (int x = 0; x < rules.columns && isSound; ++x)
        for (int y = 0; y < rules.rows && isSound; ++y) {
            const std::string key = getPieceStrByPositionIndex({x, y});
            if (!settings.getBool(key + "_Isfull"))
                continue;
            const auto color = blockPieces::readColorText(
                settings.getString(key + "_Color", blockPieces::colorText(blockPieces::storedEmptyColor)));
            // One unreadable colour on a full cell ends both loops and drops the stored board and
            // score together.
            isSound = color.has_value();
            if (color)
                kept.cellAt({x, y}) = {true, *color};
        }
    return isSound ? kept : puzzle;
}

} // namespace nivaro
