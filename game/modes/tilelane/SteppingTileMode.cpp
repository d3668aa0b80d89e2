#include "game/modes/tilelane/SteppingTileMode.h"

namespace nivaro {
namespace {

/// The finish band is made this many hits before the end, when its place comes up to the top of the window.
constexpr int hitsInSightOfFinish = 2;

} // namespace

void SteppingTileMode::Wbody() {
    if (step.buildsWholeTrack)
        board.firstRows = step.target;
    board.stripsTapped = true;
    TileMode::Wbody();
}

void SteppingTileMode::addLines() {
    field.addLaneLines(board.linesZ);
    field.addFixedRowLines(board.linesZ);
}

void SteppingTileMode::CreateTiles() {
    tileCount = 0;
    TileMode::CreateTiles();
    if (step.buildsWholeTrack)
        addFinishBand(field.grid.rowDistance(step.target + 1));
}

Tile& SteppingTileMode::addStartBand() {
    return field.addStartBand(0, board.startBandColor, tiles::band, board.startBandZ);
}

void SteppingTileMode::judgeTouch(Vec2 point) {
    const StepTouch touch = judgeStep(field, point, step);
    if (touch.isWrong)
        wrongTap(point);
    else if (touch.tile && touch.tile->role() == TileRole::target)
        hit(*touch.tile, touch.aimedAt);
    else if (touch.tile)
        onGuardTapped(*touch.tile);
}

void SteppingTileMode::Moved() {
    ++tileCount;
    TileMode::Moved();
    if (!step.buildsWholeTrack)
        renewRows();
    field.glide(field.grid.rowLength(), step.moveTime);
    if (hasEnd() && tileCount == step.target)
        Win();
}

void SteppingTileMode::renewRows() {
    // Earlier steps may still be under way, so a new piece goes where its row would be had they ended.
    const auto distanceOfRow = [this](int row) { return field.grid.rowDistance(row - tileCount + 1); };
    const int hitsLeft = step.target - tileCount;
    if (hasEnd() && hitsLeft == hitsInSightOfFinish)
        addFinishBand(distanceOfRow(step.target + 1));
    if (hasEnd() && hitsLeft <= hitsInSightOfFinish)
        return;
    for (Tile* piece : field.pieces())
        if (piece->is(tiles::tapped) && field.distanceOf(*piece) <= -field.grid.rowLength()) {
            field.remove(*piece);
            addRow(distanceOfRow(rowsMade + 1));
        }
}

} // namespace nivaro
