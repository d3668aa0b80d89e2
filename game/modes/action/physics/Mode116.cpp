/*
 * Throws a bottle as a physics body and judges how it lands. The end of a swipe sets its speed and
 * spin; update then slows the spin until the first contact, straightens a nearly upright bottle
 * and waits for it to come to rest, and checkFaild scores or bursts it. Three flags carry this
 * order: thrown bars another throw, spinning marks the flight before a contact, and judging keeps
 * one landing from being judged twice.
 */
#include "game/modes/action/physics/Mode116.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace nivaro {
namespace {

constexpr const char* bottlePicture = "image/BottleFlip/bottle001.png";
constexpr float tableTop = 180;
// The legs stand at 0 and the table is laid at tableTop, so their height has to equal it for them
// to meet.
constexpr Size legSize{32, 180};
constexpr float legInset = 120;
constexpr float tableHeight = 30;
constexpr int tableZ = 3;
/// Below the middle of the window, where a new bottle appears.
constexpr float bottleDrop = 180;
constexpr int capTag = 110;
constexpr int uprightTag = 1110;
/// Radians a second, and what is left of it each frame of the flight.
constexpr float spin = 7.5f;
// Applied once a frame, so the turn depends on the frame rate. At 60 frames a second a throw of
// 2225 is back at its height after 2 * 2225 / 3500, about 1.27 s or 76 frames, while the spin adds
// up to about 6.27 radians, one full turn. A change to gravity, spin or this factor upsets that
// balance.
constexpr float spinKept = 0.988f;
constexpr float slowestSpin = 0.05f;
constexpr float fastestThrow = 3000;
constexpr float slowestThrow = 180;
constexpr float longestHold = 5;
constexpr float shortestHold = 0.02f;
/// Degrees from upright within which a bottle that touches something is stood up.
constexpr float catchAngle = 15;
constexpr float judgeAngle = 5;
constexpr int burstZ = 10;
constexpr float burstSpread = 40;
/// The rise of the bot's quick swipe, which lands the bottle after one turn.
constexpr float bestRise = 89;

constexpr PhysicsMaterial bottleMaterial{.density = 2, .restitution = 0.75f, .friction = 0.95f};
constexpr PhysicsMaterial wallMaterial{.density = 0, .restitution = 0, .friction = 0.95f};
constexpr PhysicsMaterial tableMaterial{.density = 0, .restitution = 0.1f, .friction = 0.5f};

// Each side's collision mask holds a bit of the other's category (6 & 2 and 1 & 5), and so does
// contactTest 3. Without the latter no contact would end the spinning.
constexpr BodyMasks bottleMasks{.category = 6, .contactTest = 3, .collision = 5};
constexpr BodyMasks stillMasks{.category = 1, .contactTest = 3, .collision = 2, .still = true};

PhysicsBody& addStaticEdgeBox(Node& node, Size size, const PhysicsMaterial& material) {
    return setMasks(setPhysicsBody(node, PhysicsBody::createEdgeBox(size, material, 1)), stillMasks);
}

/// The middle of the area of a simple polygon.
Vec2 centroidOf(std::span<const Vec2> corners) {
    // The shoelace sum: its sign follows the winding but cancels in the division, so corners may
    // run either way round. The polygon must have an area other than zero.
    float twiceArea = 0;
    Vec2 sum;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        const float cross = a.x * b.y - b.x * a.y;
        twiceArea += cross;
        sum += (a + b) * cross;
    }
    return sum * (1 / (3 * twiceArea));
}

/// Whole degrees, as the bottle's turn is judged.
int wholeDegrees(float degrees, int period) {
    return std::abs(static_cast<int>(degrees)) % period;
}

} // namespace

float Mode116::throwSpeed(float rise, float seconds) {
    if (rise <= 0 || seconds >= longestHold)
        return 0;
    // The two formulas agree at shortestHold, as 0.5 / 0.02 is 25, so a touch that no frame has
    // timed does not divide by zero. A rise of 89 held for 0.01 s gives 2225; held for half a
    // second it gives 89, which is too slow to throw.
    const float speed = std::min(seconds < shortestHold ? rise * 25 : rise * 0.5f / seconds, fastestThrow);
    return speed > slowestThrow ? speed : 0;
}

bool Mode116::standsUpright(float degrees) {
    // Whole turns drop out and the fraction is cut off: 724.9 becomes 4 and stands, 355.9 becomes
    // 355 and does not.
    const int m = wholeDegrees(degrees, 360);
    return m < judgeAngle || m > 360 - judgeAngle;
}

