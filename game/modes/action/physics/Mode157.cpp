/*
 * Runs a catching game: a net follows the finger, and balls thrown in from the sides or dropped
 * from above have to fall through it. update counts down spawnTimer and lets planSpawn choose each
 * throw, and a ball goes from isNew to entered to isCaught as contacts report the net's upper and
 * lower sensor in that order. A ball that falls out of the window uncaught ends the game. Catches
 * without a rim touch build perfectCombo, which switches fireMode, the look shared by the backdrop
 * and the balls.
 */
#include "game/modes/action/physics/Mode157.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/CleanCatch.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/shell/Fonts.h"
#include "game/shell/MotionStreak_N.h"
#include "game/shell/Shake.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* netFile = "image/Mode157/Basketball_lankuang/Basketball_lankuang.ExportJson";
constexpr Color normalBackdrop{50, 50, 50, 255};
constexpr Color fireBackdrop{14, 14, 14, 255};
constexpr Color pointsColour{220, 220, 220};
constexpr std::array<Color, 3> praiseColours{{{5, 180, 234}, {235, 153, 56}, {255, 48, 125}}};
constexpr float bodiesAfter = 0.05f;
constexpr float smallBall = 0.8f;
/// The net hangs this far above a finger that lands, and less above one that slides.
constexpr float liftOnLanding = 200;
constexpr float liftOnSliding = 150;
// A finger within this distance of the top or bottom edge steers the net sideways only.
constexpr float edgeBand = 100;
constexpr float lowestNet = 150;
constexpr float ballGap = 0.5f;
constexpr int ballZ = 2;
constexpr int netZ = 9;

constexpr PhysicsMaterial rimMaterial{.density = 1000, .restitution = 0.5f, .friction = 0.5f};
constexpr PhysicsMaterial insideMaterial{.density = 1, .restitution = 0.2f, .friction = 0};
constexpr PhysicsMaterial ballMaterial{.density = 0.1f, .restitution = 0.5f, .friction = 0.5f};

/// The rim's posts stand 130 apart on their inner faces.
constexpr std::array<BoxPart, 4> netParts{{
    {"SIDE", {-75, -20}, {20, 50}, 3, 1, rimMaterial, -8},
    {"SIDE", {75, -20}, {20, 50}, 3, 1, rimMaterial, 8},
    {"UP", {0, -20}, {10, 10}, 9, 128, rimMaterial},
    {"DOWN", {0, -90}, {100, 40}, 9, 1 << 7, insideMaterial},
}};

constexpr std::array<const char*, 3> fireParticles{{"image/Mode157/toulanlizi/xinmoshituowei-02.plist",
                                                    "image/Mode157/toulanlizi/xinmoshituowei-03.plist",
                                                    "image/Mode157/toulanlizi/xinmoshituowei-04.plist"}};

} // namespace

// The net

Basket157::Basket157() {
    // The armature is made by name on the next line, so its file has to be in the cache first.
    armatureCache().add(netFile);
    rimArmature = &add<Armature>({.at = {0, -40}, .anchor = {0.5f, 0.5f}}, "Basketball_lankuang");
    rimArmature->play(idle);
    // The idle sway loops and calls back at each pass, which leaves it swaying.
    rimArmature->setOnComplete([this] {
        // A rim hit or a catch plays at double speed and ends here, which puts speed and sway
        // back; until then playCollisionEffect refuses to break off a catch.
        if (effectState == idle)
            return;
        effectState = idle;
        rimArmature->setSpeed(1);
        rimArmature->play(idle);
    });
    run(act::after(bodiesAfter, act::call([](Node& self) { static_cast<Basket157&>(self).addBodies(); })));
}

void Basket157::addBodies() {
    const std::vector<Node*> parts = addBoxParts(*this, netParts);
    upSensor = partNamed(parts, "UP");
    downSensor = partNamed(parts, "DOWN");
}

