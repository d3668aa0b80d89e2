/*
 * Plays a game of throwing a ball from basket to basket up a scrolling world. The front of
 * `baskets` holds the ball and the next is the target; a catch drops the front and adds a new one,
 * so two remain. A resting ball is a plain picture inside its basket, a moving one a fresh sprite
 * of the world with a body. `currentBasket` is set once a caught ball has settled, lets touches
 * pull that net, and is cleared when the thrown ball leaves the sensor, which arms catching again.
 * `update` scrolls after the ball and decides when it is lost.
 */
#include "game/modes/action/physics/Mode155.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/modes/action/boards/Aiming.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/CleanCatch.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr Color rimColour{214, 78, 52};
constexpr Color spentRim{180, 167, 163};
constexpr Color dotColour{253, 128, 100};
constexpr Color praiseColour{255, 84, 89};
constexpr Color bounceColour{187, 62, 170};
constexpr std::array<Color, 5> innerColors{
    {{180, 212, 164}, {248, 193, 217}, {180, 220, 210}, {215, 202, 190}, {203, 189, 202}}};
constexpr std::array<Color, 5> outerColors{
    {{151, 185, 133}, {225, 164, 186}, {155, 198, 176}, {191, 176, 164}, {190, 163, 180}}};

constexpr float seatY = -32;
/// Points that the seat sinks for each unit of the net's stretch.
constexpr float seatSink = 65;
constexpr float bodiesAfter = 0.05f;
constexpr float firstGap = 200;
constexpr float dropHeight = 80;
/// The walls' inner faces stand this far either side of the middle, and the preview folds at 10 points less.
constexpr float wallReach = 330;
constexpr float previewFold = 320;
// Works with the factor 3 on the previewed throw: a real throw has factor 10 and half of 2500 as
// its fall, and 1250 / 10² = 12.5 is near 125 / 3² = 13.9, so both trace nearly the same curve.
constexpr float previewGravity = 125;
constexpr float throwSpeed = 10;
/// A pull shorter than this (a stretch of 1.3) throws nothing.
constexpr float leastStretch = 1.3f;
// Reached at a drag of 120 points; a longer drag still strengthens the throw, but the net
// stretches no further.
constexpr float mostStretch = 1.6f;
constexpr float pullPerStretch = 200;
constexpr int dotCount = 10;
constexpr float missLine = -100;

constexpr PhysicsMaterial rimMaterial{.density = 1, .restitution = 0.4f, .friction = 0};
constexpr PhysicsMaterial triggerMaterial{.density = 1, .restitution = 0.2f, .friction = 0};
constexpr PhysicsMaterial stickMaterial{.density = 1, .restitution = 0.6f, .friction = 0};
constexpr PhysicsMaterial ballMaterial{.density = 0.1f, .restitution = 1, .friction = 0};

// Both ends can be drawn, as the upper bound of `getRandomNumber` is exclusive; the table lookups
// in `placeBasket` depend on this.
int between(int low, int high) {
    return ModeBase::getRandomNumber(low, high + 1);
}

// The names are what the contact handlers test. SCORE's mask 128 shares no bit with the ball's 17,
// unlike the 1 of the rim posts. The bot repeats the offsets of SIDE and SCORE, so change them
// together.
constexpr std::array<BoxPart, 4> basketParts{{
    {"SIDE", {-75, 0}, {10, 10}, 3, 1, rimMaterial},
    {"SIDE", {75, 0}, {10, 10}, 3, 1, rimMaterial},
    {"SCORE", {0, -20}, {10, 10}, 9, 128, rimMaterial},
    {"DOWN", {0, -60}, {100, 40}, 3, 1, triggerMaterial},
}};

/// Turns to `first`, by `back` and by `settle`, then stands straight.
Action wobble(float first, float back, float settle) {
    // `wobble(365, -10, 5)` passes 365, 355 and 360. The closing call turns that 360 into 0, so
    // that later tests for a lean past 180 do not take an upright basket for a leaning one.
    return act::sequence(act::rotateTo(0.1f, first), act::rotateBy(0.075f, back), act::rotateBy(0.075f, settle),
                         act::call([](Node& basket) { basket.setRotation(0); }));
}

