/*
 * Derives the whole scrolling board from the sub-mode: the lane count comes first, and the score
 * ids, hint size, speed and forgiveness follow from it.
 */
#include "game/modes/tilelane/Mode10.h"

namespace nivaro {
namespace {

constexpr int lastSubMode = 9;
/// The first version of the game had only this size, so its score board has no number.
constexpr int classicLanes = 6;

} // namespace

void Mode10::initBaseModeStruct() {
    // Changes the member itself, so whatever reads modeID later sees the capped value. Sub-mode 9
    // and all above it play on ten lanes.
    modeID = std::min(modeID, lastSubMode);
    const int lanes = modeID + 1;
    const float hintScale = hintScaleFor(lanes);
    scoreBoardId = "com.quillmere.NV4_amazing" + (lanes == classicLanes ? "" : numbered("_", lanes));
    olderBestKey = numbered("bestNumMode10_", lanes);
    board = {.lanes = lanes,
             .startHint = StartHint::fingerOverBoard,
             .hintScale = hintScale,
             .resumeHintOverBoard = hintScale < 1};
    // The second argument shrinks as lanes are added: 23 for two lanes, 15 for six, 7 for ten.
    scroll = ScrollRules::forLanes(lanes, static_cast<float>(27 - 2 * lanes));
    scroll.forgiveBelow = lanes >= classicLanes ? winSize.height / static_cast<float>(lanes) : 0;
    loss = {.delayAfterWrongTap = 1.2f, .missHidesScore = true, .wrongTapHidesScore = true};
    setHelpTextSize(50, 32, 34);
}

void Mode10::Wbody() {
    // Lies behind the board, at a z below zero.
    add<ColorLayer>({.z = -2}, colors::white);
    ScrollingTileMode::Wbody();
}

} // namespace nivaro
