/*
 * Turns accelerometer readings into a proposal for a game. A reading counts as a swing only when
 * it goes against the last one on its axis. The first swing of a series starts a frame update,
 * which proposes a game once there are enough swings or gives up when the time has run out; either
 * way the count returns to zero and the update stops.
 */
#include "game/shell/ShakeDetector.h"

#include "engine/core/FrameTime.h"
#include "engine/input/Listener.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/shakeToSelloctTip.h"

namespace nivaro {

namespace {

/// Roughly metres per second squared.
constexpr float gravity = 9.18f;
constexpr float swingThreshold = 15;
constexpr int swingsNeeded = 5;
constexpr float secondsAllowed = 3.5f;
constexpr int proposalZ = 999;

/// Flips the latch when the reading, in g, is a swing against it.
bool flips(bool& latch, float reading) {
    // A threshold of 15 means a reading beyond about 1.63 g.
    const float force = reading * gravity;
    const bool swung = latch ? force < -swingThreshold : force > swingThreshold;
    latch = latch != swung;
    return swung;
}

} // namespace

ShakeDetector::ShakeDetector(std::function<void()> onProposal) : onProposal(std::move(onProposal)) {
    listen({.acceleration = [this](const Acceleration& acceleration) { onAcceleration(acceleration); }});
}

void ShakeDetector::onAcceleration(const Acceleration& acceleration) {
    // The latch has already flipped when the sound is chosen, so along x the first swing of a
    // series sounds, and after it those that go the negative way. The y axis is read only when x
    // did not swing, so one reading adds at most one swing.
    if (flips(xLatch, acceleration.x))
        countSwing(!xLatch || swings == 0);
    else if (flips(yLatch, acceleration.y))
        countSwing(true);
}

void ShakeDetector::countSwing(bool sounds) {
    if (sounds)
        MusicManager::getInstance().shakeMusic();
    if (++swings == 1) {
        secondsShaking = 0;
        schedule(&ShakeDetector::shakeUpdate, frameTime);
    }
}

void ShakeDetector::shakeUpdate(float seconds) {
    secondsShaking += seconds;
    // The count is checked before the time, so a fifth swing still wins in the frame that passes
    // the limit.
    if (swings >= swingsNeeded)
        propose();
    else if (secondsShaking <= secondsAllowed)
        return;
    swings = 0;
    unschedule(&ShakeDetector::shakeUpdate);
}

void ShakeDetector::propose() {
    proposal.discard();
    if (onProposal)
        onProposal();
    int gameID = 0;
    int modeID = 0;
    ModeBaseData::GetInstance().randomGameIDAndModeID(gameID, modeID);
    proposal = parent()->add<shakeToSelloctTip>({.z = proposalZ}, gameID, modeID);
}

} // namespace nivaro
