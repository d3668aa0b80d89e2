/*
 * Sets up an eight-lane board that takes simultaneous touches, and colours it with one of two
 * palettes picked at setup. The scrolling itself comes from the base class, and a wrong tap gets
 * an extra blink.
 */
#include "game/modes/tilelane/Mode34.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"

namespace nivaro {
namespace {

constexpr std::array<std::array<Color, 4>, 2> colorSets{{
    {{{155, 95, 59}, {209, 180, 138}, {91, 71, 64}, {70, 78, 67}}},
    {{{75, 133, 207}, {70, 59, 101}, {205, 136, 61}, {144, 98, 98}}},
}};

} // namespace

void Mode34::initBaseModeStruct() {
    const std::array laneColors = anyOf(colorSets);
    scoreBoardId = "com.quillmere.NV4_quadruple_1";
    olderBestKey = numbered("bestNumMode34_", modeID);
    board = {.lanes = 8,
             .linesZ = 4,
             .rowColors = {laneColors.begin(), laneColors.end()},
             .touchMode = TouchMode::AllAtOnce,
             .framesPerNote = 3,
             .scoreDisplay = ScoreDisplay::whileUnderWay,
             .hintScale = 0.65f,
             .resumeHintOverBoard = true};
    // From 4 to the limit of 28 takes about 12,000 steps of 0.002, or 8,000 of 0.003.
    scroll = {
        .speed = 4, .speedStep = modeID == 1 ? 0.002f : 0.003f, .maxSpeed = 28, .touchMargin = 60, .forgiveBelow = 10};
    thanks = {.key = "isThanksMode34"};
    setHelpTextSize(50, isChinese ? 30 : 32, 32);
    showAdsAgainSoon();
}

void Mode34::wrongTap(Vec2 point) {
    // With several fingers down, a tap can arrive after the halt. It must not start the flash
    // again.
    if (halted)
        return;
    ScrollingTileMode::wrongTap(point);
    // A slower blink on top of the usual one makes the small cell flicker.
    flashTile->run(act::blink(1.5f, 5));
}

} // namespace nivaro
