/*
 * Moves the board one row for each hit. judgeStep sorts a touch, and judgeTouch passes it on as a
 * hit, a tap on a guard or a wrong tap, or drops it. Moved counts the hit, renews the rows and
 * starts the glide; tileCount ties the places of new rows to the hits so far.
 */
#include "game/modes/tilelane/SteppingTileMode.h"

namespace nivaro {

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
        renewRows(field, step, tileCount,
                  {.addRow = [this](float distance) { addRow(distance); },
                   .addFinishBand = [this](float distance) { addFinishBand(distance); }});
    // Comes after the renewal, which places new rows for the board as it stands before this step.
    field.glide(field.grid.rowLength(), step.moveTime);
    if (tileCount == step.target)
        Win();
}

} // namespace nivaro
