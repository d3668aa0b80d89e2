/*
 * Wraps the circling-ball arena as a game mode. The arena takes the touches, moves everything and
 * decides the loss; through the callbacks set in buildBoard, this mode adds score, sounds, the
 * hint and the end of a run. A loss arrives at continueOrFinish, and a continue returns through
 * funcOK, which restarts the arena before letting touches in. The bot foretells paths with its own
 * copies of the arena's timings, so the two must change together.
 */
#include "game/modes/action/circling/Mode97.h"

#include "engine/animation/Armature.h"
#include "engine/draw/ColorLayer.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/Aiming.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/circling/ModeStart97.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr int playTag = 1010;
constexpr Color backdrop{250, 248, 239};
/// The score stands on the arena's dark ground.
constexpr Color scoreColour{248, 243, 231};
/// The lowest middle of the hint's line at which the finger below it stays in the window.
constexpr float lowestHint = 160;

} // namespace

void Mode97::initBaseModeStruct() {
    constexpr std::array boards{"com.quillmere.NV4_Mode97_1", "com.quillmere.NV4_Mode97_2",
                                "com.quillmere.NV4_Mode97_3"};
    scoreBoardId = forSubMode(boards);
}

void Mode97::addBackdrop() {
    add<ColorLayer>({}, backdrop);
}

void Mode97::buildBoard() {
    scoreLabel->setTextColor(scoreColour);
    // The hint sits 120 below a quarter of the height, but not under 160: a window 1136 high gives
    // 164, one 960 high gives 160.
    helpFinger =
        &addFingerHint(*this, {.at = {winSize.width / 2, std::max(winSize.height / 4 - 120, lowestHint)}, .z = 9},
                       {{{"Jump to kill the big ball", 28}, {"点击跳跃击杀敌人", 34}, {}}}, fonts::title());
    play = &add<ModeStart97>({.tag = playTag}, *this);
    play->startCallback = [this] { gameStart(); };
    // Called once a second with the arena's current rate. What kills and food are worth stays in
    // the arena as its progress and is not added to the score.
    play->scoreCallback = [this](int n) { rushScore(n); };
    play->gameOverCallback = [this] { continueOrFinish(); };
    play->noteCallback = [this] { musicManager->autoPlayMusic(); };
    play->tickSoundCallback = [this] { musicManager->getScoreSound(); };
}

void Mode97::RealStart() {
    // The arena takes the touches; the game only says that it is ready for them.
    setTouchEnabled(true);
}

void Mode97::gameStart() {
    if (started)
        return;
    musicManager->autoPlayMusic();
    start();
    fadeFingerHint(*helpFinger);
}

void Mode97::rushScore(int n) {
    addScore(n);
}

void Mode97::continueOrFinish() {
    shieldTouches(true);
    CameraShockBig(2.5f);
    lose(Loss::crash);
}

void Mode97::funcOK() {
    halted = false;
    play->gameRestart();
    scheduleOnce("unshield", 0.25f, [this] {
        shieldTouches(false);
        resumeRun();
    });
}

void Mode97::GameOver() {
    // Drops what the arena's initEffectRes loaded, so the path built here must match the one built
    // there.
    for (const std::string_view name : ModeStart97::armatures)
        armatureCache().remove("action/effectMode97/" + std::string(name) + ".ExportJson");
    shieldTouches(true);
    ActionMode::GameOver();
}

int Mode97::earnedDiamonds() const {
    return scoreShare(score, 0.25, 100);
}

// The bot

namespace {

/// Where an enemy will be after that many frames: on its orbit, or coming in along its line to the ring.
Vec2 enemyAfter(const ModeStart97& arena, const Sprite& enemy, Vec2 centre, int frames) {
    // The real approach takes 2 s from any distance, so this is an estimate; at 60 frames a second
    // it is exact for a start 600 from the centre.
    constexpr float approachPerFrame = 5;
    if (const CircleAction* mover = arena.orbitOf(enemy))
        return pointOnCircle(centre, ModeStart97::ringRadius,
                             turnFromTop(centre, enemy.position()) + static_cast<float>(mover->step() * frames));
    const Vec2 offset = enemy.position() - centre;
    const float distance = std::max(offset.length() - approachPerFrame * static_cast<float>(frames),
                                    std::min(offset.length(), ModeStart97::ringRadius));
    return centre + offset.normalized() * distance;
}

/// The nearest that the ball, circling from `from` from frame `first` on, comes to an enemy up to frame `last`.
float closestPass(const ModeStart97& arena, Vec2 centre, Vec2 from, int first, int last) {
    // One lap in 1.8 s at 60 frames a second, like the arena's ballLap: about 0.058 radians a
    // frame.
    constexpr double ballStep = 2 * 3.14159265358979 / (1.8 * 60);
    const Sprite& ball = *arena.mainBall();
    const float radius = ModeStart97::ringRadius - ball.width() / 2;
    const float start = turnFromTop(centre, from);
    float closest = 1e9f;
    for (int frame = first; frame <= last; ++frame) {
        const Vec2 at = pointOnCircle(centre, radius, start + static_cast<float>(ballStep * (frame - first)));
        for (const Sprite* enemy : arena.enemyList()) {
            // Mirrors the arena's contact distance, so a result of 0 or less means a touch. With
            // no enemies the result stays at 1e9.
            const float reach = (enemy->boundingBox().width + ball.width()) / 2 - 3;
            closest = std::min(closest, at.distanceTo(enemyAfter(arena, *enemy, centre, frame)) - reach);
        }
    }
    return closest;
}

} // namespace

Move Mode97::moveOnBoard() const {
    // A dash takes 0.3 s and the ball rests 0.1 s before it circles, 24 frames together.
    constexpr int lookAhead = 12, dashFrames = 24, afterLanding = 60;
    constexpr float margin = 8;
    if (!isTouchEnabled() || halted || reliveOffered || play->ballState() == 2 || play->isInFlight() ||
        play->isReturning())
        return {};
    const Vec2 centre = winSize.centre();
    const Sprite& ball = *play->mainBall();
    const Vec2 landing = play->ballState() == 0 ? centre + Vec2{ModeStart97::ringRadius - ball.width() / 2, 0}
                                                : centre * 2 - ball.position();
    const bool landsSafely = closestPass(*play, centre, landing, dashFrames, afterLanding) > margin;
    if (play->ballState() == 0)
        return landsSafely ? Move{{centre}} : Move{};
    const float nearest = closestPass(*play, centre, ball.position(), 0, lookAhead);
    // With an enemy inside the margin the ball leaves if the far side is clear. If it is not, it
    // still leaves once contact is due within 3 frames, because a dashing ball kills what it
    // meets.
    const bool mustGo = nearest <= margin && (landsSafely || closestPass(*play, centre, ball.position(), 0, 3) <= 0);
    return mustGo ? Move{{centre}} : Move{};
}

} // namespace nivaro
