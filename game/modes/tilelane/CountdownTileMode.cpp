/*
 * Adds a countdown to the tap-driven board: every frame under way drains the clock, shows the time
 * and checks for its end. At zero the counters give way to blinking words, and the run ends after
 * a short delay.
 */
#include "game/modes/tilelane/CountdownTileMode.h"

#include "engine/action/Actions.h"

namespace nivaro {
namespace {

/// Seconds from the time-out to the result.
constexpr float endDelay = 1.2f;

} // namespace

void CountdownTileMode::Wbody() {
    board.bestMarker = BestMarker::none;
    SteppingTileMode::Wbody();
    // Without a style clock stays null, so such a game must override showTime and showCounters,
    // which would use it.
    if (clockStyle)
        clock = &add<RaceClock>({.z = 8}, *clockStyle);
    showTime();
    whileUnderWay(&CountdownTileMode::Timed);
}

void CountdownTileMode::Timed() {
    timeLeft.step(0);
    showTime();
    gameLogic();
}

void CountdownTileMode::gameLogic() {
    if (!timeLeft.isOut())
        return;
    showCounters(false);
    addTimeOutText().run(act::blink(1.5f, 5));
    endRun(endDelay);
}

} // namespace nivaro
