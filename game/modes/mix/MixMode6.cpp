/*
 * Sets the two balls' storm variant up and plays a note for each pair passed.
 */
#include "game/modes/mix/MixMode6.h"

#include "game/audio/MusicManager.h"

namespace nivaro {

void MixMode6::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_MixMode6";
    olderBestKey = "bestNumMixMode6";
    thanks = {.key = "isThanksMixMode6", .englishSize = 32, .chineseSize = 32, .delay = 0.4f};
    // The halt then merely calms the storm, so a darkness under way still ends with its lightning.
    flashOutlastsLoss = true;
}

void MixMode6::onPairPassed() {
    musicManager->autoPlayMusic();
}

} // namespace nivaro
