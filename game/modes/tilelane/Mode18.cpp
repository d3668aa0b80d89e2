/*
 * Lays the scrolling board sideways and draws its direction at setup. Wbody reads the result back
 * from board.isTurned to place the score.
 */
#include "game/modes/tilelane/Mode18.h"

#include "engine/text/Label.h"

namespace nivaro {

void Mode18::initBaseModeStruct() {
    // A draw of 0 leaves the board unturned; otherwise it is turned.
    const bool leftward = getRandomNumber(0, 2) == 0;
    scoreBoardId = "com.quillmere.NV4_side";
    olderBestKey = "bestNumMode18";
    board = {.axis = Axis::left, .isTurned = !leftward, .bestMarker = BestMarker::upright};
    scroll = {.speed = 12, .speedStep = 0.002f};
    setHelpTextSize(50, isChinese ? 32 : 28, 34);
}

void Mode18::Wbody() {
    ScrollingTileMode::Wbody();
    hideAds();
    // Its usual corner is where the tiles leave.
    if (board.isTurned)
        scoreLabel->setPosition({winSize.width / 2, 50});
}

} // namespace nivaro
