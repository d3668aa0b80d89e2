/*
 * Configures two endless modes, one paced by the stepping base class and the other by the
 * scrolling one.
 */
#include "game/modes/tilelane/Mode51.h"

namespace nivaro {

void Mode51::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_endless_1";
    olderBestKey = "bestNumMode51";
    board = {.startBandColor = colors::deepStartBand, .startBandZ = 2};
    thanks = {.key = "isThanksMode51",
              .picture = "image/thanks/thanks_endless.png",
              .praise = "amazing",
              .englishSize = 34,
              .chineseSize = 33};
}

void Mode51b::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_endless_2";
    olderBestKey = numbered("bestNumMode51b_", modeID);
    // Without a step the speed stays at 20.
    scroll = {.speed = 20, .speedStep = 0};
}

} // namespace nivaro
