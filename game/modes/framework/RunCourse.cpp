/*
 * Moves a run between its phases with a few flags. `started` stays set from the first move on,
 * `underWay` tells that the stored steps are scheduled, and `halted` lasts from a loss to the
 * continue. `beginRun` is the one way into a run, for the start, the end of a pause and the touch
 * after a continue. After a continue, `funcOK` only gives the touches back and sets
 * `resumePending`; the steps wait for `resumeOnTouch`.
 */
#include "game/modes/framework/RunCourse.h"

#include "game/audio/MusicManager.h"

namespace nivaro {

void RunCourse::start() {
    if (started)
        return;
    started = true;
    onFirstMove();
    // One finger of an event can make the first move after another has lost the game.
    if (!halted)
        beginRun();
    onStart();
}

void RunCourse::addRunStep(RunStep step) {
    // A step added in the middle of a run starts at once. It is stored as well, so that later
    // stops and continues include it.
    if (underWay)
        schedule(step.key, step.interval, step.callback);
    runSteps.push_back(std::move(step));
}

void RunCourse::beginRun() {
    if (underWay)
        return;
    underWay = true;
    for (const RunStep& step : runSteps)
        schedule(step.key, step.interval, step.callback);
    onRun();
}

// Losing

void RunCourse::halt() {
    setTouchEnabled(false);
    halted = true;
    underWay = false;
    for (const RunStep& step : runSteps)
        unschedule(step.key);
    onHalt();
}

void RunCourse::pauseRun() {
    setTouchEnabled(false);
    underWay = false;
    for (const RunStep& step : runSteps)
        unschedule(step.key);
}

void RunCourse::resumeRun() {
    if (halted)
        return;
    setTouchEnabled(true);
    // While a continue still waits for its touch, the end of a pause must not set the run going in
    // its place.
    if (started && !resumePending)
        beginRun();
}

void RunCourse::lose(Loss cause, float delay, std::optional<float> offerDelay) {
    if (halted)
        return;
    halt();
    onLoss(cause);
    if (!offerDelay)
        return scheduleOnce("loss", delay, [this, cause] { settleLoss(cause); });
    // The game's own condition is asked first, so a loss that it rules out makes no claim on the
    // frame's continue.
    if (mayContinue(cause) && claimRelive())
        return scheduleOnce(&RunCourse::reliveOut, *offerDelay);
    onFinalLoss(cause);
    scheduleOnce(&RunCourse::GameOver, delay);
}

void RunCourse::onLoss(Loss) {
    musicManager->overSound();
}

void RunCourse::settleLoss(Loss cause) {
    if (mayContinue(cause))
        return offerReliveOrEnd();
    onFinalLoss(cause);
    GameOver();
}

void RunCourse::endRun(float delay) {
    if (halted)
        return;
    halt();
    musicManager->overSound();
    scheduleOnce(&RunCourse::GameOver, delay);
}

// Continuing

void RunCourse::funcOK() {
    halted = false;
    resumePending = true;
    setTouchEnabled(true);
    if (Node* next = prepareResume())
        showResumeHint(*next);
}

bool RunCourse::resumeOnTouch() {
    if (!resumePending)
        return false;
    resumePending = false;
    removeFingerHint();
    beginRun();
    return true;
}

} // namespace nivaro
