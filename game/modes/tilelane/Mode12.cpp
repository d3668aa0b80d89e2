/*
 * Lays a LightningMask over a scrolling board. After the warning, onStart plays the mask's
 * animation and schedules it every six seconds; onHalt cancels that and lifts the mask, and funcOK
 * schedules it anew for a continued life.
 */
#include "game/modes/tilelane/Mode12.h"

#include "game/modes/framework/LightningMask.h"
#include "game/modes/framework/WarningLabel.h"

namespace nivaro {
namespace {

// Seconds.
constexpr float lightningPeriod = 6;
// With duskSeconds this makes 5 seconds, one less than lightningPeriod.
constexpr float litSeconds = 3;
constexpr float duskSeconds = 2;
constexpr float warningDelay = 1;

} // namespace

void Mode12::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_lightning";
    olderBestKey = "bestNumMode12";
    scroll = {.speed = 12, .speedStep = 0.002f};
    loss = {.missHidesScore = true, .wrongTapHidesScore = true};
    if (!isChinese)
        setHelpTextSize(50, 28, 34);
}

void Mode12::Wbody() {
    ScrollingTileMode::Wbody();
    // Must exist before onStart, as lightingAni uses it without a null check.
    mask = &add<LightningMask>({.z = 15});
}

void Mode12::onStart() {
    showStormWarning(*this, warningDelay);
    lightingAni();
    schedule(&Mode12::lightingAni, lightningPeriod);
}

void Mode12::lightingAni() {
    mask->lightingAni(litSeconds, duskSeconds);
}

void Mode12::onHalt() {
    unschedule(&Mode12::lightingAni);
    mask->lift();
}

void Mode12::funcOK() {
    ScrollingTileMode::funcOK();
    // The storm does not wait for the touch that restarts the board.
    schedule(&Mode12::lightingAni, lightningPeriod);
}

} // namespace nivaro