// n is both the animation to play and the new state. A rim hit can be cut short by another effect,
// a catch by none.
void Basket157::playCollisionEffect(int n) {
    if (effectState == caught)
        return;
    effectState = n;
    rimArmature->setSpeed(2);
    rimArmature->play(n);
}

// A ball

Ball157::Ball157(bool isBig) : isBig(isBig) {
    ballSprite = &add<Sprite>({}, "image/Mode157/ball.png");
    auto& body = setPhysicsBody(*this, PhysicsBody::createCircle(ballSprite->width() / 2, ballMaterial));
    setMasks(body, 17, 1, "BALL");
    body.setAngularDamping(0.2f);
    if (!isBig)
        setScale(smallBall);
    schedule(&Ball157::moveStreak);
}

// Needs a parent, because the streak is the ball's sibling, and so can't run in the constructor.
// It also creates fireTrail, which setFireLook and showsFire use unchecked. The streak's width
// follows the ball: 96 is 0.8 of 120.
void Ball157::createStreak() {
    fireTrail = &add<Node>({.z = -1, .scale = 5, .visible = false});
    for (const char* file : fireParticles)
        fireTrail->add<ParticleSystem>({}, file, ParticleOptions{.positions = ParticlePositions::Free}).stop();
    streak = &parent()->add<MotionStreak_N>({.z = z() - 1}, 0.3f, 2, isBig ? 120.0f : 96.0f, Color{245, 245, 245},
                                            "image/Mode157/dunkcatch001.png");
    streak->setPosition(position());
}

// Acts on the flames only when the look changes, so a second call with the same value doesn't
// restart them. The streak may be gone already after a touch of the net, hence the test.
void Ball157::setFireLook(bool on) {
    if (streak)
        streak->setVisible(!on);
    // A hidden trail does not burn, which saves its particles' work.
    if (on != fireTrail->isVisible())
        for (Node* flames : fireTrail->children())
            on ? static_cast<ParticleSystem*>(flames)->restart() : static_cast<ParticleSystem*>(flames)->stop();
    fireTrail->setVisible(on);
    ballSprite->setPicture(on ? "image/Mode157/ball2.png" : "image/Mode157/ball.png");
}

bool Ball157::showsFire() const {
    return fireTrail->isVisible();
}

void Ball157::dropStreak() {
    if (streak)
        streak->remove();
    streak = nullptr;
}

// The streak is a child of the ball's parent, not of the ball, so removing the ball alone would
// leave it on screen.
void Ball157::removeWithStreak() {
    dropStreak();
    remove();
}

void Ball157::moveStreak(float dt) {
    if (const PhysicsBody* body = physicsBody(*this); streak && body)
        streak->setPosition(position() + body->velocity() * dt);
}

// The rules

Mode157::Spawn Mode157::planSpawn(int score, Size window) {
    // Picks what to throw from the score. Up to 5 points there are only single throws; above that
    // one in ten is a volley, and above 20 one in five of the rest is a drop, 18 in 100 overall. A
    // single throw keeps Spawn's own count, size and timing.
    const float w = window.width, h = window.height;
    Spawn spawn;
    const bool fromLeft = randomInt(1, 2) == 1;
    spawn.velocity = fromLeft
                         ? Vec2{static_cast<float>(randomInt(400, 500)), static_cast<float>(randomInt(400, 500))}
                         : Vec2{static_cast<float>(randomInt(-500, -400)), static_cast<float>(randomInt(400, 500))};
    const float startX = fromLeft ? -100 : w + 100;
    if (randomInt(1, 10) == 1 && score > 5) {
        spawn.kind = Spawn::volley;
        spawn.at = {startX, std::trunc(2 * h / 3 + randomReal() * h / 3)};
        spawn.count = randomInt(3, 5);
        // Balls of a volley leave 0.5 s apart, so three go at 0, 0.5 and 1 s, and the 2 s worked
        // out here leaves one second after the last.
        spawn.nextIn = ballGap * static_cast<float>(spawn.count) + 0.5f;
        spawn.isBig = randomInt(1, 2) == 1;
        return spawn;
    }
    if (randomInt(1, 5) == 1 && score > 20) {
        spawn.kind = Spawn::drop;
        spawn.nextIn = 1.5f;
        spawn.at = {static_cast<float>(randomInt(100, static_cast<int>(w - 100))), h + 200};
        spawn.velocity = {};
        spawn.firstAfter = ballGap;
        if (randomInt(1, 5) == 1) {
            spawn.count = randomInt(2, 4);
            spawn.nextIn += ballGap * static_cast<float>(spawn.count);
        }
        return spawn;
    }
    spawn.at = {startX, 2 * h / 3 + randomReal() * h / 3};
    return spawn;
}

