/*
 * Sets the board's keys, start hint and loss rules, leaving scroll at its inherited values.
 */
#include "game/modes/tilelane/Mode2.h"

namespace nivaro {

void Mode2::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_arcade";
    olderBestKey = "bestNumMode2";
    board = {.startHint = StartHint::fingerOverBoard};
    loss = {.delayAfterWrongTap = 1.2f, .wrongTapHidesScore = true};
    setHelpTextSize(50, 30, 34);
}

} // namespace nivaro
