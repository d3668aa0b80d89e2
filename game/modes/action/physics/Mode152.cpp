/*
 * Runs a shooting game on a board without gravity, driven by touches, physics contacts and timed
 * actions. A release gives the loaded ball a body and a speed and adds it to `balls`, the list
 * that blasts, the bot and the final count read. Contacts then fuse balls or set off a bomb, while
 * `update` starts the burst of top-level balls and looks for the end. After a shot `canShoot`
 * stays false until the next ball has popped in, and `nextType` is redrawn only once a ball has
 * been made from its old value. Bodies and nodes carry separate names: the body's tells whether
 * contacts count, the node's marks a ball that is about to go.
 */
#include "game/modes/action/physics/Mode152.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/modes/action/boards/Aiming.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/shell/Fonts.h"
#include "game/shell/MotionStreak_N.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* ballPicture = "image/Mode152/fuseBallz_ball.png";
constexpr const char* numberFont = "texgyreadventor-bold.ttf";
// Indexed by type - 1: five colours, then the grey of the bomb, so the order must match the type
// numbers.
constexpr std::array<Color, 6> tints{
    {{165, 48, 215}, {68, 229, 91}, {255, 66, 148}, {255, 136, 46}, {13, 152, 234}, {100, 100, 100}}};
constexpr Color boardColour{42, 42, 42};
constexpr Color frameColour{74, 74, 74};
// Types 1 to 3 come in pairs that can fuse with each other; 4 and 5 start alone and need a shot
// ball.
constexpr std::array startingTypes{1, 1, 2, 2, 3, 3, 4, 5};

constexpr int startingSupply = 15;
constexpr int supplyAfterContinue = 5;
constexpr int ballsOfABlast = 4;
constexpr int pointsOfABlast = 5;
/// Points a second for each point of the arrow's length.
constexpr float launchSpeed = 20;
// A shot ball keeps this higher damping for as long as it lives, so it slows sooner than balls
// made on the board.
constexpr float shotDamping = 0.8f;
constexpr float boardDamping = 0.5f;
/// Points a second on each axis.
constexpr float restSpeed = 5;
constexpr float pushReach = 150;
constexpr float bombPush = 20;
constexpr float blastPush = 40;
constexpr float reloadAfter = 0.5f;
constexpr float previewScale = 0.3f;
constexpr float shooterBelowBoard = 53;
constexpr float bumperRadius = 200;
constexpr float wallThickness = 100;
constexpr float bumperBelow = 130;
/// The apart that the starting balls keep, and how far in from the window's sides and ends they stand.
constexpr float startingGap = 100;
constexpr int ballZ = 9;
constexpr int sparksZ = 8;
// About one frame at 60 frames a second.
constexpr float velocityLead = 0.016f;

constexpr PhysicsMaterial ballMaterial{.density = 1, .restitution = 0.8f, .friction = 0};

// Null for walls, the bumper and any ball already taken off its parent, so a late contact cannot
// act on a removed ball.
Ball152* ballOf(Node* node) {
    return node && node->parent() ? dynamic_cast<Ball152*>(node) : nullptr;
}

// Asks for the body's name, not the node's; a ball without a body, such as the loaded one, matches
// nothing.
bool isNamed(const Ball152& ball, std::string_view name) {
    const PhysicsBody* body = physicsBody(ball);
    return body && body->name() == name;
}

} // namespace

// A ball

Ball152::Ball152(int type) : Sprite(ballPicture), type(type) {
    setColor(tintOf(type));
    setScale(scaleOf(level));
}

// A type out of range takes the nearest tint: 0 gives the first, 9 the bomb's grey.
Color Ball152::tintOf(int type) {
    return tints[std::clamp(type, 1, bombType) - 1];
}

// Level 1 gives 3/7, level 4 gives 6/7 and level 5 gives 1.
float Ball152::scaleOf(int level) {
    return static_cast<float>(std::clamp(level, 1, topLevel) + 2) / 7;
}

// The rules

bool Mode152::drawsBomb(int draw, int score, bool bombPending, std::optional<int> ballsLeft) {
    // With a draw of 1, a score of 10 and no bomb pending, 3 balls left allow a bomb and 2 do not.
    // An empty `ballsLeft` skips the supply test.
    return draw == 1 && score >= 10 && !bombPending && (!ballsLeft || *ballsLeft >= 3);
}

