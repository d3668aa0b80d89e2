/*
 * Turns the scrolling board round and hides the score after either kind of loss.
 */
#include "game/modes/tilelane/Mode13.h"

namespace nivaro {

void Mode13::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_reverse";
    olderBestKey = "bestNumMode13";
    board = {.isTurned = true, .bestMarker = BestMarker::upright};
    loss = {.missHidesScore = true, .wrongTapHidesScore = true};
}

} // namespace nivaro
