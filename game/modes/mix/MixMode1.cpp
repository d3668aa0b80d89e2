/*
 * Runs a tile race under two disturbances with a common period of four seconds, the storm's
 * darkness and a shaking camera. onStart sets both going, and onHalt stops their timers.
 */
#include "game/modes/mix/MixMode1.h"

namespace nivaro {
namespace {

constexpr std::array targetTiles{50, 50, 100, 200};
// Seconds.
constexpr float lightningInterval = 4;
// Darkness begins at 1, 5 and 9 seconds and lasts one second, while the shakes come at 3, 7 and
// 11, so the two do not start together.
constexpr StormTimes stormTimes{.firstFlash = 1, .period = lightningInterval, .dark = 1};
constexpr float firstShake = 3;
constexpr float shakeStrength = 50;

} // namespace

void MixMode1::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_mixMode1";
    olderBestKey = "bestTimeMixMode1_2";
    board.startHint = StartHint::word;
    step.target = forSubMode(targetTiles, usualLength);
    race = {.clockStyle = RaceClock::Style::banner, .decimals = 3};
    loss.wrongTapBlink = {.times = 5, .seconds = 1.5f};
}

void MixMode1::onStart() {
    storm = &add<Storm>({.z = 5}, stormTimes);
    scheduleOnce(&MixMode1::shakeStart, firstShake);
}

void MixMode1::onHalt() {
    // Null until onStart has added the storm.
    if (storm)
        storm->calm();
    // The halt may come before the first shake or after it, so both timers must go.
    unschedule(&MixMode1::shakeStart);
    unschedule(&MixMode1::Shake);
}

void MixMode1::shakeStart() {
    Shake();
    schedule(&MixMode1::Shake, lightningInterval);
}

void MixMode1::Shake() {
    CameraShockBig(shakeStrength);
}

} // namespace nivaro
