/*
 * Keeps a spinner in the air by taps on it. The board is built with the spinner hanging above a
 * drawn stand, and the first tap near enough to its centre switches gravity on, fades the stand
 * and the hint, and starts the run. That tap and later ones go through hit(), which scores, adds
 * spin and calls push() for the new upward velocity. Between hits, update() turns the picture and
 * ends the run once the spinner has dropped out of sight. Taps come from the spinner's own touch
 * handler, while the mode's onTouchBegan does nothing with them.
 */
#include "game/modes/action/timing/ModeFidgetSpinner136.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/GameText.h"

namespace nivaro {
namespace {

constexpr const char* spinnerPicture = "image/Mode135/NV4_Spinner.png";
constexpr const char* fastSpinnerPicture = "image/Mode135/NV4_Spinner_1.png";
/// Marks the spinner once it shows its fast picture.
constexpr int fastTag = 111;
constexpr float spinnerScale = 0.8f;
constexpr float restingY = 300;

constexpr Vec2 flightGravity{0, -6500};
/// Points a second, upwards, at each hit.
constexpr float knockSpeed = 3000;
constexpr float flightDamping = 0.9f;
/// The spot that counts shrinks from this by 2 a hit.
constexpr float firstFlightRadius = 90;
// The first hit sets the radius to 90, so fifteen more hits bring it to the floor of 60, where it
// stays.
constexpr float radiusStep = 2;
constexpr float smallestRadius = 60;
constexpr float speedStep = 100;
// Spin starts at 720 and gains 100 a hit, so the third hit makes 1020 and swaps the picture, and
// the eighth would make 1520 and is held at 1500.
constexpr float fastSpeed = 1000;
constexpr float topSpeed = 1500;
/// Below this it has left the window for good.
constexpr float lostY = -150;
constexpr float endDelay = 0.8f;

/// The schemes of the shared backdrop that this game walks through.
const std::vector<int> schemes{0, 1, 2, 8, 14, 16, 17};
constexpr std::array<Color, 4> boomColors{{{251, 82, 39}, {255, 185, 55}, {0, 164, 236}, {255, 255, 255}}};
constexpr std::array boomFiles{"boom_siwang1.plist", "boom_siwang2.plist", "boom_siwang3.plist"};

constexpr Color standColor{255, 255, 255, 80};

} // namespace

void ModeFidgetSpinner136::addBackdrop() {
    background->setVisible(false);
    backdrop.emplace(*this, schemes, hitsPerColour);
    scoreLabel->setTextColor(colors::red);
}

void ModeFidgetSpinner136::buildBoard() {
    createGround();
    spinner = &add<ImageView>({.at = {winSize.width / 2, restingY}, .z = 3, .scale = spinnerScale}, spinnerPicture);
    body = &setPhysicsBody(*spinner, PhysicsBody::createBox(spinner->size(), {.density = 0.1f}));
    // Physics must not turn the body, because update() sets the rotation itself.
    body->setRotationEnable(false);
    spinner->onTouch([this](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began)
            hit(touch.location);
    });
    // Until the first hit, the spot that counts is half the picture's width. That hit replaces it
    // with firstFlightRadius.
    hitRadius = spinner->size().width / 2;

    showHint("helpFinger_basicWhite.png", {winSize.width / 2, 0.78f * winSize.height});
    helpFinger->setColor(colors::red);
    keepBelowHelp(*helpFinger);
    const Vec2 middle = helpFinger->size().centre();
    addTitleText(*helpFinger, {.at = middle + Vec2{0, 20}, .tag = 101}, {"Keep Hitting the Spinner.", 28},
                 {"请连续点击陀螺", 30});
    addTitleText(*helpFinger, {.at = middle - Vec2{0, 20}, .tag = 102}, {"Do not Miss.", 27}, {"以保持陀螺在空中", 30});
    whileUnderWay(&ModeFidgetSpinner136::update);
}

// Without gravity the spinner hangs at its resting height until hit() sets flightGravity.
void ModeFidgetSpinner136::onEnter() {
    ActionMode::onEnter();
    if (Scene* scene = Scene::of(*this); scene && !scene->physicsWorld())
        scene->enablePhysics().setGravity({});
}

