/*
 * Builds a lane of squares and stones on hilly ground and advances it by a timer, AutoMoved, which
 * also looks for crashes and scores. Touches make the square of their half jump. A crash does not
 * end the game at once: Over follows when the lane's pieces have had time to leave.
 */
#include "game/modes/mix/MixMode9.h"

#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/ScorePop.h"

namespace nivaro {

void MixMode9::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_MixMode9_1";
    olderBestKey = "bestNumMixMode9_1";
    markThanked("isThanksMixMode9_1");
    // Touches that begin together arrive in one call, so both squares can jump at the same moment.
    setTouchMode(TouchMode::AllAtOnce);
}

void MixMode9::buildBoard() {
    const float baseline = 0.45f * winSize.height;
    // Hills, ground and lane share this height; changing it for one alone would leave the squares
    // off the ground.
    addHills(*this, baseline);
    add<GroundStrip>({.z = 3}).placeSurfaceAt(baseline);
    lane = &add<SquareLane>({.at = {0, baseline}, .z = 4},
                            SquareLaneRules{.speed = 8.5f, .nextColor = [this] { return anyFixedColor(); }});
    schedule(&MixMode9::AutoMoved);
    start();
}

void MixMode9::onTouchesBegan(const Touches& touches) {
    for (const Touch& touch : touches)
        if (lane->tileJump(touch.location.x > winSize.width / 2 ? SquareLane::right : SquareLane::left))
            musicManager->autoPlayMusic();
}

void MixMode9::AutoMoved() {
    lane->slide();
    if (lane->collides()) {
        lane->smash();
        musicManager->breakSound2();
        // AutoMoved stays scheduled until Over, so the lane keeps moving after the crash.
        scheduleOnce(&MixMode9::Over, lane->secondsToLeave());
    } else if (lane->hasPassed()) {
        // Marked at once, so that the next frame does not score the same stone again.
        lane->markCounted();
        addScore();
        scoreLabel->run(pop::score());
    }
}

void MixMode9::Over() {
    halt();
    unschedule(&MixMode9::AutoMoved);
    GameOver();
}

} // namespace nivaro
