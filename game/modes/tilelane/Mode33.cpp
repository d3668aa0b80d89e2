/*
 * Plays scrolling lanes that tolerate 25 faults before one can lose. Wrong taps and missed tiles
 * both go through burnCandle, which counts the fault, shortens the candle bar and darkens a layer
 * over the board. Once the count has reached the limit, the next fault ends the run instead.
 */
#include "game/modes/tilelane/Mode33.h"

#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {
namespace {

constexpr int penaltiesToDarkness = 25;
/// Opacity.
constexpr int darknessStep = 10;
constexpr Size fullBar{255, 12};
constexpr int aboveDarknessZ = 7;

} // namespace

void Mode33::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_candle_1";
    olderBestKey = "bestNumMode33";
    relivesLeft = 0;
    board.linesZ = 5;
    scroll = {.speed = 18, .speedStep = 0.002f, .touchMargin = 30};
    if (!isChinese)
        setHelpTextSize(50, 34, 30);
}

void Mode33::Wbody() {
    ScrollingTileMode::Wbody();
    addCandleMeter();
    darknessLabel = &add<Label>({.at = winSize.centre(), .z = 8, .color = colors::red, .visible = false}, "Darkness!",
                                scoreFont, 100);
    // Above the lines at 5 and below the marks and the candle at 7 and 8, which stay visible in
    // the dark.
    darkLayer = &add<ColorLayer>({.z = 6});
}

void Mode33::addCandleMeter() {
    const Vec2 at{20, winSize.height - 26};
    add<Sprite>({.at = at, .anchor = anchor::left, .z = aboveDarknessZ, .opacity = 230},
                "image/universal/numBgCandle.png");
    candleBar = &add<Sprite>({.at = at, .anchor = anchor::left, .z = 8}, "image/universal/numBgCandle2.png");
}

bool Mode33::isPitchDark() const {
    return penalties >= penaltiesToDarkness;
}

void Mode33::burnCandle() {
    ++penalties;
    // After 10 faults this is 1 - 10 / 25 = 0.6, a bar 153 wide. Without the cast the integer
    // division would give 0 until the last fault.
    const float candleLevel = 1 - static_cast<float>(penalties) / penaltiesToDarkness;
    candleBar->setSize({fullBar.width * candleLevel, fullBar.height});
    updateDark();
    musicManager->dropSound();
}

void Mode33::updateDark() {
    // 24 faults give 240, and the 25th makes it 255 instead of 250.
    darkLayer->setOpacity(isPitchDark() ? 255 : penalties * darknessStep);
    darknessLabel->setVisible(isPitchDark());
}

void Mode33::wrongTap(Vec2 point) {
    if (!started)
        return;
    addPenaltyMark(field, point, aboveDarknessZ);
    if (isPitchDark())
        endRun(1);
    else
        burnCandle();
}

void Mode33::missTile(Tile& tile) {
    if (isPitchDark())
        return ScrollingTileMode::missTile(tile);
    // Short of full darkness the tile is tagged and retired, and the run goes on.
    burnCandle();
    RedTag(tile, aboveDarknessZ);
    retire(tile);
}

void Mode33::onHalt() {
    darkLayer->setVisible(false);
    darknessLabel->setVisible(false);
}

} // namespace nivaro