std::optional<Vec2> Mode152::pushed(Vec2 ball, Vec2 centre, float factor) {
    const float d = (ball - centre).length();
    // Empty means "leave the ball's speed alone", which differs from a zero speed: a ball exactly
    // at the centre gets zero and is stopped.
    if (d >= pushReach)
        return {};
    // The offset grows with distance while the bracket shrinks, so the push peaks at half the
    // reach. With factor 20, a ball 75 away gets 75 * 0.5 * 20 = 750 points a second, one 30 away
    // 30 * 0.8 * 20 = 480.
    return (ball - centre) * ((1 - d / pushReach) * factor);
}

float Mode152::powerOf(Vec2 drag) {
    return std::clamp(drag.length() / 100, 0.5f, 1.0f);
}

bool Mode152::isResting(Vec2 velocity) {
    // Each axis is tested by itself: (5, 5) rests although its length is about 7, while (6, 0)
    // does not.
    return std::abs(velocity.x) <= restSpeed && std::abs(velocity.y) <= restSpeed;
}

// Building

void Mode152::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    frame.world = {.gravity = {}, .pausesWhileAsking = true};
    frame.ending.delay = 0.5f;
    frame.back = {.below = winSize.width == 640 ? 16.0f : 26.0f, .tint = {163, 163, 163}, .z = 10, .guarded = true};
}

void Mode152::buildGame() {
    // The order matters: `infoData` sets the supply the label prints and empties the list
    // `createBalls` fills, `infoSence` finds the shooting point the arrow takes, `loadBall` reads
    // the arrow's position, and `newTrail` needs the loaded ball.
    infoData();
    infoSence();
    createBalls();
    Label& score = addOwnScoreLabel(10, colors::white);
    if (winSize.width != 640)
        score.setPosition({winSize.width - 35, winSize.height - 75});
    countLabel =
        &add<Label>({.at = {winSize.width / 2 - 100, 240}, .z = ballZ}, fmt::format("x{}", ballsLeft), numberFont, 30);
    arrow = &add<Sprite>({.at = shooterPos, .anchor = {0.5f, 0}, .z = 10, .visible = false},
                         "image/Mode152/fuseBallz_arrow.png");
    loadBall();
    newTrail();
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                                {{{"Slide to aim", 28}, {"滑动屏幕 瞄准目标", 28}, {0, 20}},
                                 {{"Fuse the balls of same color", 28}, {"融合同色球得分", 28}, {0, -20}}},
                                fonts::title());
    keepBelowHelp(*helpFinger);
    addColourBackdrop(frameColour);
}

void Mode152::infoData() {
    bombPending = revealing = false;
    canShoot = true;
    ballsLeft = startingSupply;
    balls.clear();
}

void Mode152::infoSence() {
    const float w = winSize.width, h = winSize.height;
    const bool tall = w == 640;
    const Size size = tall ? Size{576, 916} : Size{720, 810};
    const Vec2 centre{w / 2, h / 2 + (tall ? 90.0f : 70.0f)};
    // The walls are 100 thick about their outline, so their inner faces lie on the board's edges.
    auto& walls = add<Node>({.at = centre});
    auto& wallBody = setPhysicsBody(
        walls, PhysicsBody::createEdgeBox({size.width + wallThickness, size.height + wallThickness},
                                          {.density = 0, .restitution = 1, .friction = 0}, wallThickness));
    setMasks(wallBody, 1, 3);
    // A layer stands on its lower left corner.
    auto& backdrop = add<ColorLayer>({.at = centre - size.centre()}, boardColour, size);
    addCornerPieces(backdrop, frameColour);
    auto& shooter = add<Sprite>({.at = {w / 2, centre.y - size.height / 2 - shooterBelowBoard}, .anchor = {0.5f, 0}},
                                "image/Mode152/fuseBallz_shoot.png");
    shooter.add<Sprite>({.at = shooter.size().centre(), .z = -1}, "image/Mode152/fuseBallz_shoot_2.png");
    // The shooter is anchored at its foot, so half its height leads to the middle of the picture.
    shooterPos = {w / 2, shooter.y() + shooter.height() / 2};
    // A ball let go at the shooting point lies inside this circle and is pushed out of it, upwards.
    bumper = &add<Node>({.at = shooterPos - Vec2{0, bumperBelow}});
    // The centre lies 130 below the shooting point and the radius is 200, so the circle's top is
    // 70 points above that point.
    auto& bumperBody = setPhysicsBody(
        *bumper, PhysicsBody::createCircle(bumperRadius, {.density = 1, .restitution = 1, .friction = 0}));
    setMasks(bumperBody, {.category = 1, .collision = 1, .still = true});
    // Drawn before the preview is made, because the preview shows the type that the shot after the
    // loaded ball will use.
    nextType = randomInt(1, 5);
    previewBall = &add<Ball152>({.at = {w / 2 - 100, 140}, .scale = previewScale}, nextType);
}