// x follows the finger everywhere, y only outside the edge bands. At height 1386 a finger landing
// at 400 puts the net at 600, one sliding there at 550; landing at 1250 asks for 1450 and is held
// at 1286. std::clamp needs a height of at least 250.
Vec2 Mode157::placeNet(Vec2 net, Vec2 finger, bool began, float height) {
    if (finger.y > edgeBand && finger.y < height - edgeBand)
        net.y = finger.y + (began ? liftOnLanding : liftOnSliding);
    return {finger.x, std::clamp(net.y, lowestNet, height - edgeBand)};
}

// Building

void Mode157::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    // Thirty substeps of 1/1800 s make 1/60 s. Updates and bodies go on after the game ends, so
    // update and the delayed throws test isOver themselves.
    frame.world = {.gravity = {0, -1500},
                   .startsAfter = std::nullopt,
                   .subSteps = 30,
                   .subStep = 1.0f / 1800,
                   .updatesWhileOver = true,
                   .stepsWhileOver = true};
    frame.ending = {.once = true, .pointsPerDiamond = 15};
    frame.back.exists = false;
}

void Mode157::infoData() {
    fireMode = hintsHidden = false;
    perfectCombo = 0;
    isStepping = true;
    spawnTimer = 1;
    balls.clear();
}

void Mode157::buildGame() {
    infoData();
    if (scoreBg)
        scoreBg->setVisible(false);
    if (scoreLabel)
        scoreLabel->setColor(pointsColour);
    backdrop = &addColourBackdrop(normalBackdrop, "COLORLAYER");
    addFourClouds(*this, -1);
    infoScene();
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.78f}), .z = netZ, .opacity = 0},
                                {{{"Slide to control net", 28}, {"滑动屏幕", 30}, {0, 20}},
                                 {{"Catch the basketballs", 28}, {"控制篮框 接住来球", 30}, {0, -20}}},
                                fonts::body);
    keepBelowHelp(*helpFinger);
    helpFinger->setCascadeOpacity(false);
    slidingHand = SlidingHand::add(*this, {winSize.width / 2, 260}, "image/universal/helphand005.png",
                                   "image/universal/helphand004.png");
    touchPointer =
        &add<Sprite>({.at = {winSize.width / 2, 300}, .z = 99, .scale = 0.75f, .rotation = -30, .visible = false},
                     "image/Mode157/w_p_finger2.png");
}

void Mode157::infoScene() {
    // Carries the delayed throws as actions of its own, so restore can cancel them all with one
    // stopAllActions.
    spawner = &add<Node>();
    basket = &add<Basket157>({.at = {winSize.width / 2, winSize.height / 3}, .z = netZ});
}

// Playing

bool Mode157::onTouchBegan(const Touch& touch) {
    if (isOver)
        return false;
    if (!hintsHidden) {
        hintsHidden = true;
        slidingHand.fade();
        start();
    }
    basket->setPosition(placeNet(basket->position(), touch.location, true, winSize.height));
    touchPointer->setPosition(touch.location + Vec2{50, 0});
    touchPointer->run(act::scaleTo(0.1f, 0.65f));
    return true;
}

void Mode157::onTouchMoved(const Touch& touch) {
    basket->setPosition(placeNet(basket->position(), touch.location, false, winSize.height));
    touchPointer->setPosition(touch.location + Vec2{50, 0});
}

