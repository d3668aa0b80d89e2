/*
 * A hold-and-release game in which a bottle is thrown from pillar to pillar. While a touch is
 * held, update squashes the pillar a step each frame and remakes the bottle above it; letting go
 * turns the squash into a jump that startUp and startDown move by formula. Near the end of the
 * fall the bottle gets a body with mass, and its collision callback, land, decides between a
 * score, another try and a loss. Bottle and bodies are replaced rather than altered, so bottle_
 * must be read anew after createBottle.
 */
#include "game/modes/action/physics/ModeBottleFlip3D125.h"

#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Line3D.h"
#include "engine/draw/MotionStreak3D.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* deckModel = "image/ModeHop123/box002.obj";
constexpr const char* floorModel = "image/ModeHop123/box.c3t";
constexpr const char* bottleModel = "image/ModeBottleFlip3D_125/bottle001.obj";
constexpr const char* boxPicture = "image/universal/box64.png";
constexpr unsigned backdropFlag = 4;
// createDeck puts this tag on each pillar, and deckCount finds the pillars by it.
constexpr int deckTag = 2;

/// The deck model is 2 high, its middle at y 4: at its full y scale of 2 it stands from 2 to 6.
constexpr float deckY = 4;
constexpr float deckScaleY = 2;
// The pillar scales about its middle, so at 0.7 it stands from 3.3 to 4.7.
constexpr float squashedScaleY = 0.7f;
// Taken off once a frame: from 2, a hold reaches 0.7 in its 44th frame, after 43 full steps to
// 0.71 and a shorter last one.
constexpr float squashStep = 0.03f;
constexpr float firstDeckSize = 3.5f;
constexpr Vec3 firstDeckPosition{50, 0, 50};
/// The bottle model is 4.4 high, about its middle.
constexpr float bottleModelHeight = 4.4f;
constexpr float bottleScale = 0.3f;
constexpr float bottleMass = 5;
// Added to the bottle's width scale in each full step of the squash, while the next value comes
// off its height: 43 steps take it from 0.3 to about 0.558 wide and 0.171 high.
constexpr float widening = 0.006f;
constexpr float shortening = 0.003f;
/// Over the squashed deck while the bottle is held.
constexpr float heldClearance = 0.2f;
constexpr float chargePerScale = 10;
/// Seconds of each half of the jump, its gravity and rise, and the height at which the fall stops.
constexpr float halfJump = 0.3f;
constexpr float jumpGravity = -55.55555f;
constexpr float jumpRise = 4;
// A bottle upright on a full pillar has its middle at 6 + 0.3 * 4.4 / 2 = 6.66, so the scripted
// fall ends about 0.24 above rest and physics does the remainder.
constexpr float lowestFlight = 6.9f;
constexpr float flipSeconds = 0.5f;
constexpr float flippingAfter = 0.1f;
constexpr float panSeconds = 0.5f;
constexpr float lossDelay = 1;
/// Units a second squared: quicker than the world's own, so that a bottle dropped at the end of its jump lands at once.
constexpr Vec3 gravity{0, -40, 0};

/// Up to the y of the pillar's middle, over a flight of `seconds` into its fall.
float fallDrop(float seconds) {
    // At 0.3 seconds this is 1.5 + 2.5 = 4, equal to jumpRise. If halfJump, jumpGravity or
    // jumpRise changed alone, the rise would no longer begin at the start height and the bottle
    // would jerk.
    return 5 * seconds - jumpGravity * seconds * seconds / 2;
}

Vec3 across(Vec3 v) {
    return {v.x, 0, v.z};
}

float lengthOf(Vec3 v) {
    return std::sqrt(v.dot(v));
}

Vec3 normalised(Vec3 v) {
    const float length = lengthOf(v);
    // A zero vector comes back as it is, which avoids dividing by zero.
    return length > 0 ? v / length : v;
}

void replaceBody(Node& sprite, float mass, Vec3 box) {
    // The old body is found by its name, so the new one must carry the same name to be replaced in
    // its turn. A mass of 0 makes the body static.
    if (auto* old = sprite.child<RigidBody3D>("body"))
        old->remove();
    sprite.add<RigidBody3D>({.name = "body"}, mass, box);
}

} // namespace

