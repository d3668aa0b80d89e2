/*
 * Sets up the road crossing and starts the play itself, as soon as the base has finished the
 * board.
 */
#include "game/modes/mix/MixMode10.h"

namespace nivaro {

void MixMode10::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_tarvik_1";
    olderBestKey = "bestNumMixMode10_1";
    markThanked("isThanksMixMode10");
}

void MixMode10::buildBoard() {
    RoadCrossingMode::buildBoard();
    start();
}

} // namespace nivaro