// Gives null for a missing node or one whose parent is not a basket, so callers must test the
// result.
Basket155* basketOf(Node* part) {
    return part ? dynamic_cast<Basket155*>(part->parent()) : nullptr;
}

} // namespace

// A basket

Basket155::Basket155() {
    add<Sprite>({.z = 9, .name = "SP1", .color = rimColour}, "image/Mode155/dunking003_2.png");
    add<Sprite>({.z = 1, .name = "SP2", .color = rimColour}, "image/Mode155/dunking003_1.png");
    // Anchored at its top edge, the net stretches downwards from the rim. Its z of 7 lies between
    // the rim pictures at 9 and 1, and a seated ball at 5 shows behind the net but in front of the
    // back rim.
    net = &add<Sprite>({.anchor = {0.5f, 1}, .z = 7}, "image/Mode155/dunking002.png");
    net->add<Sprite>({.at = net->size().centre()}, "image/Mode155/dunking001.png");
    seatAnchor = &add<Node>({.at = {0, seatY}});
    // The constructor is given no position, so the bodies wait until the basket has been placed in
    // the world.
    run(act::after(bodiesAfter, act::call([](Node& self) { static_cast<Basket155&>(self).addBodies(); })));
}

void Basket155::addBodies() {
    // Kept so that `seatBall` can take the trigger away once a ball rests here.
    bottomTrigger = partNamed(addBoxParts(*this, basketParts), "DOWN");
}

void Basket155::follow() {
    // At the full stretch of 1.6 the seat lies at -32 - 0.6 * 65 = -71; at 1 it is back at -32.
    seatAnchor->setY(seatY - (net->scaleY() - 1) * seatSink);
}

void Basket155::addSpeNode(int dir) {
    auto& stick = add<Sprite>({.z = 9, .name = "SPE", .color = rimColour}, "image/Mode155/stick.png");
    // Same masks as the rim posts, but the name SPE differs from SIDE, so touching the stick does
    // not spoil a clean shot. `scoreCatch` finds the stick by the sprite's name.
    setMasks(setPhysicsBody(stick, PhysicsBody::createBox(stick.size(), stickMaterial)),
             {.category = 3, .collision = 1, .still = true, .name = "SPE"});
    if (dir == 0) {
        stick.setPosition({0, 200});
        stick.setRotation(90);
    } else {
        stick.setPosition({dir < 0 ? -90.0f : 90.0f, 40});
    }
}

// The rules

Mode155::Placement Mode155::placeBasket(int count, Vec2 reference) {
    // The new basket goes to the other side of the middle; a reference at exactly 0 sends it left.
    const float side = reference.x < 0 ? 1 : -1;
    const auto anyX = [&] { return side * static_cast<float>(between(60, 160)); };
    Placement placed{.at = {side * 140, reference.y + firstGap}};
    if (count <= 3)
        return placed;
    placed.at.x = anyX();
    if (count <= 8)
        return placed;
    placed.at.y = reference.y + static_cast<float>(between(200, 350));
    using enum Placement::Extra;
    // Counts 9 to 12 tilt half the time; 13 to 17 give a tilt or a vertical mover one time in five
    // apiece. From 18 on, of six draws one is a vertical mover, one horizontal and two tilts; the
    // other two draw again, so a side stick, a top stick and a plain basket have one chance in
    // nine apiece.
    if (count <= 12)
        placed.extra = between(1, 2) == 1 ? tilt : none;
    else if (count <= 17)
        placed.extra = std::array{tilt, verticalMover, none, none, none}[between(1, 5) - 1];
    else if (const int k = between(1, 6); k <= 4)
        placed.extra = std::array{verticalMover, horizontalMover, tilt, tilt}[k - 1];
    else
        placed.extra = std::array{sideStick, topStick, none}[between(1, 3) - 1];
    // A basket on the left turns clockwise and one on the right anticlockwise, so the opening
    // leans towards the middle.
    if (placed.extra == tilt)
        placed.rotation = static_cast<float>(side < 0 ? between(0, 45) : between(-45, 0));
    // It starts at the top of its path and travels 150 down, so it stays 200 to 350 above the
    // reference.
    if (placed.extra == verticalMover)
        placed.at = {anyX(), reference.y + 350};
    // It swings 200 across from here, between 100 on one side of the middle and 100 on the other.
    if (placed.extra == horizontalMover)
        placed.at = {side * 100, reference.y + 250};
    return placed;
}

