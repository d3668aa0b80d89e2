/*
 * Makes some tiles slide sideways while the board scrolls. onTileMade picks them and raises the
 * speed, and Moving shifts them, with one signed speed for all of them that is reversed at the
 * edges.
 */
#include "game/modes/tilelane/Mode42.h"

namespace nivaro {
namespace {

constexpr TileState sliding{111, TileRole::target};
constexpr int slidingZ = 8;
/// What each new sliding tile adds to the speed of all.
constexpr float slideStep = 1;

} // namespace

void Mode42::initBaseModeStruct() {
    const int lanes = modeID == 2 ? 6 : modeID > 10 ? 10 : 4;
    scoreBoardId = "com.quillmere.NV4_moving_2";
    olderBestKey = numbered("bestNumMode42_", modeID == 1 ? 4 : 7);
    board = {.lanes = lanes, .startHint = StartHint::fingerOverBoard};
    scroll = ScrollRules::forLanes(lanes, static_cast<float>(27 - 2 * lanes));
    scroll.forgiveBelow = modeID == 2 ? 10 : 0;
    if (isChinese)
        setHelpTextSize(50, 32, 34);
}

void Mode42::Wbody() {
    ScrollingTileMode::Wbody();
    flashTile->setZ(slidingZ + 1);
    whileUnderWay(&Mode42::Moving);
}

void Mode42::onTileMade(Tile& tile) {
    // On 4 lanes a slider comes in row firstRows() and then every 5 rows.
    const int rowCount = tile.row - firstRows();
    if (rowCount < 0 || rowCount % (board.lanes + 1) != 0)
        return;
    tile.setState(sliding);
    tile.setZ(slidingZ);
    // Keeps the direction: -12 becomes -13, and 12 becomes 13.
    if (rowCount > 0)
        slideSpeed += std::copysign(slideStep, slideSpeed);
}

void Mode42::Moving() {
    const float lastX = winSize.width - field.grid.laneWidth();
    bool anyWaited = false;
    bool anyMoved = false;
    for (Tile* tile : field.pieces()) {
        if (!tile->is(sliding))
            continue;
        // Another tile may have turned this one round again while it was still beyond its edge.
        if (slideSpeed > 0 ? tile->x() > lastX : tile->x() < 0) {
            anyWaited = true;
            continue;
        }
        anyMoved = true;
        tile->shift({slideSpeed, 0});
        // A tile passes the edge by at most one step, and the speed never shrinks, so its first
        // step back brings it inside again.
        if (tile->x() > lastX || tile->x() < 0)
            slideSpeed = -slideSpeed;
    }
    // If the sliders are all waiting beyond an edge, no move can turn the speed, so it is turned
    // here or they would stay stuck.
    if (anyWaited && !anyMoved)
        slideSpeed = -slideSpeed;
}

} // namespace nivaro
