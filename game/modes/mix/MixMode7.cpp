/*
 * Names the keys of the climb's storm variant and gives it a white backdrop with clouds.
 */
#include "game/modes/mix/MixMode7.h"

namespace nivaro {

void MixMode7::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_MixMode7_3";
    olderBestKey = "bestNumMixMode7_3";
    thanks = {.key = "isThanksMixMode7_3", .englishSize = 33};
}

void MixMode7::addBackdrop() {
    // The base's backdrop is not called, so these two lines are the whole of it.
    add<ColorLayer>({.z = -2}, colors::white);
    addClouds(-2, 40);
}

} // namespace nivaro
