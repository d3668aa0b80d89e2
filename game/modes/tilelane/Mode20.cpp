/*
 * Makes the scroll speed swing between two limits by flipping the sign of scroll.speedStep, with a
 * banner at each turn. Mode20b reuses those rules and recolours its due tiles at a fixed interval
 * while the game is under way.
 */
#include "game/modes/tilelane/Mode20.h"

#include "engine/action/Actions.h"
#include "game/modes/framework/FlashColors.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ScorePop.h"

namespace nivaro {
namespace {

/// The speeds at which the wave turns.
constexpr float waveLow = 15;
constexpr float waveHigh = 28;

constexpr float secondsPerDiscoColor = 0.15f;
constexpr std::array discoColors = flashColors({{{202, 86, 86}, {0, 186, 255}, {234, 232, 0}}});

} // namespace

void Mode20::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_updown";
    olderBestKey = "bestNumMode20";
    scroll = {.speed = 10, .speedStep = 0.05f, .touchMargin = 80, .verticalMargin = 150};
    loss = {.missHidesScore = true, .wrongTapHidesScore = true};
    if (!isChinese)
        setHelpTextSize(50, 30, 34);
}

void Mode20::onStart() {
    scheduleOnce(&Mode20::UpAni, 1);
}

void Mode20::speedUp() {
    // The sign of the step is the only record of the direction. From 10 the speed takes about 360
    // steps of 0.05 to reach 28, then about 260 to fall to 15. The start below waveLow causes no
    // turn, as that limit is tested only while slowing.
    const bool speedingUp = scroll.speedStep > 0;
    if (speedingUp ? scrollSpeed >= waveHigh : scrollSpeed <= waveLow) {
        scroll.speedStep = -scroll.speedStep;
        speedingUp ? DownAni() : UpAni();
    }
    scrollSpeed += scroll.speedStep;
}

void Mode20::UpAni() {
    showBanner({"Speed Up!", 70}, {"开始加速!", 60}, colors::red, 80);
}

void Mode20::DownAni() {
    showBanner({"Slow Down...", 70}, {"要减速了...", 60}, {0, 0, 255}, -240);
}

void Mode20::showBanner(SizedText english, SizedText chinese, Color color, float rise) {
    Label& banner = addTitleText(*this, {.at = winSize.at({0.5f, 0.8f}), .z = 9}, english, chinese);
    banner.setTextColor(color);
    banner.setOutline(colors::white, 2);
    banner.run(act::sequence(pop::floatAway(0.5f, rise), act::removeSelf()));
}

void Mode20b::initBaseModeStruct() {
    // Runs first, so the lines below override its keys. Only one field of loss is changed, which
    // keeps the two hidesScore settings.
    Mode20::initBaseModeStruct();
    scoreBoardId = "com.quillmere.NV4_updown_b";
    olderBestKey = "bestNumMode20b";
    loss.delayAfterMiss = 1.6f;
    thanks = {.key = "isThanksMode20b",
              .picture = "image/thanks/thanks02.png",
              .isBrief = true,
              .englishSize = 35,
              .chineseSize = 35};
    whileUnderWay(&Mode20b::DiscoColor, secondsPerDiscoColor);
}

// Each due tile gets its own draw, so neighbours may differ; tiles no longer due keep their
// colour.
void Mode20b::DiscoColor() {
    for (Tile* piece : field.pieces())
        if (piece->isDue())
            piece->setColor(anyOf(discoColors));
}

} // namespace nivaro