bool Mode116::isSquare(float degrees) {
    // A bottle at 93 degrees gives 3 and is ready to be judged, though it is not upright; one
    // leaning at 45 is left to fall further.
    const int m = wholeDegrees(degrees, 90);
    return m < judgeAngle || m > 90 - judgeAngle;
}

// Building

void Mode116::initBaseModeStruct() {
    playsOnAfterContinue = heroBackSeconds;
    frame.world = {.gravity = {0, -3500}, .startsAfter = 0.0f};
    // Each throw plays a note; no way back is offered in play.
    frame.song.playsOnTimer = false;
    frame.ending.delay = 0.5f;
    frame.back.exists = false;
    keepsTileColor = true;
}

void Mode116::buildGame() {
    createCloud();
    if (colorManage->colorMode == ColorManage::perTileMode)
        colorManage->getRandomTileColors(colorManage->colorNum);
    // Set before createRoleBody, which paints the glass with it. The burst and a bottle made by
    // restore use it again, so the colour lasts the whole game.
    bottleColour = colorManage->currentTileColor.withAlpha(255);
    createGround();
    createRoleBody();
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                                {{{"Slide To Throw The Bottle", 30}, {"尽情的扔瓶子吧", 34}, {0, 0}}}, fonts::title());
    keepBelowHelp(*helpFinger);
    if (modeID != 1)
        scoreLabel->setNumber(0);
}

void Mode116::createGround() {
    const float w = winSize.width, h = winSize.height;
    for (const float x : {legInset, w - legInset - legSize.width})
        add<ColorLayer>({.at = {x, 0}, .z = tableZ}, colors::black, legSize);
    for (const float x : {0.0f, w})
        addStaticEdgeBox(add<Node>({.at = {x, h / 2}}), {2, h}, wallMaterial);
    const Size table{w, tableHeight};
    addStaticEdgeBox(add<ColorLayer>({.at = {0, tableTop}, .z = tableZ}, colors::black, table), table, tableMaterial);
}

void Mode116::createRoleBody() {
    bottle_ = &add<Node>({.at = {winSize.width / 2, winSize.height / 2 - bottleDrop}});
    auto& glass = bottle_->add<Sprite>({.color = bottleColour}, bottlePicture);
    const float W = glass.width(), H = glass.height();
    // Puts the origin 68 points below the picture's middle. The outline is measured from there:
    // its foot at 70 - H / 2 lies 2 points above the picture's lower edge.
    glass.setAnchor({0.5f, (H / 2 - 68) / H});
    glass.add<Sprite>({.at = glass.size().centre()}, "image/BottleFlip/bottle002.png");
    const float g = (W - 2) / 2;
    std::array<Vec2, 6> outline{{{-g, 70 - H / 2},
                                 {-g, H / 2 + 10},
                                 {-g + 20, H / 2 + 70},
                                 {g - 20, H / 2 + 70},
                                 {g, H / 2 + 10},
                                 {g, 70 - H / 2}}};
    // A body turns and weighs about its node's origin, so the node stands at the middle of the bottle's glass, not
    // near its foot: a bottle weighted at its foot would right itself from almost any landing.
    const Vec2 middle = centroidOf(outline);
    for (Vec2& corner : outline)
        corner -= middle;
    // The node moves by middle while the outline, the glass and the cap's marker move back by it,
    // so nothing shifts on the screen. All of them have to change together.
    bottle_->shift(middle);
    glass.setPosition(-middle);
    bottle_->add<Node>({.at = Vec2{0, 60} - middle, .tag = capTag});
    setMasks(setPhysicsBody(*bottle_, PhysicsBody::createPolygon(outline, bottleMaterial)), bottleMasks);
}

// Throwing

bool Mode116::onTouchBegan(const Touch& touch) {
    if (isOver)
        return false;
    start();
    touching = true;
    touchStart = touch.location;
    return true;
}

void Mode116::onTouchEnded(const Touch& touch) {
    touching = false;
    const float speed = throwSpeed(touch.location.y - touchStart.y, holdTime);
    // Cleared before the early return, or a swipe that throws nothing would add its time to the
    // next one.
    holdTime = 0;
    if (thrown || !bottle_ || isOver || speed == 0)
        return;
    musicManager->autoPlayMusic();
    spinning = thrown = true;
    PhysicsBody& body = *physicsBody(*bottle_);
    // The sideways part of the swipe picks only the direction of the spin; the throw itself goes
    // straight up. A swipe with no sideways part takes the negative spin.
    body.setAngularVelocity(touch.location.x - touchStart.x > 0 ? spin : -spin);
    body.setVelocity({0, speed});
}

