/*
 * Lets a due tile be played only when it is the lowest, and gives pulsing ones an escape.
 * onTileMade starts the pulse, the first tap stops it and sends the tile across, and the next tap
 * plays it. The running pulse is itself the mark of a tile that will still dodge.
 */
#include "game/modes/tilelane/Mode44.h"

#include "engine/action/Actions.h"
#include "game/audio/MusicManager.h"

namespace nivaro {
namespace {

constexpr TileState ghost{100, TileRole::spent};
constexpr int pulseTag = 101;
constexpr int firstPulsingRow = 9;
constexpr int rowsPerPulse = 7;

/// Whether it was pulsing.
bool stopPulsing(Tile& tile) {
    if (!tile.hasAction(pulseTag))
        return false;
    tile.stopAction(pulseTag);
    // The pulse may be stopped partway, at any size from 0.85 up.
    tile.setScale(1);
    return true;
}

} // namespace

void Mode44::initBaseModeStruct() {
    const int lanes = modeID == 2 ? 6 : modeID > 10 ? 10 : 4;
    scoreBoardId = modeID == 1 ? "com.quillmere.NV4_extrude_2" : "com.quillmere.NV4_extrude_3";
    olderBestKey = numbered("bestNumMode44_", modeID == 1 ? 4 : 6);
    board = {.lanes = lanes, .startHint = StartHint::fingerOverBoard};
    scroll = ScrollRules::forLanes(lanes, static_cast<float>(22 - 2 * lanes), 0.0015f);
    scroll.forgiveBelow = modeID == 2 ? 10 : 0;
}

void Mode44::onTileMade(Tile& tile) {
    // Rows 9, 16, 23 and so on, as far as they lie past the first board.
    if (!isOfFirstBoard(tile) && tile.row >= firstPulsingRow && (tile.row - firstPulsingRow) % rowsPerPulse == 0)
        tile.run(act::forever(act::thereAndBack(act::scaleBy(0.15f, 0.85f))), pulseTag);
}

Tap Mode44::onPieceTouched(Tile& piece, Vec2) {
    if (!piece.isDue())
        return Tap::passesOn;
    // A due tile out of turn swallows the touch without being played.
    if (&piece != field.lowestDue())
        return Tap::taken;
    if (stopPulsing(piece))
        dodge(piece);
    else
        hit(piece);
    return Tap::taken;
}

void Mode44::dodge(Tile& tile) {
    const Grid& grid = field.grid;
    // A spent copy stays behind, while the tile itself keeps its state and so is still due.
    field.addTile(grid.laneAt(tile.centre()), tile.y(), tile.color().withAlpha(board.tappedOpacity), ghost, 0);
    const int farLane = tile.x() < winSize.width / 2 - scroll.touchMargin ? grid.lanes - 1 : 0;
    tile.run(act::sineOut(act::moveBy(0.2f, grid.corner(farLane, tile.y()) - tile.position())));
    Moved();
    musicManager->extrudeSound();
    markNewBestOn(tile);
}

void Mode44::forgive(Tile& tile) {
    // A tile still pulsing had two taps to come.
    addScore(stopPulsing(tile) ? 2 : 1);
    markTapped(tile);
}

} // namespace nivaro