void ModeFidgetSpinner136::createGround() {
    const auto post = [this](float x, int tag) {
        stand.push_back(&add<ColorLayer>({.at = {x, 0}, .z = 3, .tag = tag}, standColor, Size{32, 180}));
    };
    post(120, 222);
    // Taking off the post's own width of 32 leaves the same margin of 120 as on the left.
    post(winSize.width - 120 - 32, 223);
    stand.push_back(&add<ColorLayer>({.at = {0, 180}, .z = 3}, standColor, Size{winSize.width, 30}));
}

void ModeFidgetSpinner136::hit(Vec2 point) {
    // A tap on the picture but beyond hitRadius is ignored: it neither scores nor ends the run.
    if (!isTouchEnabled() || point.distanceTo(spinner->worldBox().centre()) > hitRadius)
        return;
    // The pointer also serves as the mark of the first hit. Clearing it below keeps the stand and
    // the hint from fading a second time.
    if (helpFinger) {
        for (Node* node : stand)
            node->run(act::fadeOut(0.5f));
        helpFinger->dismiss();
        for (Node* label : helpFinger->children())
            label->run(act::fadeOut(0.5f));
        helpFinger = nullptr;
    }
    backdrop->step();
    musicManager->autoPlayMusic();
    scoreAt(spinner->worldBox().centre());

    Scene::of(*this)->physicsWorld()->setGravity(flightGravity);
    spinner->stopAllActions();
    rotationSpeed += speedStep;
    if (rotationSpeed > fastSpeed && spinner->tag() != fastTag) {
        spinner->setPicture(fastSpinnerPicture);
        spinner->setTag(fastTag);
    }
    rotationSpeed = std::min(rotationSpeed, topSpeed);
    push();

    // The first hit still finds `started` false, so it sets the flight radius instead of shrinking
    // it.
    if (started)
        hitRadius = std::max(hitRadius - radiusStep, smallestRadius);
    else {
        hitRadius = firstFlightRadius;
        start();
    }
}

void ModeFidgetSpinner136::push() {
    // A push away from whichever edge it is near, and a little either way in the middle.
    const float x = spinner->x();
    const float drawn = randomReal();
    // A draw of 0.5 gives 0 in the middle, so straight up, but 0.3 near the left edge, which is
    // 900 points a second to the right.
    float share = 0.2f * drawn - 0.1f;
    if (x <= 0.2f * winSize.width)
        share = 0.2f * drawn + 0.2f;
    else if (x >= 0.8f * winSize.width)
        share = -0.2f * drawn - 0.2f;
    body->resetForces();
    // The velocity is replaced, not added to, so a hit lifts the spinner as fast after a long fall
    // as after a short one.
    body->setVelocity({share * knockSpeed, knockSpeed});
    body->setLinearDamping(flightDamping);
}

void ModeFidgetSpinner136::update(float seconds) {
    if (spinner->y() <= lostY)
        return lose(Loss::fall, endDelay);
    spinner->setRotation(spinner->rotation() + seconds * rotationSpeed);
}

void ModeFidgetSpinner136::onLoss(Loss cause) {
    ActionMode::onLoss(cause);
    CameraShockBig(2.5f);
    // The spinner is at or below -150 when it is lost, so the bursts go 200 points higher to show
    // inside the window.
    for (const Color color : boomColors)
        playBoomPartical(spinner->position() + Vec2{0, 200}, color);
}

void ModeFidgetSpinner136::playBoomPartical(Vec2 at, Color color) {
    add<ParticleSystem>({.at = at, .z = 5, .scale = 1.7f}, anyOf(boomFiles), ParticleOptions{.color = color});
}

Move ModeFidgetSpinner136::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    const Vec2 velocity = body->velocity();
    // After the start it waits for the spinner to fall again, so the upward speed from one hit
    // holds back the next tap.
    const bool isDue = !started || (velocity.y < 0 && spinner->y() < 0.55f * winSize.height);
    // Where it will be when the touch arrives, a frame from now.
    return isDue ? Move{{spinner->worldBox().centre() + velocity * (1.0f / 60)}} : Move{};
}

} // namespace nivaro
