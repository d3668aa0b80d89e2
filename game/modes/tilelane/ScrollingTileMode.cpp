/*
 * Scrolls the rows every frame and decides what a touch or a departure means. AutoMoved advances
 * the field, raises the speed, retires pieces that ask nothing more of the player, then reports
 * due tiles as missed. A touch goes through touchPieces to the pieces in reach until one ends the
 * search; if none counted, it is a wrong tap. scrollSpeed is the running speed, while scroll holds
 * the rules.
 */
#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {
namespace {

/// Rows gather rounding errors as they scroll, so one that belongs exactly on a line may lie a hair below it.
constexpr float roundingSlack = 0.5f;

} // namespace

// Four lanes give a top speed of 52 - 12 = 40 and a margin of 100 - 20 = 80; two lanes give 46 but
// no margin at all.
ScrollRules ScrollRules::forLanes(int lanes, float speed, float speedStep) {
    return {.speed = speed,
            .speedStep = speedStep,
            .maxSpeed = static_cast<float>(52 - 3 * lanes),
            .touchMargin = lanes == 2 ? 0 : static_cast<float>(100 - 5 * lanes)};
}

ScrollingTileMode::ScrollingTileMode() {
    // Before any step of the game's own, which then sees the rows where this frame shows them.
    whileUnderWay(&ScrollingTileMode::AutoMoved);
}

void ScrollingTileMode::Wbody() {
    scrollSpeed = scroll.speed;
    TileMode::Wbody();
}

Tile& ScrollingTileMode::addStartBand() {
    Tile& band = field.addStartBand(field.grid.rowDistance(board.startBandRow), board.startBandColor, tiles::tapped,
                                    board.startBandZ);
    band.leadsRow = true;
    return band;
}

void ScrollingTileMode::dress(Tile& tile) {
    if (tile.leadsRow)
        field.addRowLine(tile);
}

void ScrollingTileMode::judgeTouch(Vec2 point) {
    if (!touchPieces(point))
        wrongTap(point);
}

bool ScrollingTileMode::touchPieces(Vec2 point) {
    const Size margin{scroll.touchMargin, scroll.verticalMargin.value_or(scroll.touchMargin)};
    bool touched = false;
    for (Tile* piece : field.pieces()) {
        if (!piece->covers(point, margin))
            continue;
        const Tap result = onPieceTouched(*piece, point);
        // An `empty` piece ends the search but keeps what an earlier `passesOn` has earned, so the
        // touch is then still no wrong tap.
        if (result != Tap::passesOn)
            return touched || result == Tap::taken;
        touched = true;
    }
    return touched;
}

Tap ScrollingTileMode::onPieceTouched(Tile& piece, Vec2) {
    if (piece.role() == TileRole::target) {
        hit(piece);
        return Tap::taken;
    }
    if (piece.role() == TileRole::guarded)
        onGuardTapped(piece);
    return halted ? Tap::taken : Tap::passesOn;
}

void ScrollingTileMode::AutoMoved() {
    field.advance(scrollSpeed);
    speedUp();
    // New rows come first, so that they take part when a miss slides the board back.
    for (Tile* piece : field.pieces())
        if (hasLeft(*piece) && !piece->isDue() && piece->role() != TileRole::changing)
            retire(*piece);
    // isUnderWay is asked afresh for each piece, so a miss that ends the run keeps later tiles
    // from being missed too.
    for (Tile* piece : field.pieces())
        if (hasLeft(*piece) && piece->isDue() && isUnderWay())
            missTile(*piece);
}

void ScrollingTileMode::speedUp() {
    if (scrollSpeed <= scroll.maxSpeed)
        scrollSpeed += scroll.speedStep;
    if (scroll.stopsAtMaxSpeed)
        scrollSpeed = std::min(scrollSpeed, scroll.maxSpeed);
}

bool ScrollingTileMode::hasLeft(const Tile& piece) const {
    return field.distanceOf(piece) <= -scroll.leaveDepth.value_or(field.grid.along(piece.cell));
}

void ScrollingTileMode::retire(Tile& piece) {
    // The new row comes before the removal, because its distance is measured from the leaving
    // piece.
    if (piece.leadsRow)
        addRow(nextRowDistance(piece));
    field.remove(piece);
}

// Measured from where the piece really is, not from the edge, so a frame's overshoot carries over
// and the rows keep their spacing.
float ScrollingTileMode::nextRowDistance(const Tile& leaving) const {
    return field.distanceOf(leaving) + field.grid.rowDistance(firstRows() + 1);
}

void ScrollingTileMode::missTile(Tile& tile) {
    field.pullBack(tile);
    lose(tile, Loss::missedTile, loss.delayAfterMiss);
}

// With `forgiveBelow` at 0 the limit is -0.5, so a tile that rests at -0.2 through rounding must
// still be played.
bool ScrollingTileMode::isForgiven(const Tile& piece) const {
    return field.distanceOf(piece) < scroll.forgiveBelow - roundingSlack;
}

Tile* ScrollingTileMode::prepareResume() {
    for (Tile* piece : field.pieces())
        if (piece->isDue() && isForgiven(*piece))
            forgive(*piece);
        else if (piece->is(tiles::tapped))
            piece->setOpacity(std::min(piece->opacity(), board.tappedOpacity));
    return field.lowestDue();
}

} // namespace nivaro
