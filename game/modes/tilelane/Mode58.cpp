/*
 * Changes the number of lanes during a run. ChangeTileNum alters the grid from which new rows are
 * built, so rows already on the board keep their size. The first tile of a new size is marked and
 * queued, and when it has come down to the middle of the window, AutoMoved announces the size and
 * sets the matching speed.
 */
#include "game/modes/tilelane/Mode58.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <utility>

namespace nivaro {
namespace {

constexpr int minLaneCount = 2;
constexpr int maxLaneCount = 10;
constexpr int startBandTag = 3;
constexpr float thickLineHeight = 8;

struct Plan {
    Mode58::Change change;
    /// A random plan draws its own.
    int firstLanes;
    float changePeriod;
    const char* scoreBoard;
};

constexpr std::array<Plan, 4> plans{{
    {Mode58::Change::grow, 2, 4, "com.quillmere.NV4_survival_1"},
    {Mode58::Change::swing, 3, 3, "com.quillmere.NV4_survival_2"},
    {Mode58::Change::random, 0, 4, "com.quillmere.NV4_survival_3"},
    {Mode58::Change::none, 2, 4, "com.quillmere.NV4_survival_3"},
}};

float speedFor(int lanes) {
    // 19 on 2 lanes, down to 11 on 10.
    return static_cast<float>(21 - lanes);
}

int anyLaneCount() {
    return ModeBase::getRandomNumber(minLaneCount, maxLaneCount + 1);
}

int getCurrentTileNum(int lastLaneCount) {
    const int lanes = anyLaneCount();
    // Repeats the draw until the size really changes.
    return lanes != lastLaneCount ? lanes : getCurrentTileNum(lastLaneCount);
}

Action sizePop() {
    // Takes 1.2 seconds and ends tiny and invisible, so showSize has to set scale and opacity
    // anew.
    return act::sequence(act::scaleTo(0.15f, 0.8f), act::scaleTo(0.05f, 1.2f), act::scaleTo(0.05f, 0.9f),
                         act::scaleTo(0.05f, 1.05f), act::scaleTo(0.05f, 1), act::delay(0.6f), act::scaleTo(0.1f, 1.3f),
                         act::scaleTo(0.1f, 0.1f), act::fadeOut(0.05f));
}

} // namespace

// Building

void Mode58::initBaseModeStruct() {
    const Plan plan = forSubMode(plans);
    change = plan.change;
    const int lanes = change == Change::random ? anyLaneCount() : plan.firstLanes;
    scoreBoardId = plan.scoreBoard;
    olderBestKey = numbered("bestNumMode58_", modeID);
    board = {.lanes = lanes,
             .firstRows = maxLaneCount + 2,
             .startHint = StartHint::fingerOverBoard,
             .hintScale = hintScaleFor(lanes)};
    scroll = {.speed = speedFor(lanes), .speedStep = 0, .touchMargin = 70};
    thanks = {.key = numbered("isThanksMode58_", modeID), .praise = "great", .isBrief = true, .englishSize = 31};
    whileUnderWay(&Mode58::ChangeTileNum, plan.changePeriod);
}

void Mode58::Wbody() {
    CoinTileMode::Wbody();
    sizeLabel = &add<Label>({.at = winSize.at({0.5f, 0.8f}), .z = 20, .opacity = 0}, "0 x 0", fonts::bold, 75);
    sizeLabel->setTextColor(colors::red);
    sizeLabel->setOutline(colors::white, 2);
}

void Mode58::CreateTiles() {
    const Grid& grid = field.grid;
    // Rows start at 1, because the start band fills the place below them.
    showStartHint(addRow(grid.rowDistance(1)));
    for (int row = 2; row <= firstRows(); ++row)
        addRow(grid.rowDistance(row));
    auto& band =
        add<Tile>({.z = 1, .tag = startBandTag}, colors::startBand, Size{winSize.width, grid.rowLength()}, tiles::band);
    band.look = Tile::Look::startLine;
    startBand = &band;
    addLanePieces(*startBand, 1);
}

// Lane lines are placed relative to the tile. On 4 lanes they run from -2 to 3: a tile in the last
// lane needs -2 to 0, and one in the first needs 1 to 3.
void Mode58::onTileMade(Tile& tile) {
    // Enough of them to span the window from whichever lane the tile is in.
    addLanePieces(tile, 2 - field.grid.lanes);
    // Read and cleared in one go, so just the first tile after a change carries the mark.
    if (!std::exchange(sizeChangePending, false))
        return;
    Node& line = *tile.child(Tile::rowLineTag);
    line.setSize({line.width(), thickLineHeight});
    line.setOpacity(255);
    line.setZ(2);
    // Queued in building order, so the front is the row that reaches the middle first.
    sizeMarkers.push_back({&tile, field.grid.lanes});
}

void Mode58::addLanePieces(Node& row, int first) const {
    const Grid& grid = field.grid;
    for (int lane = first; lane < grid.lanes; ++lane)
        row.add<ColorLayer>({.at = grid.corner(lane, -ColorManage::lineWidth / 2.0f), .z = 1},
                            colors::black.withAlpha(ColorManage::lineAlpha),
                            Size{ColorManage::lineWidth, grid.rowLength()});
}

// The changes of size

void Mode58::onStart() {
    showSize(field.grid.lanes);
    // The first change comes at once, without waiting for the period given to whileUnderWay.
    ChangeTileNum();
}

void Mode58::ChangeTileNum() {
    const int lanes = nextLaneCount();
    // Or-ed in, so a change that no row has shown yet is not lost when the next call leaves the
    // size alone.
    sizeChangePending |= lanes != field.grid.lanes;
    field.grid.lanes = field.grid.rows = lanes;
}

int Mode58::nextLaneCount() {
    const int present = field.grid.lanes;
    int next = present;
    switch (change) {
    case Change::grow:
        next = std::min(present + 1, maxLaneCount);
        break;
    case Change::swing:
        next += laneStep;
        // Turns on reaching 2 or 10, so the next step leads back inside.
        if (next == minLaneCount || next == maxLaneCount)
            laneStep = -laneStep;
        break;
    case Change::random:
        next = getCurrentTileNum(present);
        break;
    case Change::none:
        break;
    }
    return next;
}

void Mode58::showSize(int lanes) {
    sizeLabel->stopAllActions();
    sizeLabel->setText(fmt::format("{0} x {0}", lanes));
    sizeLabel->setY(winSize.height - 200);
    sizeLabel->setScale(2);
    sizeLabel->setOpacity(255);
    sizeLabel->run(sizePop());
}

// Playing

void Mode58::AutoMoved() {
    CoinTileMode::AutoMoved();
    if (startBand->y() >= -startBand->height())
        startBand->shift({0, -scrollSpeed});
    else
        startBand->setVisible(false);

    if (sizeMarkers.empty() || sizeMarkers.front().firstRow->y() > winSize.height / 2)
        return;
    showSize(sizeMarkers.front().lanes);
    // The speed waits for the row to arrive, and does not follow the size being built above.
    scrollSpeed = speedFor(sizeMarkers.front().lanes);
    sizeMarkers.pop_front();
}

float Mode58::nextRowDistance(const Tile&) const {
    // Rows differ in height, so a new one is stacked on the top edge of the last piece. There must
    // already be a piece.
    return field.pieces().back()->boundingBox().top();
}

void Mode58::missTile(Tile& tile) {
    // That leaves it a little below the edge, so a continue lets the player off it.
    field.slideBack(tile.height());
    lose(tile, Loss::missedTile, loss.delayAfterMiss);
}

std::optional<Rect> Mode58::flashCellAt(Vec2 point) const {
    const Grid& grid = field.grid;
    // With no cell found at the point, this falls back to the bottom cell of its lane in the
    // present grid.
    return field.cellAt(point).value_or(Rect{grid.corner(grid.laneAt(point), 0), grid.cell()});
}

} // namespace nivaro
