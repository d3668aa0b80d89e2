/*
 * On a timer, throws a white layer over the window at full strength and lets it fade, and clears
 * it at once when the run halts.
 */
#include "game/modes/tilelane/Mode29.h"

#include "engine/action/Actions.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/WarningLabel.h"

namespace nivaro {
namespace {

// Seconds.
constexpr float blastPeriod = 6;
constexpr float blindSeconds = 0.5f;
constexpr float fadeSeconds = 3;

} // namespace

void Mode29::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_flashbang_1";
    olderBestKey = numbered("bestNumMode29_", modeID);
    board.linesZ = 4;
    scroll = ScrollRules::forLanes(board.lanes, 12, 0.003f);
    whileUnderWay(&Mode29::flashbangAni, blastPeriod);
}

void Mode29::Wbody() {
    ScrollingTileMode::Wbody();
    // Reaches half a window beyond each edge, and stays unseen until the first flash.
    flashLayer = &add<ColorLayer>({.at = -winSize.centre(), .z = 9, .opacity = 0}, colors::white, winSize * 2);
}

void Mode29::onStart() {
    showWarning(*this, {"Warning: It's gonna Blow!", 46}, {"警告：闪光弹即将爆炸！", 50});
}

void Mode29::flashbangAni() {
    flashLayer->setOpacity(255);
    // Half a second of white and three of fading leave 2.5 seconds clear before the next flash.
    flashLayer->run(act::after(blindSeconds, act::fadeOut(fadeSeconds)));
    musicManager->flashbangSound();
}

void Mode29::onHalt() {
    // A fade still running could change the opacity again after the reset.
    flashLayer->stopAllActions();
    flashLayer->setOpacity(0);
}

} // namespace nivaro