std::array<Vec2, 10> Mode155::previewDots(Vec2 start, Vec2 v) {
    std::array<Vec2, 10> dots;
    const double fifth = 0.2f;
    for (int i = 0; i < dotCount; ++i) {
        // Sums steps that shrink by 0.01, so the dots close up along the path: dot 1 is at 0.195,
        // dot 2 at 0.38, dot 8 at 1.28 and dot 9 at 1.395.
        const double t = i * ((fifth - 0.01 * i) + fifth) * 0.5;
        double x = start.x + v.x * t;
        // Mirrors the path at the edge without losing speed: 350 becomes 640 - 350 = 290.
        if (x > previewFold)
            x = 2 * previewFold - x;
        if (x < -previewFold)
            x = -2 * previewFold - x;
        dots[i] = {static_cast<float>(x), static_cast<float>(start.y + v.y * t - previewGravity * t * t)};
    }
    return dots;
}

// Building

void Mode155::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    frame.world = {.gravity = {0, -2500}, .updatesWhileOver = true, .stepsWhileOver = true};
    frame.ending.pointsPerDiamond = 15;
    frame.back = {.tint = {163, 163, 163}};
}

// Must run before `infoScene`, which uses the index for both colour tables; they need the same
// length.
void Mode155::infoData() {
    // The rest of the game's state starts as its members are declared.
    colorIndex = getRandomNumber(0, static_cast<int>(innerColors.size()));
}

void Mode155::buildGame() {
    infoData();
    addOwnScoreLabel(10, {60, 60, 60, 255});
    aimArrow = &add<Sprite>(
        {.at = winSize.centre(), .anchor = {0.5f, 0}, .z = 10, .color = Color{125, 145, 161}, .visible = false},
        "image/Mode152/fuseBallz_arrow.png");
    // Its origin is the middle of the window, so the sign of a child's x tells left from right
    // throughout the rules.
    worldNode = &add<Node>({.at = {winSize.width / 2, 0}, .z = 3});
    infoScene();
    addFourClouds(*this, 3);
    // Needs the baskets from `infoScene`, and must come before the hints, which are placed from
    // the ball.
    dropBallIn();

    const Vec2 handAt = ball->position() - Vec2{0, 250};
    auto& hand = worldNode->add<Sprite>({.at = handAt, .z = 9, .opacity = 0}, "image/Mode155/helphand_001.png");
    hand.add<Sprite>({.at = {hand.width() / 2, 70}, .anchor = {0.5f, 0}}, "image/Mode155/helphand_002.png");
    hand.add<Label>({.at = {hand.width() / 2, -30}}, "Drag", fonts::chineseTitle, 40);
    hand.setCascadeOpacity(true);
    hand.run(act::forever(act::sequence(act::moveBy(0.6f, {0, -100}), act::moveBy(0.6f, {0, 100}))));
    helpHand = &hand;
    // One point high and anchored at its top, the line grows to 100 downwards in the same 0.6
    // seconds in which the hand moves down 100, so it seems to be drawn by the hand.
    auto& line = worldNode->add<ColorLayer>({.at = handAt + Vec2{-10, 80}, .anchor = {0.5f, 1}, .z = 9, .opacity = 0},
                                            Color{255, 255, 255, 127}, Size{20, 1});
    line.run(act::forever(act::sequence(act::scaleTo(0.6f, 1, 100), act::scaleTo(0.6f, 1, 1))));
    helpLine = &line;
    for (Node* hint : {helpHand, helpLine})
        hint->run(act::after(1, act::fadeTo(0.2f, 127)));
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.78f}), .z = 9},
                                {{{"Drag to aim", 28}, {"拖动屏幕 瞄准篮筐", 30}, {0, 20}},
                                 {{"Throw the Brain in", 27}, {"把脑子投进去", 30}, {0, -20}}},
                                fonts::title());
    keepBelowHelp(*helpFinger);
}

