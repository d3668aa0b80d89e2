/*
 * Runs a physics game's life from building to continue, with the choices in `frame` deciding each
 * stage. Entering the scene switches the world to manual stepping and connects the contact
 * handlers. A scheduled `updateWorld` then calls the game's `update`, steps the world and calls
 * `onStepped`. `gameOver` stops the song and marks the loss in `isOver`, which holds back later
 * frames unless the frame's rules let them through, and `onRun` clears it.
 */
#include "game/modes/action/boards/PhysicsBoard.h"

#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/WindowCover.h"

namespace nivaro {
namespace {

constexpr float shakeStrength = 2.5f;
constexpr int backdropZ = -2;
constexpr int reliveSoundNumber = 4;
constexpr float reliveGlowScale = 0.5f;
/// From a continue to the song's next note.
constexpr float songPause = 0.5f;
constexpr float ownScoreSize = 80;
/// From the upper right corner to the right middle of the game's own score label.
constexpr Vec2 ownScoreInset{30, 60};

} // namespace

PhysicsWorld* PhysicsBoard::world() const {
    // The lookup takes a node that is not const, so the cast is needed to ask from a const method.
    Scene* scene = Scene::of(const_cast<PhysicsBoard&>(*this));
    return frame.world.exists && scene ? scene->physicsWorld() : nullptr;
}

// Building

void PhysicsBoard::buildBoard() {
    if (frame.ending.noContinue)
        relivesLeft = 0;
    // The game builds before the button and timers are made, so changes it makes here to their
    // settings in `frame` still count.
    buildGame();
    addBackButton();
    // Tests whether a delay is set, not its value; with none set, `onStart` begins the stepping.
    if (frame.world.startsAfter)
        scheduleOnce(&PhysicsBoard::startStepping, *frame.world.startsAfter);
    if (frame.song.fromSetUp)
        startSongTimer();
}

void PhysicsBoard::addBackButton() {
    const PhysicsFrame::Back& look = frame.back;
    if (!look.exists)
        return;
    const float y = scoreBg ? scoreBg->y() : winSize.height - ownScoreInset.y;
    BackButton::Ask ask{.onPress = look.onPress, .onceAtATime = look.guarded};
    if (!look.tip.empty())
        ask.tip = look.tip;
    // The guard reads both flags when the button asks, so it follows the game's state at that
    // moment.
    if (look.guarded)
        ask.mayAsk = [this] { return !isOver && !isPaused; };
    backButton =
        &add<BackButton>({.at = {10, y - look.below}, .z = look.z, .color = look.tint, .opacity = look.opacity},
                         std::move(ask), BackButton::roundPicture);
}

ColorLayer& PhysicsBoard::addColourBackdrop(Color colour, std::string_view name) {
    auto& cover = add<WindowCover>({.z = backdropZ, .name = name});
    return cover.add<ColorLayer>({.at = -winSize.centre()}, colour, winSize);
}

Label& PhysicsBoard::addOwnScoreLabel(int z, Color color) {
    hideScore();
    Label& label = addScoreText(*this,
                                {.at = {winSize.width - ownScoreInset.x, winSize.height - ownScoreInset.y},
                                 .anchor = anchor::right,
                                 .z = z,
                                 .color = color},
                                "0", ownScoreSize);
    // From here on, code that goes through `scoreLabel` reaches this label instead of the hidden
    // one.
    scoreLabel = &label;
    return label;
}

void PhysicsBoard::onEnter() {
    ActionMode::onEnter();
    Scene* scene = Scene::of(*this);
    // A board that enters again must not register its contact handlers a second time.
    if (!frame.world.exists || !scene || listening)
        return;
    PhysicsWorld& physics = scene->enablePhysics();
    // `updateWorld` does the stepping; with automatic steps as well the bodies would advance
    // twice.
    physics.setAutoStep(false);
    physics.setGravity(frame.world.gravity);
    physics.listen(*this, {.onContactBegin = [this](PhysicsContact& contact) { return onContactBegin(contact); },
                           .onContactPreSolve = [this](PhysicsContact& contact) { return onContactPreSlove(contact); },
                           .onContactSeparate = [this](PhysicsContact& contact) { onContactSeperate(contact); }});
    listening = true;
}

// Playing

void PhysicsBoard::onStart() {
    if (!frame.world.startsAfter)
        startStepping();
    if (!frame.song.fromSetUp)
        startSongTimer();
    if (helpFinger)
        fadeFingerHint(*helpFinger);
}

void PhysicsBoard::onRun() {
    isOver = false;
}

void PhysicsBoard::startStepping() {
    // A second start would schedule the frame's update again.
    if (steppingStarted)
        return;
    steppingStarted = true;
    schedule(&PhysicsBoard::updateWorld);
}

void PhysicsBoard::updateWorld(float dt) {
    // Worked out afresh each frame, so the game moves on by itself once the question closes.
    isPaused = frame.world.pausesWhileAsking && backButton && backButton->isAsking();
    if (isPaused || (isOver && !frame.world.updatesWhileOver))
        return;
    update(dt);
    PhysicsWorld* physics = world();
    // `update` may have lost the game or cleared `isStepping`, so both are checked after it; a
    // loss in this frame can thus hold back this frame's steps.
    if (!physics || !isStepping || (isOver && !frame.world.stepsWhileOver))
        return;
    physics->step(frame.world.subStep, frame.world.subSteps);
    onStepped();
}

void PhysicsBoard::startSongTimer() {
    schedule(&PhysicsBoard::autoPlayMusic, musicManager->getPlaySpeed());
}

void PhysicsBoard::autoPlayMusic() {
    if (frame.song.playsOnTimer)
        MusicManager::getInstance().autoPlayMusic();
}

// Losing and continuing

void PhysicsBoard::gameOver() {
    // This relies on `isOver` being set by an earlier loss; with `once` on, a repeated call leaves
    // before any effect.
    if (frame.ending.once && isOver)
        return;
    onGameOver();
    unschedule(&PhysicsBoard::autoPlayMusic);
    if (frame.ending.shakes)
        CameraShockBig(shakeStrength);
    // Each loss allows one continue again; `funcOK` sets the flag and ignores further calls until
    // the next loss.
    continueTaken = false;
    if (frame.ending.setsOver)
        isOver = true;
    lose(Loss::crash, frame.ending.delay);
}

void PhysicsBoard::onLoss(Loss cause) {
    if (frame.ending.sounds)
        ActionMode::onLoss(cause);
}

void PhysicsBoard::funcOK() {
    if (continueTaken)
        return;
    continueTaken = true;
    ActionMode::funcOK();
    musicManager->reliveSound(reliveSoundNumber);
    // The loss unscheduled the song's ticks, so they have to be started anew here.
    if (frame.song.resumesAfterContinue)
        scheduleOnce(&PhysicsBoard::startSongTimer, songPause);
}

Node* PhysicsBoard::prepareResume() {
    Node* hero = restore();
    // A game that answers no hero gets no glow. The hero may hang under another node, so its
    // centre is brought into the board's coordinates.
    if (hero)
        addReliveAct(*this, frame.ending.reliveGlowZ, toLocal(hero->worldBox().centre()), reliveGlowScale);
    return hero;
}

} // namespace nivaro
