/*
 * Sets up eight lanes and decides, as each tile is made, whether it starts frozen.
 */
#include "game/modes/mix/MixMode3.h"

#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {
namespace {

constexpr int icePeriod = 8;

} // namespace

void MixMode3::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_mixMode3";
    olderBestKey = "bestNumMixMode3_8";
    board.lanes = 8;
    board.isTurned = true;
    board.hintScale = 0.64f;
    scroll = {.speed = 6, .speedStep = 0.002f, .maxSpeed = 28, .touchMargin = 60};
    firstIceRow = getRandomNumber(2, icePeriod);
    showAdsAgainSoon();
}

void MixMode3::onTileMade(Tile& tile) {
    // The first board has its ice in the drawn row alone: with 5 drawn, row 5 is frozen and row 8
    // is not. After that board, the multiples of 8 freeze.
    if (isOfFirstBoard(tile) ? tile.row == firstIceRow : tile.row % icePeriod == 0)
        ice::freeze(tile);
}

void MixMode3::onGuardTapped(Tile& tile) {
    IceMix::onGuardTapped(tile);
    addSkin(tile);
}

} // namespace nivaro