void Mode155::infoScene() {
    const Size inner{640, 1386};
    add<ColorLayer>({.at = winSize.centre() - inner.centre(), .z = 2}, innerColors[colorIndex].withAlpha(255), inner);
    add<ColorLayer>({.z = 0}, outerColors[colorIndex].withAlpha(255), winSize);
    // The widths keep the inner faces 330 from the middle in any window: at 750 wide, the left box
    // is 140 wide about -25, ends at 45, and 375 - 45 = 330. The walls are not in `worldNode`, so
    // they stay put while it scrolls.
    for (const float x : {-25.0f, winSize.width + 25}) {
        auto& wall = add<Node>({.at = {x, winSize.height / 2}});
        setMasks(setPhysicsBody(wall, PhysicsBody::createBox({winSize.width - 610, 2 * winSize.height})),
                 {.still = true, .name = "WALL"});
    }
    // The ball's basket is added first, since the front of the list is the one it drops into.
    const Vec2 lower{-140, 0.4f * winSize.height};
    for (const Vec2 at : {lower, lower + Vec2{280, firstGap}})
        baskets.push_back(&worldNode->add<Basket155>({.at = at}));
    createLineBalls();
}

void Mode155::createLineBalls() {
    for (int i = 0; i < dotCount; ++i)
        trajectoryDots.push_back(&worldNode->add<Sprite>(
            {.z = 9, .scale = 1 - 0.05f * i, .color = dotColour, .opacity = 0}, "image/Mode155/ball15.png"));
}

void Mode155::createBall() {
    ball = &worldNode->add<Sprite>({.z = 3, .name = "BALL"}, "image/Mode155/ball.png");
}

// Marks the ball as in flight for a drop as well as a throw; without that the SCORE sensor would
// ignore it.
void Mode155::addBallbody() {
    auto& body = setPhysicsBody(*ball, PhysicsBody::createCircle(ball->width() / 2, ballMaterial));
    body.setAngularDamping(0.2f);
    setMasks(body, 17, 1, "BALL");
    ballInFlight = true;
}

// The fall ends in the front basket's sensor, which seats the ball without scoring.
void Mode155::dropBallIn() {
    createBall();
    ball->setPosition(baskets.front()->position() + Vec2{0, dropHeight});
    addBallbody();
}

void Mode155::createBasket() {
    // During a catch the last basket is the one just hit, so the new one is placed from where that
    // basket is at this moment, even if it was moving.
    const Basket155& reference = *baskets.back();
    const Placement placed = placeBasket(++basketCount, reference.position());
    auto& basket = worldNode->add<Basket155>({.at = placed.at, .rotation = placed.rotation});
    const bool onLeft = placed.at.x < 0;
    using enum Placement::Extra;
    if (placed.extra == verticalMover)
        basket.run(act::forever(act::sequence(act::moveBy(1, {0, -150}), act::moveBy(1, {0, 150}))));
    if (placed.extra == horizontalMover) {
        const Vec2 swing{onLeft ? 200.0f : -200.0f, 0};
        basket.run(act::forever(act::sequence(act::moveBy(1, swing), act::moveBy(1, -swing))));
    }
    if (placed.extra == sideStick || placed.extra == topStick) {
        // A side stick stands on the outer side of its basket, towards the nearer wall.
        const int dir = placed.extra == topStick ? 0 : onLeft ? -1 : 1;
        basket.run(
            act::after(bodiesAfter, act::call([dir](Node& self) { static_cast<Basket155&>(self).addSpeNode(dir); })));
    }
    // Starts just above zero, which keeps the basket's transform invertible while it grows.
    basket.setScale(0.0001f);
    basket.run(act::sequence(act::scaleTo(0.1f, 1.1f), act::call([](Node& self) { self.setScale(1); })));
    baskets.push_back(&basket);
}

