/*
 * Plants bombs on some tiles, in an early row of the first board and at random after it. A direct
 * tap on an armed bomb loses, and other touches go to the base class.
 */
#include "game/modes/tilelane/Mode5.h"

#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {
namespace {

/// On average, once the first board has passed.
constexpr int rowsPerBomb = 10;

} // namespace

void Mode5::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_crazy";
    olderBestKey = "bestNumMode5";
    setHelpTextSize(50, 29, 34);
    firstBombRow = getRandomNumber(2, 4);
}

void Mode5::onTileMade(Tile& tile) {
    // The draw runs from 0 to 9, so one later tile in ten gets a bomb.
    if (isOfFirstBoard(tile) ? tile.row == firstBombRow : getRandomNumber(0, rowsPerBomb) == rowsPerBomb - 1)
        bomb::plant(tile);
}

Tap Mode5::onPieceTouched(Tile& piece, Vec2 point) {
    if (!piece.is(bomb::armed) || !piece.covers(point))
        return ScrollingTileMode::onPieceTouched(piece, point);
    loseOnTrap(piece, loss.delayAfterWrongTap);
    return Tap::taken;
}

} // namespace nivaro