std::unique_ptr<Scene> ModeBottleFlip3D125::scene(int gameID, int modeID) {
    return ModeBase::scene(makeMode<ModeBottleFlip3D125>, gameID, modeID);
}

const std::array<std::array<Color, 3>, 18>& ModeBottleFlip3D125::palettes() {
    return stationPalettes();
}

float ModeBottleFlip3D125::chargeFor(float deckScale) {
    // A scale of 2 gives 0, 1.4 gives 6 and the deepest squash, 0.7, gives 13.
    return (deckScaleY - deckScale) * chargePerScale;
}

float ModeBottleFlip3D125::flightHeight(float seconds, float startHeight) {
    // The rise is the fall run backwards, from the time left to the top. It has no lower bound,
    // because a throw from a squashed pillar can start below lowestFlight.
    if (seconds < halfJump) {
        const float left = halfJump - seconds;
        return startHeight + jumpRise - fallDrop(left);
    }
    return std::max(startHeight + jumpRise - fallDrop(std::min(seconds, 2 * halfJump) - halfJump), lowestFlight);
}

bool ModeBottleFlip3D125::isWithin(Vec3 deckCentre, float deckSize, Vec3 point) {
    // A circle, not the square of the top: at size 3.5 a point must be less than 1.75 from the
    // middle, so a landing near a corner is out although the pillar is beneath it.
    return lengthOf(across(point - deckCentre)) < deckSize / 2;
}

// Building

void ModeBottleFlip3D125::initBaseModeStruct() {
    keepsTileColor = true;
    // Play goes on at once after a continue, with a new bottle on the deck.
    firstTouchOnlyResumes = false;
}

void ModeBottleFlip3D125::onEnter() {
    ActionMode::onEnter();
    // One physics world per scene: if the scene has one already, it is kept.
    if (Scene* scene = Scene::of(*this); scene && !Physics3DWorld::of(*this))
        initDebugCamera(*scene);
}

void ModeBottleFlip3D125::initDebugCamera(Scene& scene) {
    auto& physics = scene.add<Physics3DWorld>();
    physics.setGravity(gravity);
    physics.setDebugDrawEnable(false);
    // The wireframes show through the perspective camera.
    physics.setDebugCameraMask(worldFlag);
}

void ModeBottleFlip3D125::addBackdrop() {
    Stage3DMode::addBackdrop();
    addFlatCamera(backdropFlag, -2);
    // setChangeColor and initAllColor reach through this optional, so it has to be filled before
    // buildBoard runs.
    stations.emplace(*this, winSize, backdropFlag, 4);
}

void ModeBottleFlip3D125::initAllColor() {
    // The tables are constant; the walk starts afresh.
    stations->restart();
}

void ModeBottleFlip3D125::setChangeColor() {
    deckColour = stations->step();
}

void ModeBottleFlip3D125::buildBoard() {
    // Two first steps; the second replaces the first.
    setChangeColor();
    initAllColor();
    // Sprites take bottleColour and deckColour when they are made, so both are settled before the
    // first deck and bottle.
    bottleColour = anyOf(ballColours);
    setChangeColor();
    addButtons();

    // The camera looks over the decks once they stand.
    buildStage({.target = {0, 0, -1}});
    addLight(Light::Kind::Directional, colors::white, 1.3f).setDirection({-0.8f, -2, 1.5f});
    auto& grid = world().add<Line3D>({});
    for (int i = 0; i <= 100; i += 5) {
        grid.drawLine({0, 0, i}, {100, 0, i}, colors::red);
        grid.drawLine({i, 0, 0}, {i, 0, 100}, colors::red);
    }
    createFloor();
    // createDeck takes a null current to mean the first pillar and gives it the fixed size. The
    // assignment follows the call, so the target made next already gets a random size.
    current = &createDeck(firstDeckPosition);
    target = &createDeck(firstDeckPosition + normalised({-1, 0, 1}) * static_cast<float>(randomInt(5, 8)));
    // Dropped with a mass from 5 above the pillar's middle, so it falls onto the top by itself.
    createBottle(current->position3D() + Vec3{0, 5, 0}, bottleMass, {0, 45, 0}, bottleScale, bottleScale);
    const Vec3 middle = (current->position3D() + target->position3D()) / 2;
    worldCamera().setPosition3D({middle.x, 15, current->positionZ() - 10});
    worldCamera().lookAt(middle);
    trail = &world().add<MotionStreak3D>({}, 0.2f, 0.01f, 0.4f, Color{255, 255, 0}, "image/universal/corner_10.png");
    trail->setRotation3D({90, 0, 0});
    trail->setColor(bottleColour);
    world().setCameraMask(worldFlag);
    scheduleUpdate();
}