void Mode155::resetBasket(Basket155& basket) {
    basket.stopAllActions();
    // A reading over 180 is a lean to the left, so it is brought upright through 360 rather than
    // back through 0.
    const float r = basket.rotation();
    basket.run(r > 360 - r ? wobble(365, -10, 5) : wobble(-5, 10, -5));
}

// Aiming and throwing

bool Mode155::onTouchBegan(const Touch& touch) {
    if (isOver)
        return false;
    start();
    for (Node* hint : {helpHand, helpLine})
        hint->setVisible(false);
    touchStart = touch.location;
    return true;
}

void Mode155::onTouchMoved(const Touch& touch) {
    const Vec2 drag = touch.location - touchStart;
    const float a = aimDegrees(drag, AimSense::againstDrag);
    // Null while a ball flies free or is still settling. The drag is measured from where the touch
    // began, so one begun early takes full effect at the first move after the ball has settled.
    if (!currentBasket)
        return;
    currentBasket->setRotation(a);
    const float d = drag.length();
    // The hidden arrow carries the throw's angle and strength. A drag of 100 gives q = 1.2 and a
    // stretch of 1.5; q stays at 1 up to 60 points and tops out at 2.2 from 300.
    const float q = std::clamp(d / pullPerStretch + 1.0f - 0.30000001192092896f, 1.0f, 2.2f);
    const float s = std::min(d / pullPerStretch + 1, mostStretch);
    currentBasket->net->setScaleY(s);
    aimArrow->setScaleY(q * 0.5f);
    aimArrow->setRotation(a);
    if (s <= leastStretch) {
        for (Sprite* dot : trajectoryDots)
            dot->setOpacity(0);
        return;
    }
    // The dots fade in quickly past the threshold: a stretch of 1.35 gives about 100, and from
    // about 1.43 they are opaque.
    const int opacity = std::min(static_cast<int>((s - leastStretch) * 2000), 255);
    for (Sprite* dot : trajectoryDots)
        dot->setOpacity(opacity);
    // `currentBasket` outlives the release until the ball clears the sensor, so flight must be
    // tested separately.
    if (!ballInFlight)
        refreshLineBalls(throwVector(*aimArrow) * 3);
}

void Mode155::refreshLineBalls(Vec2 v) {
    // The resting ball is a child of the basket, so its centre is converted to the world node,
    // where the dots live.
    const auto dots = previewDots(worldNode->toLocal(ball->worldBox().centre()), v);
    for (int i = 0; i < dotCount; ++i)
        trajectoryDots[i]->setPosition(dots[i]);
    // This dot has t = 0 and would lie on the ball itself.
    trajectoryDots[0]->setVisible(false);
}

void Mode155::onTouchEnded(const Touch&) {
    if (currentBasket && !ballInFlight) {
        const float s = currentBasket->net->scaleY();
        // A shorter pull lets the net spring back and leaves the ball seated.
        if (s > leastStretch) {
            const Vec2 dir = throwVector(*aimArrow);
            // Must be cleared before the ball is replaced, or `update` would pin the new ball to
            // the seat.
            followAnchor = nullptr;
            // Read before the removal, so the new sprite starts where the old one was seen.
            const Vec2 at = worldNode->toLocal(ball->worldBox().centre());
            ball->remove();
            createBall();
            ball->setPosition(at);
            ball->setZ(0);
            addBallbody();
            PhysicsBody& body = *physicsBody(*ball);
            body.setVelocity(dir * throwSpeed);
            body.setAngularVelocity(static_cast<float>(between(5, 10)));
            // Bounces and rim touches count per throw, so both start afresh here.
            bounceCount = 0;
            cleanShot = true;
        }
        // A longer stretch snaps back faster: from 1.6 the first part takes 0.1 / 1.6 = 0.0625
        // seconds. It dips to 0.9 before resting at 1.
        currentBasket->net->run(act::sequence(act::scaleTo(0.1f / s, 1, 0.9f), act::scaleTo(0.05f / s, 1, 1)));
    }
    aimArrow->setVisible(false);
    for (Sprite* dot : trajectoryDots)
        dot->setOpacity(0);
}

