/*
 * Freezes the tiles in view on a timer and thaws a tile when its guard is tapped, leaving the ice
 * itself to shared helpers. A particle effect and a warning at the start set the scene.
 */
#include "game/modes/tilelane/Mode32.h"

#include "engine/animation/ParticleSystem.h"
#include "game/modes/framework/WarningLabel.h"
#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {
namespace {

constexpr float secondsPerFreeze = 3;

} // namespace

void Mode32::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_storm_1";
    olderBestKey = numbered("bestNumMode32_", modeID);
    board = {.linesZ = 4, .stripsTapped = true, .scoreDisplay = ScoreDisplay::popping};
    scroll = {.speed = 12, .speedStep = 0.002f, .maxSpeed = 40, .touchMargin = 80};
    whileUnderWay(&Mode32::Freeze, secondsPerFreeze);
    showAdsAgainSoon();
}

void Mode32::Wbody() {
    ScrollingTileMode::Wbody();
    // A height of 1.3 puts the source above the upper edge, and the high z draws the snow over the
    // board.
    add<ParticleSystem>({.at = winSize.at({0.6f, 1.3f}), .z = 9999}, "strom_s.plist");
}

void Mode32::onStart() {
    showWarning(*this, {"Warning: The Storm is Coming!", 43}, {"警告：风雪无情，小心前行！", 48}, {.delay = 1.5f});
}

void Mode32::Freeze() {
    ice::freezeTilesInView(*this, field);
}

void Mode32::onGuardTapped(Tile& tile) {
    ice::thaw(tile);
}

} // namespace nivaro