void Mode152::createBalls() {
    std::vector<Vec2> placed;
    const int right = static_cast<int>(winSize.width - startingGap);
    const int top = static_cast<int>(winSize.height - 2 * startingGap);
    for (const int type : startingTypes) {
        Vec2 at;
        // Draws again until the point is at least 100 from each one placed before. There is no
        // limit on tries, so the area must have room for all of `startingTypes`.
        do
            at = {static_cast<float>(randomInt(100, right)), static_cast<float>(randomInt(400, top))};
        while (std::ranges::any_of(placed, [&](Vec2 other) { return (other - at).length() < startingGap; }));
        placed.push_back(at);
        createBall(type, false, true)->setPosition(at);
    }
}

// A ball made with `onBoard` false is a bare sprite: it has no body, and as it is not in `balls`,
// blasts pass it by. `ballUp` adds both when it is shot.
Ball152* Mode152::createBall(int type, bool loaded, bool onBoard) {
    auto& ball = add<Ball152>({.z = ballZ}, type);
    if (loaded)
        ball.setPosition(arrow->position());
    if (onBoard) {
        addBody(ball, boardDamping);
        balls.push_back(&ball);
    }
    return &ball;
}

void Mode152::addBody(Ball152& ball, float damping) {
    auto& body = setPhysicsBody(ball, PhysicsBody::createCircle(ball.width() / 2, ballMaterial));
    body.setLinearDamping(damping);
    // Without this name on the body a ball neither fuses nor is hit by a bomb.
    setMasks(body, 1, 1, "BALL");
}

void Mode152::loadBall() {
    // Draws a type of its own and leaves `nextType` to the preview; bombs are not among the types
    // drawn here.
    loadedBall = createBall(randomInt(1, 5), true, false);
}

// Aiming and shooting

bool Mode152::onTouchBegan(const Touch& touch) {
    if (isPaused || isOver || ballsLeft < 1)
        return false;
    start();
    touchStart = touch.location;
    if (helpFinger)
        fadeFingerHint(*helpFinger);
    return true;
}

void Mode152::onTouchMoved(const Touch& touch) {
    const Vec2 drag = touch.location - touchStart;
    const float angle = aimDegrees(drag, AimSense::againstDrag);
    // Angle and power outlive the drag: `ballUp` reads them after the release, and a later tap
    // that never moves shoots with the same values.
    power = powerOf(drag);
    arrow->setVisible(true);
    arrow->setScaleY(power);
    arrow->setRotation(angle);
    arrow->setColor(pointsDown(angle) ? colors::red : colors::white);
}

void Mode152::onTouchEnded(const Touch&) {
    // Hiding the arrow keeps its rotation, which `ballUp` still needs.
    arrow->setVisible(false);
    ballUp();
}

void Mode152::onTouchCancelled(const Touch& touch) {
    // A cancelled touch counts as a release and shoots too.
    onTouchEnded(touch);
}