void ModeBottleFlip3D125::addButtons() {
    // Shows the bodies' wireframes, above "Replay".
    auto& debug = add<Button>({.at = {100, winSize.height - 150}, .z = 4});
    debug.setTitle("Debug", fonts::title(), 50, {255, 0, 0});
    debug.setSize(debug.title().size());
    debug.setTitle("Debug");
    debug.onTap([this] {
        if (Physics3DWorld* physics = Physics3DWorld::of(*this))
            physics->setDebugDrawEnable(!physics->isDebugDrawEnabled());
    });
    addReplayButton();
}

void ModeBottleFlip3D125::createFloor() {
    floor = &world().add<Sprite3D>({.color = Color{128, 128, 128}}, floorModel, boxPicture);
    floor->setScale(100, 1, 150);
    // Unseen, but its static body catches a bottle that misses, and land takes that contact as a
    // loss.
    floor->setOpacity(0);
    floor->setPosition3D({50, 2, 50});
    replaceBody(*floor, 0, {100, 1, 150});
}

Sprite3D& ModeBottleFlip3D125::createDeck(Vec3 position) {
    const float size = current ? static_cast<float>(randomInt(2, 4)) : firstDeckSize;
    auto& deck = world().add<Sprite3D>({.tag = deckTag, .color = deckColour}, deckModel, boxPicture);
    deck.setScale(size, deckScaleY, size);
    deck.setRotation3D({0, 45, 0});
    deck.setPosition3D({position.x, deckY, position.z});
    deck.setCameraMask(worldFlag);
    // The model is 2 high, so a y scale of 2 makes a body 4 high. Across, the scale itself serves
    // as the width in units, as it does in isInDeck.
    replaceBody(deck, 0, {size, 2 * deckScaleY, size});
    return deck;
}

void ModeBottleFlip3D125::createBottle(Vec3 position, float mass, Vec3 rotation, float widthScale, float heightScale) {
    // The position comes by value, so a caller may pass that of the very bottle removed here.
    // Actions running on the old bottle do not carry over to the new one.
    if (bottle_)
        bottle_->remove();
    bottle_ = &world().add<Sprite3D>({.color = bottleColour}, bottleModel, boxPicture);
    bottle_->setScale(widthScale, heightScale, widthScale);
    bottle_->setPosition3D(position);
    bottle_->setRotation3D(rotation);
    bottle_->setCameraMask(worldFlag);
    replaceBody(*bottle_, mass, {widthScale, heightScale * bottleModelHeight, widthScale});
    bottle_->child<RigidBody3D>("body")->setCollisionCallback([this](const Collision3D& hit) { land(hit); });
}

void ModeBottleFlip3D125::rebuildDeck(float bodyHeight) {
    const float size = current->scaleX();
    replaceBody(*current, 0, {size, bodyHeight, size});
}

int ModeBottleFlip3D125::deckCount() const {
    return static_cast<int>(std::ranges::count_if(
        world().children(), [](const Node* node) { return node->tag() == deckTag && node->isRunning(); }));
}

bool ModeBottleFlip3D125::isInDeck(const Sprite3D& deck) const {
    return isWithin(deck.position3D(), deck.scaleX(), bottle_->position3D());
}

Vec3 ModeBottleFlip3D125::bottleTurn() const {
    return {0, target->x() > current->x() ? 45.0f : -45.0f, 0};
}

// The charge and the throw

bool ModeBottleFlip3D125::onTouchBegan(const Touch&) {
    if (!ready)
        return false;
    start();
    // Stays false until a landing, the end of the camera's pan or a continue sets it again.
    ready = false;
    pressing = true;
    heldFrames = 0;
    return true;
}

void ModeBottleFlip3D125::update(float) {
    // The squash goes by frames, not by seconds. It comes first because charge replaces the bottle
    // that the trail then follows.
    if (pressing)
        charge();
    if (bottle_ && trail) {
        trail->setPosition3D(bottle_->position3D());
        trail->setRotation3D({90, 0, 0});
    }
}