void Mode157::onTouchEnded(const Touch&) {
    touchPointer->run(act::scaleTo(0.1f, 0.75f));
}

void Mode157::update(float dt) {
    if (isOver)
        return;
    // Handles one fallen ball a frame; a second one waits for the next update. The ball leaves the
    // list, and its catch state is read, before the node is removed.
    const auto fallen = std::ranges::find_if(balls, [](const Ball157* ball) { return ball->y() < 0; });
    if (fallen != balls.end()) {
        Ball157& ball = **fallen;
        balls.erase(fallen);
        const bool caught = ball.catchState == Ball157::isCaught;
        ball.removeWithStreak();
        if (!caught)
            return gameOver();
    }
    spawnTimer -= dt;
    if (spawnTimer < 0)
        createBall();
}

void Mode157::createBall() {
    const Spawn spawn = planSpawn(score, winSize);
    spawnTimer = spawn.nextIn;
    if (spawn.kind == Spawn::drop)
        warnOfDrop(spawn.at.x);
    for (int i = 0; i < spawn.count; ++i) {
        const float due = spawn.firstAfter + ballGap * static_cast<float>(i);
        // The plan is captured by value since delayed throws run after this function has returned,
        // and isOver is tested then because the game may have ended meanwhile.
        const auto make = [this, spawn](Node&) {
            if (!isOver)
                physicsBody(getBall(spawn.at, spawn.isBig))->setVelocity(spawn.velocity);
        };
        if (due <= 0)
            make(*this);
        else
            spawner->run(act::after(due, act::call(make)));
    }
}

Ball157& Mode157::getBall(Vec2 position, bool isBig) {
    // The order matters: createStreak needs the parent that add gives, and setFireLook needs the
    // trail that createStreak makes. A ball thrown in fire mode thus starts burning.
    auto& ball = add<Ball157>({.at = position, .z = ballZ}, isBig);
    balls.push_back(&ball);
    ball.createStreak();
    ball.setFireLook(fireMode);
    const int spin = position.x < winSize.width / 2 ? randomInt(-10, -5) : randomInt(5, 10);
    physicsBody(ball)->setAngularVelocity(static_cast<float>(spin));
    return ball;
}

void Mode157::warnOfDrop(float x) {
    auto& mark = add<Sprite>({.z = ballZ, .color = Color{255, 156, 0}}, "image/Mode157/dunkcatch002.png");
    mark.setPosition({x, winSize.height - mark.height()});
    // The mark blinks for 0.5 s, the same as the drop's firstAfter, so it goes as the first ball
    // is made 200 points above the window.
    mark.run(act::sequence(act::blink(0.5f, 2), act::removeSelf()));
}

// Catching

bool Mode157::onContactBegin(PhysicsContact& contact) {
    const bool firstIsBall = contact.bodyA().name() == "BALL";
    const bool secondIsBall = contact.bodyB().name() == "BALL";
    // Equal means two balls or none, so past this test exactly one side is a ball.
    if (firstIsBall == secondIsBall)
        return true;
    auto* ball = dynamic_cast<Ball157*>(firstIsBall ? contact.nodeA() : contact.nodeB());
    Node* part = firstIsBall ? contact.nodeB() : contact.nodeA();
    auto* net = part ? dynamic_cast<Basket157*>(part->parent()) : nullptr;
    if (!ball || !net)
        return true;
    const std::string& other = (firstIsBall ? contact.bodyB() : contact.bodyA()).name();
    if (other == "SIDE") {
        net->playCollisionEffect(Basket157::rimHit);
        // Stays set for the ball's life, so a post hit long before the catch still makes it
        // unclean.
        ball->touchedRim = true;
        ball->dropStreak();
    } else if (other == "UP") {
        // Only a new ball can enter, so a caught one that meets UP again isn't counted twice. DOWN
        // without UP before it, as from below, catches nothing.
        if (ball->catchState == Ball157::isNew)
            ball->catchState = Ball157::entered;
        ball->dropStreak();
    } else if (other == "DOWN" && ball->catchState == Ball157::entered) {
        catchBall(*ball);
    }
    return true;
}

