/*
 * Drives two timers during the play: one turns the game over, the other freezes the tiles in view.
 * onStart arms a first call for each, that call starts the repetition, and onHalt stops whatever
 * is pending. At the end the field is cleared before IceMix sets the game upright.
 */
#include "game/modes/mix/MixMode2.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {
namespace {

// Seconds.
constexpr float firstTurn = 1;
constexpr float firstFreeze = 3;
// Shared by both timers. Turns come at 1, 5 and 9 seconds and freezes at 3, 7 and 11, so they
// alternate two seconds apart.
constexpr float turnInterval = 4;
constexpr float turnTime = 0.3f;

} // namespace

void MixMode2::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_mixMode2";
    olderBestKey = "bestNumMixMode2";
    scroll = {.speed = 12, .speedStep = 0.001f, .maxSpeed = 40, .touchMargin = 100};
    markThanked("isThanksMixMode2");
}

void MixMode2::Wbody() {
    IceMix::Wbody();
    add<ParticleSystem>({.at = winSize.at({0.6f, 1.3f}), .z = 9999}, "strom_s.plist");
}

void MixMode2::onStart() {
    scheduleOnce(&MixMode2::TurnStart, firstTurn);
    scheduleOnce(&MixMode2::FreezeStart, firstFreeze);
}

void MixMode2::onHalt() {
    // A halt can fall before the first turn or freeze, so the starters are stopped along with the
    // repeating calls.
    for (const auto timer : {&MixMode2::TurnStart, &MixMode2::Turn, &MixMode2::FreezeStart, &MixMode2::Freeze})
        unschedule(timer);
}

void MixMode2::TurnStart() {
    Turn();
    schedule(&MixMode2::Turn, turnInterval);
}

void MixMode2::Turn() {
    // Asked before the rotation begins, so the negation gives the side on which the game will end
    // up.
    placeScore(!isTurned());
    run(act::sineOut(act::rotateBy(turnTime, 180)));
}

void MixMode2::FreezeStart() {
    Freeze();
    schedule(&MixMode2::Freeze, turnInterval);
}

void MixMode2::Freeze() {
    ice::freezeTilesInView(*this, field);
}

void MixMode2::GameOver() {
    flashTile->setVisible(false);
    field.clear();
    IceMix::GameOver();
}

} // namespace nivaro
