#include "game/modes/mix/MixMode4.h"

namespace nivaro {

void MixMode4::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_mixMode4";
    olderBestKey = "bestNumMixMode4";
    // The ground lies behind the result but above the score, and must darken too.
    pillars = {.crashShake = 1, .groundZ = 11, .dimsAtEnd = true};
    stormZ = 15;
}

} // namespace nivaro