void Mode116::onTouchCancelled(const Touch&) {
    touching = false;
    holdTime = 0;
}

// Landing

void Mode116::update(float dt) {
    if (touching)
        holdTime += dt;
    if (!thrown || !bottle_)
        return;
    PhysicsBody& body = *physicsBody(*bottle_);
    if (spinning) {
        const float turn = body.angularVelocity();
        body.setAngularVelocity(std::abs(turn) >= slowestSpin ? turn * spinKept : 0);
    } else if (!bottle_->hasAction(uprightTag)) {
        // Adding ten turns makes a small negative angle positive: -10 becomes 3590 and then 350.
        // Below, 350 is set as -10, so that the bottle straightens through 10 degrees and not
        // through 350. The tag keeps a running action from being started again each frame.
        const int r = static_cast<int>(bottle_->rotation() + 3600) % 360;
        if (r < catchAngle || r > 360 - catchAngle) {
            body.resetForces();
            body.setVelocity({});
            body.setAngularVelocity(0);
            body.setAngularDamping(0);
            bottle_->setRotation(static_cast<float>(r > 180 ? r - 360 : r));
            bottle_->run(act::rotateTo(0.1f, 0), uprightTag);
        }
    }
    const Vec2 velocity = body.velocity();
    // The vertical speed also passes through zero at the top of the flight; the test of spinning
    // keeps that from counting as rest.
    if (std::abs(velocity.x) < 1 && std::abs(velocity.y) < 1 && !spinning && judging && isSquare(body.rotation()) &&
        !isScheduled(&Mode116::checkFaild))
        scheduleOnce(&Mode116::checkFaild, 0.1f);
}

bool Mode116::onContactBegin(PhysicsContact& contact) {
    if (!contact.nodeA() || !contact.nodeB())
        return false;
    // The first touch of anything, wall or table, ends the flight and lets update straighten and
    // judge the bottle.
    spinning = false;
    return true;
}

void Mode116::checkFaild() {
    if (!bottle_ || isOver)
        return;
    PhysicsBody& body = *physicsBody(*bottle_);
    body.setVelocity({});
    body.setAngularVelocity(0);
    if (standsUpright(body.rotation())) {
        // Stays false until the slide to the middle is over, because thrown is still true until
        // then and update would judge the same landing again.
        judging = false;
        musicManager->getScoreSound();
        rushScore(-1, bottle_->toWorld({}));
        // Only the first way of playing shows its count.
        if (modeID != 1)
            scoreLabel->setNumber(0);
        bottle_->run(act::sequence(act::moveTo(0.08f, {winSize.width / 2, bottle_->y()}), act::call([this](Node&) {
                                       judging = true;
                                       thrown = false;
                                   })));
        return;
    }
    // Read while the bottle still exists, as the marker goes with it.
    const Vec2 cap = toLocal(bottle_->child(capTag)->toWorld({}));
    for (const float side : {burstSpread, -burstSpread})
        monsterDieFunc(*this, cap + Vec2{side, 0}, burstZ, bottleColour, 1);
    bottle_->remove();
    // The touch, update and bot code test this pointer before they use the body.
    bottle_ = nullptr;
    gameOver();
}

// Continuing and the end

Node* Mode116::restore() {
    createRoleBody();
    // The lost throw left thrown set, and without this the new bottle could not be thrown.
    thrown = spinning = false;
    judging = true;
    roleOut(*bottle_, 1, {});
    return bottle_;
}

int Mode116::diamondsFor(int score) {
    return std::min(score, 100);
}

int Mode116::earnedDiamonds() const {
    return diamondsFor(score);
}

// The bot

Move Mode116::moveOnBoard() const {
    // mayThrow comes first, as it rules out a null bottle before its body is read. The speed test
    // waits for a bottle that is still dropping.
    if (!mayThrow() || !isTouchEnabled() || std::abs(physicsBody(*bottle_)->velocity().y) > 1)
        return {};
    return {.points = {winSize.at({0.5f, 0.3f})}, .swipe = {0, bestRise}};
}

} // namespace nivaro