void Mode152::ballUp() {
    // A second finger lifted after the last shot finds the supply empty.
    if (pointsDown(arrow->rotation()) || !canShoot || ballsLeft < 1 || !loadedBall)
        return;
    Ball152& ball = *loadedBall;
    add<ParticleSystem>({.at = ball.position(), .z = sparksZ}, "image/Mode152/fuse_particle.plist",
                        ParticleOptions{.color = ball.color().withAlpha(255)});
    const Vec2 direction = throwVector(*arrow);
    // The body must exist before a speed can be set on it. From here on the ball takes part in
    // contacts, and its place in `balls` lets blasts move it.
    addBody(ball, shotDamping);
    balls.push_back(&ball);
    physicsBody(ball)->setVelocity(direction * (launchSpeed * power));
    loadedBall = nullptr;
    canShoot = false;
    // 0.3 s of waiting and 0.2 s of moving end just as `reload` comes, at 0.5 s, so the preview
    // seems to become the loaded ball that is then shown in its place.
    if (previewBall)
        previewBall->run(act::after(0.3f, act::jumpTo(0.2f, arrow->position(), 0, 1)));
    --ballsLeft;
    countLabel->setText(fmt::format("x{}", ballsLeft));
    if (ballsLeft < 1) {
        arrow->setVisible(false);
        countLabel->setVisible(false);
    }
    // Made even after the last shot. It then stays hidden, and `addBalls` replaces it or `restore`
    // shows it.
    loadedBall = createBall(nextType, true, false);
    loadedBall->setVisible(false);
    scheduleOnce(&Mode152::reload, reloadAfter);
}

void Mode152::reload() {
    if (!loadedBall)
        return;
    // `ballsLeft` already excludes the ball just shot, so at 0 the new one stays out of sight.
    loadedBall->setVisible(ballsLeft >= 1);
    popIn(*loadedBall, 0.3f);
    newTrail();
    // The loaded ball already took the old `nextType`, so this draw is for the one after it. A
    // bomb comes up one time in six when the rules allow it.
    nextType = drawsBomb(randomInt(1, 6), score, bombPending, ballsLeft) ? Ball152::bombType : randomInt(1, 5);
    if (nextType == Ball152::bombType)
        bombPending = true;
    replacePreview(true);
}

void Mode152::popIn(Ball152& ball, float from) {
    // The target scale must be read before the ball is shrunk to `from`. The three steps take 0.4
    // s, and only then is shooting allowed, about 0.9 s after the shot.
    const float k = ball.scale();
    ball.setScale(from);
    ball.run(act::sequence(act::scaleTo(0.2f, 1.1f * k), act::scaleTo(0.1f, 0.9f * k), act::scaleTo(0.1f, k),
                           act::call([this](Node&) { canShoot = true; })));
}

void Mode152::addBalls() {
    countLabel->setVisible(true);
    canShoot = true;
    // The new ball takes the place of the hidden one.
    loadedBall.discard();
    loadedBall = createBall(nextType, true, false);
    popIn(*loadedBall, 1e-8f);
    newTrail();
    // The supply still stands at 0 here, since `explode` adds its balls afterwards; passing no
    // count keeps that 0 from ruling out a bomb. The chance is one in ten.
    nextType = drawsBomb(randomInt(1, 10), score, bombPending, {}) ? Ball152::bombType : randomInt(1, 5);
    if (nextType == Ball152::bombType)
        bombPending = true;
    replacePreview(false);
}

void Mode152::replacePreview(bool hideWhenLast) {
    previewBall.discard();
    auto& next = add<Ball152>({.at = {winSize.width / 2 - 100, 140}, .scale = 1e-9f}, nextType);
    next.run(act::scaleTo(0.3f, previewScale));
    // With one ball left the loaded ball is the last, so there is no next one to show. A refill
    // passes false, as the count is still 0 then.
    next.setVisible(!hideWhenLast || ballsLeft > 1);
    previewBall = &next;
}

void Mode152::newTrail() {
    // The old streak fades from use 0.2 s later by its own action, while `trail` already moves on
    // to the new one.
    if (trail)
        trail->run(act::after(0.2f, act::removeSelf()));
    if (!loadedBall)
        return;
    auto& streak = add<MotionStreak_N>({}, 0.1f, 2, 60, loadedBall->color(), "image/Mode150/streak_1.png");
    streak.setPosition(loadedBall->position());
    trail = &streak;
    // The tracked ball gets its body only when shot, so `update` leaves the streak at the shooting
    // point until then. The streak follows that shot until the next reload.
    trackedBall = loadedBall;
}

