/*
 * Names the keys of the tower's storm variant and gives it a light grey backdrop with clouds, in
 * place of the base's own.
 */
#include "game/modes/mix/MixMode8.h"

namespace nivaro {

void MixMode8::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_MixMode8_1";
    olderBestKey = "bestNumMixMode8";
    thanks = {.key = "isThanksMixMode8", .englishSize = 33};
}

void MixMode8::addBackdrop() {
    add<ColorLayer>({.z = -2}, Color{240, 240, 240});
    addClouds(-2, 60);
}

} // namespace nivaro
