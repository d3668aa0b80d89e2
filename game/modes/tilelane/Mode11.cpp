/*
 * Puts two tiles in every row of the scrolling board. The two variants share their set-up and
 * differ in colours, score ids, the delay after a miss and the way they pair lanes.
 */
#include "game/modes/tilelane/Mode11.h"

namespace nivaro {

void Mode11::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_double";
    olderBestKey = "bestNumMode11";
    board = {.rowColors = {{151, 189, 104}, {144, 114, 78}},
             .touchMode = TouchMode::AllAtOnce,
             .framesPerNote = 3,
             .scoreDisplay = ScoreDisplay::whileUnderWay,
             .startHint = StartHint::word};
    scroll = {.touchMargin = 60};
    loss = {.missHidesScore = true, .wrongTapHidesScore = true};
}

std::vector<int> Mode11::pickLanes() {
    // Indexed by the lead lane, so it needs a row for each of the four lanes. No partner is a
    // neighbour: lead 1 can only go with 3.
    const std::array<std::vector<int>, 4> partnerLanes{{{2, 3}, {3}, {0}, {0, 1}}};
    const int lead = getRandomNumber(0, board.lanes);
    return {lead, anyOf(partnerLanes[lead])};
}

void Mode11b::initBaseModeStruct() {
    // Has to come first, as it assigns board and loss as a whole and would wipe out the changes
    // below.
    Mode11::initBaseModeStruct();
    scoreBoardId = "com.quillmere.NV4_double_2";
    olderBestKey = "bestNumMode11b";
    board.rowColors = {{6, 124, 255}, {255, 41, 77}};
    loss.delayAfterMiss = 1.6f;
}

std::vector<int> Mode11b::pickLanes() {
    // The lead is 0 or 1 and its partner the mirror image, so a row holds either the outer lanes 0
    // and 3 or the inner lanes 1 and 2.
    const int lead = getRandomNumber(0, board.lanes / 2);
    return {lead, board.lanes - 1 - lead};
}

} // namespace nivaro