// Playing

void Mode152::update(float) {
    if (trail && trackedBall)
        if (const PhysicsBody* body = physicsBody(*trackedBall)) {
            // Placed slightly ahead of the ball: at 500 points a second the lead is 8 points.
            trail->setPosition(trackedBall->position() + body->velocity() * velocityLead);
            trail->update(0);
        }
    // `ballBomb` sets the node's name at once, so a ball of level 5 is set off once although this
    // test runs on each update.
    for (Ball152* ball : std::vector(balls))
        if (ball->level > Ball152::topLevel - 1 && ball->name() != "BOMB")
            ballBomb(*ball);
    if (ballsLeft > 0)
        return;
    // True for an empty board as well, so the game also ends when no ball remains.
    if (std::ranges::all_of(balls, [](const Ball152* ball) {
            const PhysicsBody* body = physicsBody(*ball);
            return !body || isResting(body->velocity());
        }))
        gameOver();
}

bool Mode152::onContactBegin(PhysicsContact& contact) {
    if (isPaused || isOver)
        return false;
    Ball152* a = ballOf(contact.nodeA());
    Ball152* b = ballOf(contact.nodeB());
    if (!a || !b)
        return true;
    // Bombs are tried before the fusing rule, and from either side, because the order of the two
    // nodes in a contact is not fixed. Newborn balls, whose body is named "NEW", set off nothing.
    if (a->type == Ball152::bombType && isNamed(*b, "BALL")) {
        detonate(*a, *b);
        return true;
    }
    if (b->type == Ball152::bombType && isNamed(*a, "BALL")) {
        detonate(*b, *a);
        return true;
    }
    if (!isNamed(*a, "BALL") || !isNamed(*b, "BALL") || a->type != b->type)
        return true;
    // One of the two must be moving faster than the resting limit; balls that merely lie together
    // do not fuse.
    if (isResting(contact.bodyA().velocity()) && isResting(contact.bodyB().velocity()))
        return true;
    // The ball of higher level stays and the other goes: levels 2 and 3 leave the level 3 ball,
    // raised to 5.
    if (secondSurvives(a->level, b->level))
        fuse(*b, *a);
    else
        fuse(*a, *b);
    return true;
}

void Mode152::fuse(Ball152& survivor, Ball152& absorbed) {
    survivor.level = fusedLevel(survivor.level, absorbed.level);
    survivor.run(act::scaleTo(0.2f, Ball152::scaleOf(survivor.level)));
    // At level 4 any further fusion reaches the top, so a pulsing halo announces the burst.
    if (survivor.level == Ball152::topLevel - 1 && !survivor.child("WHITE")) {
        auto& halo = survivor.add<Sprite>({.at = survivor.size().centre(), .z = -1, .name = "WHITE", .opacity = 76},
                                          ballPicture);
        // `scaleBy` multiplies the present scale, so without the reset at the end of each round
        // the halo would grow by 1.4 again and again.
        halo.run(act::forever(act::sequence(act::spawn(act::scaleBy(0.4f, 1.4f), act::fadeOut(0.4f)), act::delay(0.1f),
                                            act::call([](Node& self) {
                                                self.setOpacity(76);
                                                self.setScale(1);
                                            }))));
    }
    dropTrailOf(absorbed);
    addRisingText(*this, {.at = survivor.position(), .z = ballZ}, "+1", numberFont, 40,
                  {.firstSeconds = 0.5f, .then = 0, .thenSeconds = 0});
    add<ParticleSystem>({.at = survivor.position(), .z = sparksZ}, "image/Mode152/fuse_particle.plist",
                        ParticleOptions{.color = absorbed.color().withAlpha(255)});
    markNewBest(absorbed.position());
    // Comes after everything that reads the absorbed ball's position or colour.
    removeBall(absorbed);
    addScore(1);
}

void Mode152::detonate(Ball152& bomb, Ball152& victim) {
    dropTrailOf(bomb);
    pushAround(bomb.position(), bombPush);
    burst(bomb);
    removeBall(bomb);
    // Lets `drawsBomb` offer the next bomb; until this point only one can be in play.
    bombPending = false;
    // Keeps the bot from aiming at a ball that will be gone in 0.2 s. Neither the bomb nor its
    // victim pays points.
    victim.setName("DELETE");
    victim.setColor(Ball152::tintOf(Ball152::bombType));
    victim.run(act::after(0.2f, act::call([this](Node& self) { destroy(static_cast<Ball152&>(self)); })));
}

