/*
 * Sets the rules for six lanes with three row colours and touches judged all at once.
 */
#include "game/modes/tilelane/Mode14.h"

namespace nivaro {

void Mode14::initBaseModeStruct() {
    constexpr int lanes = 6;
    scoreBoardId = "com.quillmere.NV4_triple";
    olderBestKey = "bestNumMode14";
    board = {.lanes = lanes,
             .rowColors = {{117, 149, 40}, {235, 187, 76}, {195, 134, 116}},
             .touchMode = TouchMode::AllAtOnce,
             .scoreDisplay = ScoreDisplay::whileUnderWay,
             .startHint = StartHint::fingerOverBoard,
             .resumeHintOverBoard = true};
    // The lane count also sets forgiveBelow, a sixth of the window's height: 160 points of 960.
    scroll = {
        .speed = 8, .speedStep = 0.003f, .maxSpeed = 10, .touchMargin = 70, .forgiveBelow = winSize.height / lanes};
}

} // namespace nivaro