// Catching and scoring

bool Mode155::onContactBegin(PhysicsContact& contact) {
    const std::string& a = contact.bodyA().name();
    const std::string& b = contact.bodyB().name();
    if (a == "WALL" || b == "WALL") {
        ++bounceCount;
        const bool left = ball->x() < 0;
        auto& flash = worldNode->add<Sprite>({.at = {left ? -previewFold : previewFold, ball->y()},
                                              .anchor = {left ? 0.0f : 1.0f, 0.5f},
                                              .z = 10,
                                              .opacity = 0},
                                             "image/Mode155/dunking_guang.png");
        flash.setFlippedX(!left);
        flash.run(act::sequence(act::fadeTo(0.025f, 255), act::fadeOut(0.025f), act::removeSelf()));
    }
    // The thrown ball is still leaving its own basket: contacts act normally, but nothing is
    // caught and rim touches do not spoil the shot.
    if (currentBasket)
        return true;
    if (a == "SIDE" || b == "SIDE")
        cleanShot = false;
    // Either body may come first in a contact, so both orders are tried. Returning false lets the
    // ball through without a bounce.
    for (const auto& [sensor, other, node] : {std::tuple{&a, &b, contact.nodeA()}, {&b, &a, contact.nodeB()}})
        if (*sensor == "SCORE" && *other == "BALL" && ballInFlight) {
            if (Basket155* basket = basketOf(node))
                addNewParent(*basket);
            return false;
        }
    // The net twitches and the ball passes, so a throw can rise through the target from below.
    for (const auto& [trigger, node] : {std::pair{&a, contact.nodeA()}, {&b, contact.nodeB()}})
        if (*trigger == "DOWN") {
            if (Basket155* basket = basketOf(node))
                basket->net->run(act::sequence(act::scaleTo(0.1f, 1, 0.8f), act::scaleTo(0.05f, 1, 1)));
            return false;
        }
    return true;
}

void Mode155::onContactSeperate(PhysicsContact& contact) {
    const std::string& a = contact.bodyA().name();
    const std::string& b = contact.bodyB().name();
    // From here on the ball can be caught again, even by the basket it left, which is still the
    // front one and so gives no points.
    if (currentBasket && ballInFlight && ((a == "SCORE" && b == "BALL") || (a == "BALL" && b == "SCORE")))
        currentBasket = nullptr;
}

void Mode155::addNewParent(Basket155& basket) {
    // Scoring comes first because it reads the flying ball's position and moves the caught basket
    // to the front of the list.
    if (&basket != baskets.front())
        scoreCatch(basket);
    seatBall(basket);
}

