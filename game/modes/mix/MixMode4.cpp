#include "game/modes/mix/MixMode4.h"

namespace nivaro {

void MixMode4::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_mixMode4";
    olderBestKey = "bestNumMixMode4";
    pillars = {.crashShake = 1, .dimsAtEnd = true};
    // The ground lies above the score, and must darken too.
    stormZ = 15;
}

} // namespace nivaro
