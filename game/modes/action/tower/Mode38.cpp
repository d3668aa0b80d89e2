/*
 * Supplies the settings of one brick tower game, whose play is inherited.
 */
#include "game/modes/action/tower/Mode38.h"

namespace nivaro {

void Mode38::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_tower_1";
    olderBestKey = "bestNumMode38";
    thanks = {.key = "isThanksMode38", .englishSize = 33};
}

} // namespace nivaro