void Mode155::scoreCatch(Basket155& basket) {
    for (const char* rim : {"SP1", "SP2"})
        if (Node* picture = basket.child(rim))
            picture->setColor(spentRim);
    if (Node* stick = basket.child("SPE"))
        stick->run(act::sequence(act::scaleTo(0.2f, 0.00001f), act::removeSelf()));
    // The old basket lives on for 0.2 seconds to shrink, but leaves `baskets` at once below, so
    // `update` no longer touches it when it is removed.
    baskets.front()->run(act::sequence(act::delay(0.1f), act::scaleTo(0.1f, 0.00001f), act::removeSelf()));

    auto& ring = basket.add<Sprite>({.z = 10, .scale = cleanShot ? 1.5f : 1, .color = rimColour},
                                    "image/Mode155/dunking003.png");
    ring.run(act::sequence(act::spawn(act::scaleBy(0.3f, 2), act::fadeOut(0.3f)), act::hide()));

    const CleanCatch paid = CleanCatch::after(cleanShot, perfectCombo);
    perfectCombo = paid.run;
    int points = paid.points;
    const Vec2 at = basket.position();
    // The texts follow one another: after a clean shot with bounces, the praise comes at 0.1, the
    // bounces at 0.3 and the points at 0.5 seconds. Without either, the points come at 0.1.
    float delay = 0.1f;
    if (cleanShot) {
        addRisingText(*worldNode, {.at = at + Vec2{0, 40}, .z = 10, .color = praiseColour}, praiseWord(paid.run),
                      fonts::bold, 36, {.delay = delay});
        delay = 0.3f;
    }
    if (bounceCount > 0) {
        points += bounceCount;
        addRisingText(*worldNode, {.at = at + Vec2{0, 26}, .z = 10, .color = bounceColour},
                      bounceCount > 1 ? fmt::format("BOUNCE x{}", bounceCount) : "BOUNCE!", fonts::bold, 36,
                      {.then = 20, .thenSeconds = 0.2f, .delay = delay});
        delay += 0.2f;
    }
    addRisingText(*worldNode, {.at = at + Vec2{0, 10}, .z = 10, .color = praiseColour}, fmt::format("+{}", points),
                  fonts::body, 60, {.delay = delay});
    scoreAt(ball->worldBox().centre(), points);
    baskets.erase(baskets.begin());
    createBasket();
}

void Mode155::seatBall(Basket155& basket) {
    // Taken in the basket's coordinates before the ball is removed, so the picture that replaces
    // it does not jump.
    const Vec2 at = basket.toLocal(ball->worldBox().centre());
    ball->remove();
    ballInFlight = false;
    // Already gone when a ball drops back into a basket that has held one.
    if (basket.bottomTrigger)
        basket.bottomTrigger->remove();
    basket.bottomTrigger = nullptr;
    basket.stopAllActions();
    const float r = basket.rotation();
    if (r > 360 - r) {
        // The swing grows with the lean: at 315 it is 45 / 90 * 20 = 10, giving 365, 355, 360.
        // Leans beyond 90 degrees are held to a swing of 20.
        const float d = (360 - r) / 90 * 20;
        basket.run(d > 20 ? wobble(370, -20, 10) : wobble(360 + d / 2, -d, d / 2));
    } else {
        basket.run(act::sequence(act::rotateTo(0.1f, 0), act::delay(0.15f),
                                 act::call([](Node& self) { self.setRotation(0); })));
    }
    ball = &basket.add<Sprite>({.at = at, .z = 5, .name = "BALL"}, "image/Mode155/ball.png");
    followAnchor = basket.seatAnchor;
    // The net's 0.25 seconds match the basket's straightening, so aiming opens as both come to
    // rest. The handle covers a basket that is gone by then.
    basket.net->run(act::sequence(act::delay(0.05f), act::scaleTo(0.1f, 1, 1.3f), act::scaleTo(0.1f, 1, 1),
                                  act::call([this, held = Handle<Basket155>(&basket)](Node&) {
                                      if (held)
                                          currentBasket = held.get();
                                  })));
    const Vec2 seat = followAnchor->position();
    ball->run(act::sequence(act::moveTo(0.1f, seat - Vec2{0, 15}), act::moveTo(0.1f, seat)));
}

// Playing

void Mode155::update(float) {
    for (Basket155* basket : baskets)
        basket->follow();
    // Waits for the settling moves to finish, then keeps the ball on the seat as the net is
    // pulled. Ball and seat share a parent, so the position needs no conversion.
    if (followAnchor && ball->actionCount() == 0)
        ball->setPosition(followAnchor->position());
    const float h = winSize.height;
    const Vec2 lower = baskets.front()->toWorld({});
    const Vec2 c = ball->worldBox().centre();
    // Holds the ball between a third and half of the window's height: at 1200 high, a ball at 650
    // shifts the world down 50. Once it is 100 below the lower basket it is no longer followed, so
    // it can fall out of the window.
    if (c.y > h / 2)
        worldNode->shift({0, h / 2 - c.y});
    else if (c.y < h / 3 && c.y > lower.y - 100)
        worldNode->shift({0, h / 3 - c.y});
    if (c.y >= missLine)
        return;
    // Before the first point a miss costs nothing: the world slides back to its starting height
    // and the ball drops in again.
    if (score == 0) {
        worldNode->run(act::moveTo(0.2f, {worldNode->x(), 0}));
        putBack();
    } else if (!isOver)
        gameOver();
}