void Mode152::destroy(Ball152& victim) {
    pushAround(victim.position(), bombPush);
    dropTrailOf(victim);
    wave(victim, 3);
    burst(victim);
    removeBall(victim);
}

void Mode152::ballBomb(Ball152& ball) {
    if (Node* halo = ball.child("WHITE"))
        halo->setVisible(false);
    ball.setName("BOMB");
    ball.add<Sprite>({.at = ball.size().centre(), .opacity = 0}, ballPicture).run(act::fadeTo(0.5f, 150));
    ball.run(act::after(0.3f, act::call([this](Node& self) { explode(static_cast<Ball152&>(self)); })));
}

void Mode152::explode(Ball152& bomb) {
    const Vec2 p = bomb.position();
    add<Sprite>({.at = winSize.at({0.5f, 2.0f / 3}), .z = 10}, "image/Mode152/fuseBallz_plusball.png")
        .run(act::sequence(act::moveBy(0.8f, {0, 50}), act::removeSelf()));
    CameraShockBig(2.5f);
    const Vec2 ring = wave(bomb, 4).position();
    markNewBest(ring);
    burst(bomb);
    addScore(pointsOfABlast);
    markNewBest(ring);
    // Must be tested before the supply grows. From 0 the refill makes a fresh loaded ball and
    // preview, and the count then becomes 4.
    if (ballsLeft == 0)
        addBalls();
    ballsLeft += ballsOfABlast;
    countLabel->setText(fmt::format("x{}", ballsLeft));
    countLabel->setVisible(true);
    if (previewBall)
        previewBall->setVisible(true);
    if (loadedBall)
        loadedBall->setVisible(true);
    else
        loadedBall = createBall(nextType, true, false);
    dropTrailOf(bomb);
    // Kept, like `p`, because the ball is not to be read after `removeBall`.
    const int type = bomb.type;
    removeBall(bomb);
    for (int k = 0; k < 2; ++k) {
        Ball152& born = *createBall(type, false, true);
        const int u = randomInt(-60, 60);
        const int v = randomInt(-60, 60);
        born.setPosition(p + Vec2{static_cast<float>(u), static_cast<float>(v)});
        // Both newborn balls have the same type and start close together; for half a second this
        // name keeps them from fusing.
        physicsBody(born)->setName("NEW");
        born.run(act::after(0.5f, act::call([](Node& self) { physicsBody(self)->setName("BALL"); })));
    }
    // Runs last so that the two newborn balls, already in `balls`, are driven apart. One born at
    // an offset of (30, 40) is 50 away and gets 50 * 2/3 * 40, about 1333 points a second.
    pushAround(p, blastPush);
}

void Mode152::pushAround(Vec2 centre, float factor) {
    for (Ball152* ball : balls)
        if (const auto speed = pushed(ball->position(), centre, factor))
            if (PhysicsBody* body = physicsBody(*ball))
                body->setVelocity(*speed);
}

void Mode152::burst(const Ball152& ball) {
    add<ParticleSystem>({.at = ball.position(), .z = sparksZ}, "image/Mode152/fuse_bomb.plist",
                        ParticleOptions{.color = ball.color().withAlpha(255)});
}

Sprite& Mode152::wave(const Ball152& ball, float factor) {
    auto& ring =
        add<Sprite>({.at = ball.position(), .z = ball.z() + 1, .opacity = 127}, "image/Mode152/fuseBallz_wave.png");
    ring.run(act::sequence(act::spawn(act::scaleBy(0.2f, factor), act::fadeOut(0.2f)), act::removeSelf()));
    return ring;
}

void Mode152::removeBall(Ball152& ball) {
    // The list holds plain pointers, so the entry must go together with the node.
    std::erase(balls, &ball);
    ball.remove();
}

void Mode152::dropTrailOf(const Ball152& ball) {
    if (trackedBall != &ball)
        return;
    trail.discard();
    trackedBall = nullptr;
}