void ModeBottleFlip3D125::charge() {
    ++heldFrames;
    float squash = current->scaleY() - squashStep;
    float width = bottle_->scaleX(), height = bottle_->scaleY();
    const float oldHeight = height;
    if (squash > squashedScaleY) {
        width += widening;
        height -= shortening;
    } else {
        squash = squashedScaleY;
    }
    const float size = current->scaleX();
    current->setScale(size, squash, size);
    rebuildDeck(squash);
    const Vec3 at = bottle_->position3D();
    // On the squashed top, however tall the bottle was.
    const float y = deckY + squash + oldHeight * bottleModelHeight / 2 + heldClearance;
    createBottle({at.x, y, at.z}, 0, bottleTurn(), width, height);
    trail->setVisible(true);
}

void ModeBottleFlip3D125::onTouchEnded(const Touch&) {
    if (!pressing)
        return;
    pressing = false;
    const float size = current->scaleX();
    const float squash = current->scaleY();
    // Springs to 2.1, 1.9 and back to 2 in 0.3 seconds. Only then does the body get its full
    // height, and only if this pillar is still current, since rebuildDeck works on current.
    current->run(act::sequence(act::scaleTo(0.1f, size, 2.1f, size), act::scaleTo(0.1f, size, 1.9f, size),
                               act::scaleTo(0.1f, size, deckScaleY, size), act::call([this](Node& deck) {
                                   if (&deck == current)
                                       rebuildDeck(2 * deckScaleY);
                               })));
    const float power = chargeFor(squash);
    // The flag comes late so that a contact in the first 0.1 seconds, as the bottle leaves its
    // pillar, does not make land stop the flip.
    scheduleOnce("flipping", flippingAfter, [this] { flipping = true; });
    createBottle(bottle_->position3D(), 0, bottleTurn(), bottleScale, bottleScale);
    bottle_->run(act::rotateBy(flipSeconds, Vec3{360, 0, 0}));
    const Vec3 toward = normalised(across(target->position3D() - current->position3D()));
    // The path of a whole 0.6 second jump, not a speed per second. The second term cancels the
    // bottle's offset from the pillar's middle: with power 6 and the bottle 0.5 off, the whole
    // path still ends 6 from that middle.
    velocity = toward * power + across(current->position3D() - bottle_->position3D());
    startPosition = bottle_->position3D();
    startHeight = startPosition.y;
    riseTime = 0;
    schedule(&ModeBottleFlip3D125::startUp);
    inFlight = true;
    musicManager->autoPlayMusic();
}

void ModeBottleFlip3D125::startUp(float dt) {
    riseTime = std::min(riseTime + dt, halfJump);
    const Vec3 along = startPosition + velocity * (riseTime / (2 * halfJump));
    bottle_->setPosition3D({along.x, flightHeight(riseTime, startHeight), along.z});
    if (riseTime < halfJump)
        return;
    topHeight = bottle_->y();
    unschedule(&ModeBottleFlip3D125::startUp);
    fallTime = 0;
    schedule(&ModeBottleFlip3D125::startDown);
}

void ModeBottleFlip3D125::startDown(float dt) {
    fallTime = std::min(fallTime + dt, halfJump);
    const float y = std::max(topHeight - fallDrop(fallTime), lowestFlight);
    const Vec3 along = startPosition + velocity * ((fallTime + halfJump) / (2 * halfJump));
    bottle_->setPosition3D({along.x, y, along.z});
    // The height usually ends the fall before the time does. After a full squash the bottle starts
    // near 5.28 and tops out near 9.28, so it meets 6.9 after about 0.22 seconds of fall, with
    // some 86 percent of the path covered.
    if (fallTime < halfJump && y > lowestFlight)
        return;
    // Physics takes the bottle down from here. Its turn is handed on so that it does not snap to
    // another angle.
    createBottle(bottle_->position3D(), bottleMass, bottle_->rotation3D(), bottleScale, bottleScale);
    unschedule(&ModeBottleFlip3D125::startDown);
}

// Landing