void Mode155::putBack() {
    resetBasket(*baskets.front());
    // With no current basket the dropped ball can be caught at once; `addBallbody` then sets the
    // flight flag again.
    currentBasket = nullptr;
    ballInFlight = cleanShot = false;
    bounceCount = 0;
    ball->remove();
    dropBallIn();
}

Node* Mode155::restore() {
    // Cleared before the new drop, so that touches are accepted and another miss can end the game.
    isOver = false;
    putBack();
    return ball;
}

// The bot

Move Mode155::moveOnBoard() const {
    // No move until the ball rests on its seat, with its settling moves done and a target present.
    if (!isAiming() || isOver || !isTouchEnabled() || ball->actionCount() > 0 || baskets.size() < 2)
        return {};
    // Tries throws over a grid of aims and pulls, and takes the one whose fall passes nearest the target's sensor.
    const Vec2 start = worldNode->toLocal(ball->worldBox().centre());
    const Vec2 goal = worldNode->toLocal(baskets[1]->toWorld({0, -20}));
    const float radius = ball->width() / 2;
    // A throw that grazes a rim post of the target goes astray.
    std::array<Vec2, 2> posts;
    for (int side = 0; side < 2; ++side)
        posts[side] = worldNode->toLocal(baskets[1]->toWorld({side == 0 ? -75.0f : 75.0f, 0}));
    // A post's corner is about 7 from its centre, so 12 leaves some 5 points to spare.
    const float postReach = radius + 12;
    const float gravity = -frame.world.gravity.y;
    const float arrowHeight = aimArrow->height();
    struct Throw {
        float degrees, pull, miss;
    };
    // If no throw reaches the goal, the pull stays 0 and the swipe has no length.
    Throw best{0, 0, 1e9f};
    for (float degrees = -50; degrees <= 50; degrees += 1)
        for (float pull = 61; pull <= 300; pull += 4) {
            // Repeats the formula of `onTouchMoved`, and the speed below that of the release; they
            // must change together.
            const float q = std::clamp(pull / pullPerStretch + 0.7f, 1.0f, 2.2f);
            const float radians = degrees * std::numbers::pi_v<float> / 180;
            Vec2 at = start;
            Vec2 v = Vec2{std::sin(radians), std::cos(radians)} * (arrowHeight * q / 2 * throwSpeed);
            const float step = 1.0f / 180;
            // Follows up to 540 / 180 = 3 seconds of flight.
            for (int k = 0; k < 540; ++k) {
                const Vec2 before = at;
                v.y -= gravity * step;
                at += v * step;
                if (std::abs(at.x) > wallReach - radius) {
                    // The centre is put back at the wall, and the bounce keeps half the sideways
                    // speed.
                    at.x = std::copysign(wallReach - radius, at.x);
                    v.x = -v.x * 0.5f;
                }
                if (std::ranges::any_of(posts, [&](Vec2 post) { return post.distanceTo(at) < postReach; }))
                    break;
                if (v.y < 0 && before.y >= goal.y && at.y < goal.y) {
                    // The small share of the pull breaks near ties in favour of shorter drags: a
                    // pull of 200 adds 0.2.
                    const float miss = std::abs(at.x - goal.x) + pull / 1000;
                    if (miss < best.miss)
                        best = {degrees, pull, miss};
                    break;
                }
            }
        }
    const float radians = best.degrees * std::numbers::pi_v<float> / 180;
    const Vec2 from = winSize.at({0.5f, 0.6f});
    // The drag runs against the aim: a pull of 100 at 0 degrees is a swipe of (0, -100), straight
    // down.
    return {.points = {from}, .swipe = Vec2{std::sin(radians), std::cos(radians)} * -best.pull};
}

} // namespace nivaro
