/*
 * Runs a lock on which a piece's rotation is its place: pointer and target turn about the middle
 * of the body, and a hit is a comparison of two angles. A swing is one timed action that ends in a
 * loss, so move stops the old swing before it starts another. A hit moves the target, flips
 * `clockwise` and swings from where the pointer stands. After a loss, funcOK returns to move
 * through popPointer, by way of jumpTarget if the pointer ran past.
 */
#include "game/modes/action/locks/Mode75.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"

#include <cmath>
#include <utility>

namespace nivaro {
namespace {

constexpr float targetScale = 0.6f;
constexpr int markerTag = 110;
constexpr int reliveGlowZ = 10;
constexpr float reliveGlowScale = 0.3f;
/// The bot taps this close to the middle of the window.
constexpr float botAim = 6;

} // namespace

bool LockDial::isOver(float target, float pointer) {
    // fmod drops whole turns: target 400 and pointer 35 differ by 365, which becomes 5 and hits. A
    // difference of exactly 12 does not.
    return std::abs(std::fmod(target - pointer, 360.0f)) < hitWindow;
}

float LockDial::turn(float from, float end, bool clockwise) {
    // A remainder whose sign goes against the direction gets one whole turn: clockwise from 170 to
    // 100 gives -70 and so 290, while counterclockwise it stays -70.
    float degrees = std::fmod(end - from, 360.0f);
    if (clockwise && degrees < 0)
        degrees += 360;
    else if (!clockwise && degrees > 0)
        degrees -= 360;
    return degrees;
}

Mode75::Mode75()
    : LockMode({.levelKey = "mode75_max_number",
                .scoreBoardId = "com.quillmere.NV4_running",
                .body = "image/ModeLock75/lock01.png",
                .shackle = "image/ModeLock75/lock02.png",
                .scoreColour = Color{0, 255, 0}}) {}

float Mode75::pointerAngle() const {
    return pointer->rotation();
}

float Mode75::targetAngle() const {
    return target->rotation();
}

bool Mode75::isCollide() const {
    return LockDial::isOver(target->rotation(), pointer->rotation());
}

bool Mode75::isDueToTap() const {
    return pointer->actionCount() > 0 && std::abs(std::fmod(target->rotation() - pointer->rotation(), 360.0f)) < botAim;
}

void Mode75::addPieces(Node& face) {
    const Vec2 middle = face.size().centre();
    // Both anchors lie outside the images, so setRotation carries the pieces round the middle
    // instead of spinning them in place.
    target = &face.add<Sprite>({.at = middle, .anchor = Vec2{0.5f, -3.1f}, .scale = targetScale},
                               "image/universal/sBall02.png");
    pointer = &face.add<Sprite>({.at = middle, .anchor = Vec2{0.5f, -2}, .color = colors::red},
                                "image/ModeLock75/lock05.png");
    marker = &pointer->add<Node>({.at = pointer->size().centre(), .tag = markerTag});
}

void Mode75::placePieces() {
    pointer->stopAllActions();
    pointer->setRotation(0);
    const int side = randomInt(-10, 10);
    const float away = 60 + 100 * randomReal();
    clockwise = side >= 0;
    target->setRotation(clockwise ? away : -away);
    target->setOpacity(255);
}

void Mode75::move() {
    pointer->stopAllActions();
    const float end = LockDial::swingEnd(target->rotation(), clockwise);
    // Always the way the pointer is going: after a swing past, the short way to the end can lie behind it.
    const float degrees = LockDial::turn(pointer->rotation(), end, clockwise);
    // From 0 to a target at 90, a clockwise swing ends at 104.4 after 0.87 s.
    pointer->run(act::sequence(act::rotateBy(std::abs(degrees) / LockDial::degreesPerSecond, degrees),
                               [this] { failAni(Loss::missedTile); }));
}

void Mode75::jumpTarget() {
    const float leap = 30 + 130 * randomReal();
    // The leap uses the old direction, so the flip comes after it. At 30 degrees or more it
    // exceeds the hit window, which puts the target behind the pointer even after an early hit.
    target->setRotation(target->rotation() + (clockwise ? -leap : leap));
    clockwise = !clockwise;
    target->setScale(0.01f, targetScale);
    target->run(act::scaleTo(0.1f, targetScale));
}

void Mode75::nextTarget() {
    jumpTarget();
    move();
}

void Mode75::stopPointer() {
    pointer->stopAllActions();
}

void Mode75::onLevelWon() {
    target->run(act::fadeOut(0.3f));
}

void Mode75::onLoss(Loss cause) {
    LockMode::onLoss(cause);
    if (cause == Loss::missedTile)
        scheduleOnce("hide", lossDelay + 0.15f, [this] {
            if (reliveOffered)
                pointer->setVisible(false);
        });
}

void Mode75::funcOK() {
    halted = false;
    // After a wrong tap the target and the direction stay as they were; the exchange clears the
    // flag for the next loss.
    if (std::exchange(missedByTap, false))
        return popPointer();
    target->run(act::sequence(act::scaleTo(0.1f, 0, targetScale), [this] {
        jumpTarget();
        // jumpTarget has already started the same scaling; this one is run for its callback.
        target->run(act::sequence(act::scaleTo(0.1f, targetScale), [this] { popPointer(); }));
    }));
}

void Mode75::popPointer() {
    musicManager->reliveSound(4);
    pointer->setVisible(true);
    pointer->setScale(0, 1);
    pointer->run(act::sequence(act::scaleTo(0.15f, 1.2f, 1), act::scaleTo(0.1f, 1, 1), [this] {
        shieldTouches(false);
        resumeRun();
        move();
    }));
    addReliveAct(*this, reliveGlowZ, toLocal(marker->worldBox().centre()), reliveGlowScale);
}

} // namespace nivaro