void ModeBottleFlip3D125::land(const Collision3D& hit) {
    // After a loss, contacts count for nothing until funcOK sets alive again.
    if (!alive || hit.points.empty())
        return;
    const Node* other = hit.other.node();
    inFlight = false;
    if (flipping) {
        bottle_->stopAllActions();
        flipping = false;
    }
    // Once scoreLanding has made the target current, later contacts with that same pillar arrive
    // here and can make the bottle ready before the pan is over.
    if (other == current) {
        if (isInDeck(*current))
            ready = true;
        else
            loseLanding();
    } else if (other == target) {
        // The next step of the scripted flight would move the bottle on from the pillar it has
        // just touched.
        unschedule(&ModeBottleFlip3D125::startUp);
        unschedule(&ModeBottleFlip3D125::startDown);
        if (isInDeck(*target))
            scoreLanding();
        else
            loseLanding();
    } else if (other == floor) {
        loseLanding();
    }
}

void ModeBottleFlip3D125::scoreLanding() {
    const Vec3 oldMiddle = (current->position3D() + target->position3D()) / 2;
    // The deck just left stays in view below the camera; the one before it has gone behind and goes for good.
    if (passed)
        passed->remove();
    passed = current;
    current = target;
    const float side = rand31() % 2 == 0 ? 1.0f : -1.0f;
    // The colour steps first, as createDeck paints the new pillar with deckColour.
    setChangeColor();
    // The next pillar lies forward in z and to either side in x: a distance of 5 is about 3.54
    // along each.
    target = &createDeck(current->position3D() + normalised({side, 0, 1}) * static_cast<float>(randomInt(5, 8)));
    const Vec3 newMiddle = (current->position3D() + target->position3D()) / 2;
    // The camera shifts by as much as the midpoint of the two pillars does, so the next pair is
    // framed like the last.
    worldCamera().run(act::sequence(act::moveBy(panSeconds, newMiddle - oldMiddle), act::call([this](Node&) {
                                        // Not while a throw made during the pan is under way: the press would pull the
                                        // bottle out of the air.
                                        if (!inFlight)
                                            ready = true;
                                    })));
    floor->setPosition3D({current->x(), floor->y(), current->positionZ()});
    // Its body goes along too: far along, a bottle that misses would otherwise fall for ever.
    floor->child<RigidBody3D>("body")->syncNodeToPhysics();
    addScore();
}

void ModeBottleFlip3D125::loseLanding() {
    alive = false;
    ready = false;
    lose(Loss::fall, lossDelay);
}

// Continuing

void ModeBottleFlip3D125::funcOK() {
    musicManager->reliveSound(4);
    trail->setVisible(false);
    alive = ready = true;
    pressing = flipping = inFlight = false;
    // A loss leaves current and target as they were, so the same jump is offered again.
    createBottle(current->position3D() + Vec3{0, 5, 0}, bottleMass, {0, 45, 0}, bottleScale, bottleScale);
    halted = false;
    resumeRun();
}

// The bot

Move ModeBottleFlip3D125::moveOnBoard() const {
    if (!alive || !isTouchEnabled())
        return {};
    const Move press{.points = {winSize.at({0.5f, 0.3f})}, .holds = true};
    if (!pressing)
        return ready ? press : Move{};
    // Lets go when four frames more would carry the bottle farther from the target's middle than now.
    const float distance = lengthOf(across(target->position3D() - current->position3D()));
    // Starts at the height that charge would set and follows the fall in 60ths of a second: at
    // squash 1.4 and a bottle scale of 0.24 the power is 6, the fall takes 16 steps and the reach
    // is about 5.67.
    const auto miss = [&](float squash) {
        const float start = deckY + squash + bottle_->scaleY() * bottleModelHeight / 2 + heldClearance;
        float fall = 0;
        while (fall < halfJump && flightHeight(halfJump + fall, start) > lowestFlight)
            fall += 1.0f / 60;
        return std::abs(chargeFor(squash) * (halfJump + std::min(fall, halfJump)) / (2 * halfJump) - distance);
    };
    const float squash = current->scaleY();
    // At the deepest squash both sides are equal, so the bot lets go there at the latest.
    if (miss(squash) <= miss(std::max(squash - 4 * squashStep, squashedScaleY)))
        return {.points = {winSize.at({0.5f, 0.3f})}};
    return {};
}

} // namespace nivaro