void Mode157::catchBall(Ball157& ball) {
    basket->playCollisionEffect(Basket157::caught);
    // Set before setLook, which skips caught balls: this one keeps the look it fell in with.
    ball.catchState = Ball157::isCaught;
    const bool clean = !ball.touchedRim;
    const CleanCatch paid = CleanCatch::after(clean, perfectCombo);
    perfectCombo = paid.run;
    if (clean) {
        if (perfectCombo == 3) {
            fireMode = true;
            setLook(true);
        }
        // Run 1 takes colour 0, run 2 colour 1, and 3 or more colour 2; the index needs a clean
        // catch to leave a run of at least 1.
        addRisingText(*basket, {.at = {0, 70}, .z = -1, .color = praiseColours[std::min(perfectCombo, 3) - 1]},
                      praiseWord(perfectCombo), fonts::bold, 36);
        basket->rim().run(Shake::create(0.1f, 5));
    } else {
        fireMode = false;
        setLook(false);
    }
    addRisingText(*basket, {.at = {0, 30}, .z = -1, .color = pointsColour}, fmt::format("+{}", paid.points), "arial",
                  60);
    scoreAt(basket->toWorld({}), paid.points);
}

void Mode157::setLook(bool fire) {
    backdrop->setColor(fire ? fireBackdrop : normalBackdrop);
    for (Ball157* ball : balls)
        if (ball->catchState != Ball157::isCaught)
            ball->setFireLook(fire);
}

// Losing and continuing

void Mode157::GameOverShow(int diamonds, bool isSuccess, bool lowerIsBetter) {
    PhysicsBoard::GameOverShow(diamonds, isSuccess, lowerIsBetter);
    touchPointer->setVisible(false);
}

Node* Mode157::restore() {
    for (Ball157* ball : balls)
        ball->removeWithStreak();
    balls.clear();
    // Throws of a volley still waiting would otherwise drop into the resumed game, ahead of the
    // one second that spawnTimer allows.
    spawner->stopAllActions();
    fireMode = false;
    spawnTimer = 1;
    return basket;
}

// The bot

Move Mode157::moveOnBoard() const {
    if (!isTouchEnabled() || isOver)
        return {};
    // The net waits at a third of the height below the ball that comes down through that height first.
    const float catchY = winSize.height * 0.35f;
    const float gravity = -frame.world.gravity.y;
    const Ball157* next = nullptr;
    float soonest = 1e9f, x = basket->x();
    for (const Ball157* ball : balls) {
        const PhysicsBody* body = physicsBody(*ball);
        if (ball->catchState == Ball157::isCaught || !body || ball->y() < catchY - 60)
            continue;
        // The time at which it has fallen to the net's opening, from y = y0 + vy t - g t² / 2.
        const Vec2 v = body->velocity();
        // The opening is 20 below the net's centre, matching the UP sensor at y -20. From rest 750
        // points up, t is sqrt(2 * 1500 * 750) / 1500 = 1 s, and a ball going 400 points a second
        // sideways is met 400 points further on. The max keeps the root real for a ball already
        // under that line.
        const float drop = ball->y() - (catchY - 20);
        const float t = (v.y + std::sqrt(std::max(0.0f, v.y * v.y + 2 * gravity * drop))) / gravity;
        if (t < soonest) {
            soonest = t;
            next = ball;
            x = ball->x() + v.x * t;
        }
    }
    // Takes off the lift that placeNet will add, 150 for a slide or 200 for the touch that starts
    // the game, so the net itself ends up at catchY.
    const float fingerY = (hintsHidden ? catchY - liftOnSliding : catchY - liftOnLanding);
    return Move{.points = {{std::clamp(x, 0.0f, winSize.width), fingerY}}, .holds = true, .slides = next != nullptr};
}

} // namespace nivaro