// The end

void Mode152::GameOver() {
    if (revealing)
        return;
    revealing = true;
    // Handles, and a copy of the list, because `cashIn` erases from `balls` while later balls
    // still wait their turn.
    const std::vector<Handle<Ball152>> left(balls.begin(), balls.end());
    for (std::size_t k = 0; k < left.size(); ++k)
        run(act::after(0.1f * static_cast<float>(k + 1), act::call([this, ball = left[k]](Node&) {
                           if (ball && ball->parent())
                               cashIn(*ball);
                       })));
    // Three balls pay at 0.1, 0.2 and 0.3 s and the base ending follows at 1.3 s; an empty board
    // waits 1 s. The qualified call avoids coming back into this override.
    run(act::after(0.1f * static_cast<float>(left.size()) + 1, act::call([this](Node&) { PhysicsBoard::GameOver(); })));
}

void Mode152::cashIn(Ball152& ball) {
    CameraShockBig(1);
    burst(ball);
    const Vec2 ring = wave(ball, 3).position();
    addRisingText(*this, {.at = ball.position(), .z = ballZ}, fmt::format("+{}", ball.level), numberFont, 40,
                  {.firstSeconds = 0.5f, .then = 0, .thenSeconds = 0});
    addScore(ball.level);
    markNewBest(ring);
    removeBall(ball);
}

Node* Mode152::restore() {
    ballsLeft = supplyAfterContinue;
    countLabel->setText(fmt::format("x{}", ballsLeft));
    if (previewBall)
        previewBall->setVisible(true);
    // After the last shot a hidden ball is normally still loaded, so showing it is enough;
    // otherwise a new one and its trail are made.
    if (loadedBall) {
        loadedBall->setVisible(true);
    } else {
        loadBall();
        newTrail();
    }
    countLabel->setVisible(true);
    isOver = false;
    return loadedBall.get();
}

// The bot

Move Mode152::moveOnBoard() const {
    // `isReady` also guarantees a loaded ball, which the lines below read without a test.
    if (!isReady() || isOver || isPaused || !isTouchEnabled())
        return {};
    const int type = loadedBall->type;
    const bool bomb = type == Ball152::bombType;
    const float reach = loadedBall->width() * loadedBall->scale() / 2;
    // A ball with no other in the way of a straight shot, and not below the arrow's reach.
    const auto isOpen = [&](const Ball152& target) {
        const Vec2 path = target.position() - shooterPos;
        if (pointsDown(aimDegrees(path, AimSense::alongDrag)))
            return false;
        const Vec2 along = path * (1 / path.length());
        for (const Ball152* other : balls) {
            if (other == &target)
                continue;
            const Vec2 off = other->position() - shooterPos;
            // `t` is how far along the shot the other ball lies, and `side` its distance from that
            // line. For a target 400 straight up, a ball at (60, 200) has t = 200 and side = 60,
            // and blocks if the two radii together exceed 60.
            const float t = off.x * along.x + off.y * along.y;
            const Vec2 side = off - along * t;
            if (t > 0 && t < path.length() && side.length() < reach + other->width() * other->scale() / 2)
                return false;
        }
        return true;
    };
    const Ball152* aim = nullptr;
    for (const Ball152* target : balls) {
        // Skips newborn balls by their body's name, and balls about to burst or be destroyed by
        // their node's name.
        if (!isNamed(*target, "BALL") || !target->name().empty() || !isOpen(*target))
            continue;
        // A bomb goes for the lowest level, a coloured ball for the highest of its own colour; on
        // a tie the one earlier in the list stays.
        if (bomb ? (!aim || target->level < aim->level) : target->type == type && (!aim || target->level > aim->level))
            aim = target;
    }
    // With nothing to fuse with, the ball goes up the middle.
    const Vec2 toward = aim ? aim->position() - shooterPos : Vec2{0, 1};
    // The swipe runs against the shot, as the arrow points away from the drag. Its length of 120
    // is past the 100 that gives full power: a target at (0, 400) gives a swipe of (0, -120).
    return {.points = {winSize.at({0.5f, 0.5f})}, .swipe = toward * (-120 / toward.length())};
}

} // namespace nivaro
