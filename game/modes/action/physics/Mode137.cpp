/*
 * Runs a one-touch throwing game on a scrolling physics world. The ball travels right, and update
 * slides the layer that holds it and the hoops left by as much, so the ball keeps its place across
 * the window. The vector of hoops is in row order and its front is the hoop in play. A tap turns
 * gravity on and sets the ball's velocity; contacts then set hitRim and passedTop, and the lower
 * sensor settles the shot from those flags and retires the front hoop. The bot foresees play with
 * its own copy of these rules.
 */
#include "game/modes/action/physics/Mode137.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/CleanCatch.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <tuple>

namespace nivaro {
namespace {

constexpr const char* backPicture = "image/ModeFlappyDunk137/NV4_Basket_1.png";
constexpr const char* frontPicture = "image/ModeFlappyDunk137/NV4_Basket_2.png";
constexpr Vec2 gravity{0, -2500};
// With this gravity one throw rises 700 × 700 / (2 × 2500) = 98 points in 0.28 seconds, and is
// back at its starting height after 0.56 seconds, 112 points further on.
constexpr Vec2 throwVelocity{200, 700};
/// The ball stays this far from the left of the window.
constexpr float ballX = 150;
constexpr float ballScale = 0.9f;
constexpr int mostHoops = 4;
constexpr float firstHoopX = 600;
constexpr float leastMove = 120;
/// Points before the hoop in play at which a continued ball floats.
constexpr float continueBefore = 350;
constexpr int dimHoop = 120;
constexpr Color trackColor{80, 110, 207};
// The rims' centres lie 70 to either side of the middle; with a radius of 15 each, that leaves 2 ×
// (70 - 15) = 110 points of clear opening.
constexpr float rimReach = 70;
constexpr float rimRadius = 15;
constexpr float sensorReach = 40;
constexpr Size sensorSize{100, 10};

constexpr PhysicsMaterial ballMaterial{.density = 0.1f, .restitution = 0.5f, .friction = 0.5f};
constexpr PhysicsMaterial edgeMaterial{.density = 0.1f, .restitution = 1, .friction = 0.5f};
constexpr PhysicsMaterial rimMaterial{.density = 0.1f, .restitution = 0, .friction = 0.5f};

// Places count from the middle of the rim, so TOP lies 40 above it and BOTTOM 40 below. The
// sensors' 128 shares no bit with the ball's 17 and 1, unlike the values of the rims, so they
// report the ball without standing in its way.
constexpr std::array<BoxPart, 4> hoopParts{{
    {"RIM", {rimReach, 0}, {2 * rimRadius, 2 * rimRadius}, 3, 1, rimMaterial, 0, true},
    {"RIM", {-rimReach, 0}, {2 * rimRadius, 2 * rimRadius}, 3, 1, rimMaterial, 0, true},
    {"TOP", {0, sensorReach}, sensorSize, 9, 128, rimMaterial},
    {"BOTTOM", {0, -sensorReach}, sensorSize, 5, 128, rimMaterial},
}};

constexpr std::array<Color, 3> praiseColors{{{30, 219, 2}, {22, 184, 255}, {204, 64, 255}}};
constexpr std::array<Color, 4> starColors{{{255, 27, 26}, {255, 196, 0}, {26, 123, 254}, {121, 254, 25}}};

bool isHalfChance() {
    return randomInt(1, 10) <= 5;
}

Vec2 awayOrBack(Vec2 step) {
    return rand31() % 2 ? -step : step;
}

} // namespace

// Building

void Mode137::initBaseModeStruct() {
    frame.world = {.gravity = {}, .updatesWhileOver = true, .stepsWhileOver = true};
    frame.song.playsOnTimer = false;
    frame.ending = {.once = true, .delay = 1.5f};
    frame.back.exists = false;
    // The touch after a continue throws at once.
    firstTouchOnlyResumes = false;
}

void Mode137::buildGame() {
    scoreLabel->setColor(colors::red);
    worldLayer = &add<Node>({});
    createBall();
    createCloud();
    createFloor();
    createCircle();
    showHint("helpFinger.png", {winSize.width / 2, ball->y() - 20});
}

void Mode137::createBall() {
    // Layer 2 lies between a hoop's back picture and its front one at 3, so the ball is seen to go
    // through the ring.
    ball = &worldLayer->add<Sprite>({.at = {ballX, winSize.height / 2}, .z = 2, .name = "BALL", .scale = ballScale},
                                    "action/qiu/qiuqiucaihong.png");
    auto& body = setPhysicsBody(*ball, PhysicsBody::createCircle(ball->width() / 2, ballMaterial));
    setMasks(body, 17, 1, "BALL");
    body.setAngularDamping(0.5f);
}

void Mode137::createFloor() {
    auto& floor = add<Sprite>({.at = {winSize.width / 2, -70}, .anchor = {0.5f, 0}}, "image/universal/ground.png");
    constexpr float sunk = 25;
    setMasks(setPhysicsBody(floor, PhysicsBody::createEdgeBox(floor.size(), edgeMaterial, 1, {0, -sunk})), 1, 1,
             "EDGE");
    // The body lies 25 points lower than the picture, so the ball sinks a little into the drawn
    // ground. The bot needs this height, not the picture's, to foresee a loss.
    floorTop = floor.y() + floor.height() - sunk;
    auto& ceiling = add<ColorLayer>({.at = {0, winSize.height}}, colors::black, Size{winSize.width, 10});
    setMasks(setPhysicsBody(ceiling, PhysicsBody::createEdgeBox(ceiling.size(), edgeMaterial)), 1, 1, "EDGE");
}

// Adds one hoop to the end of the row. Its place counts from the last hoop's startPos, not from
// where that hoop is now, so a moving neighbour doesn't disturb the spacing of 480 to 500. From 20
// points on, tilt and movement are drawn separately, so a hoop may have either, both or neither.
void Mode137::createCircle() {
    Mode137circleData hoop;
    const bool isFirst = circles.empty();
    hoop.startPos = isFirst ? Vec2{firstHoopX, winSize.height / 2}
                            : Vec2{circles.back().startPos.x + static_cast<float>(randomInt(480, 500)),
                                   winSize.height / 2 + static_cast<float>(randomInt(-250, 250))};
    const int opacity = isFirst ? 255 : dimHoop;
    if (score > 19) {
        if (isHalfChance())
            hoop.tilt = randomInt(0, 1) == 0 ? 10.0f : -10.0f;
        if (isHalfChance()) {
            // The hoop moves along its own axis. A tilt of 10 clockwise gives 80 degrees and a
            // step of about (0.17, 0.98), and the track, a bar that starts out level, is turned by
            // 100 to match.
            const float radians = (90 - hoop.tilt) * std::numbers::pi_v<float> / 180;
            hoop.step = awayOrBack({std::cos(radians), std::sin(radians)});
            float trackTurn = hoop.tilt + 90;
            // Only an upright hoop may move sideways instead; update and the bot tell this case by
            // step.y being exactly 0.
            if (hoop.tilt == 0 && isHalfChance()) {
                trackTurn = 0;
                hoop.step = awayOrBack({1, 0});
            }
            hoop.step = hoop.step * static_cast<float>(randomInt(2, 4));
            hoop.track = &worldLayer->add<ColorLayer>(
                {.at = hoop.startPos, .anchor = {0.5f, 0.5f}, .z = 1, .rotation = trackTurn, .opacity = 76},
                trackColor.withAlpha(255), Size{300, 5});
        }
    }
    const Place place{.at = hoop.startPos, .rotation = hoop.tilt, .opacity = opacity};
    hoop.back = &worldLayer->add<Sprite>(place, backPicture);
    hoop.front = &worldLayer->add<Sprite>(place, frontPicture);
    hoop.front->setZ(3);
    // Round the rim, which the parts' places count from.
    const Vec2 rim = hoop.back->size().centre();
    for (Node* part : addBoxParts(*hoop.back, hoopParts))
        part->shift(rim);
    circles.push_back(hoop);
}

// Playing

bool Mode137::onTouchBegan(const Touch&) {
    if (isOver)
        return true;
    start();
    resumeOnTouch();
    world()->setGravity(gravity);
    // The velocity is replaced, not added to, so a tap gives the same arc however fast the ball
    // was falling.
    physicsBody(*ball)->setVelocity(throwVelocity);
    musicManager->autoPlayMusic();
    return true;
}

void Mode137::update(float) {
    // Scrolling comes before the check below, which reads where the hoops stand in the window.
    // With ballX at 150, a hoop's centre reaches the left edge when the ball is 150 points past
    // it.
    worldLayer->setX(ballX - ball->x());
    for (Mode137circleData& hoop : circles) {
        if (isOver)
            break;
        if (hoop.back->worldBox().centre().x <= 0)
            return gameOver();
        if (!hoop.track)
            continue;
        for (Sprite* picture : {hoop.back, hoop.front})
            picture->shift(hoop.step);
        const Vec2 moved = hoop.back->position() - hoop.startPos;
        const bool sideways = hoop.step.y == 0 && hoop.step.x != 0;
        // A tilted hoop is measured by height alone. The turn comes on the first frame at or past
        // 120: an upright hoop moving 4 points a frame gets there on frame 30, and the next step
        // brings it back to 116, so it doesn't turn again at once.
        if (std::abs(sideways ? moved.x : moved.y) >= leastMove)
            hoop.step = -hoop.step;
    }
    // At most one hoop a frame, and after the loop, since adding to the vector could move the
    // entries being walked.
    if (circles.size() < mostHoops)
        createCircle();
}

bool Mode137::onContactBegin(PhysicsContact& contact) {
    if (!contact.nodeA() || !contact.nodeB())
        return false;
    const bool firstIsBall = contact.bodyA().name() == "BALL";
    if (!firstIsBall && contact.bodyB().name() != "BALL")
        return true;
    const std::string& other = (firstIsBall ? contact.bodyB() : contact.bodyA()).name();
    if (other == "EDGE") {
        gameOver();
    } else if (other == "RIM") {
        hitRim = true;
        musicManager->playEffect("music/musicOther/rimHit.mp3");
    } else if (other == "TOP") {
        passedTop = true;
    } else if (other == "BOTTOM") {
        onContactBallAndFrameCheckDown();
    }
    return true;
}

void Mode137::onContactBallAndFrameCheckDown() {
    // From below, or after the run's last shot.
    if (!passedTop)
        return gameOver();
    const CleanCatch paid = CleanCatch::after(!hitRim, cleanRun, mostPerShot);
    cleanRun = paid.run;
    const int combo = paid.points;
    if (hitRim) {
        musicManager->playEffect("music/musicOther/CIRCLESCORE.mp3");
    } else {
        const Color color = praiseColors[combo - 2];
        auto& praise = add<Label>({.z = 20, .color = color}, streakPraise(combo - 1), fonts::title(), 42);
        praise.add<Label>({.at = {praise.width() / 2 - 5, -20}, .color = color}, fmt::format("+{}", combo), fonts::bold,
                          48);
        for (const Color star : starColors)
            worldLayer->add<ParticleSystem>({.at = circles.front().back->position(), .z = 1},
                                            "image/ModeFlappyDunk137/xingxing/xingxing.plist",
                                            ParticleOptions{.color = star.withAlpha(255)});
        PerfectAni(praise);
        musicManager->playEffect(fmt::format("music/musicOther/kongxinx{}.mp3", combo));
    }
    scoreAt(ball->worldBox().centre(), combo);
    removeFirstHoop();
}

void Mode137::PerfectAni(Label& label) {
    label.stopAllActions();
    label.setPosition({winSize.width / 2, winSize.height - 200});
    label.setScale(0.1f);
    label.setOpacity(255);
    label.run(act::sequence(pop::score(), pop::holdAndShrink(), act::removeSelf()));
}

void Mode137::removeFirstHoop() {
    Mode137circleData& hoop = circles.front();
    // Its bodies leave the world at once.
    for (Node* part : hoop.back->children())
        part->remove();
    for (Sprite* picture : {hoop.back, hoop.front})
        picture->run(act::sequence(act::spawn(act::fadeOut(0.5f), act::scaleTo(0.5f, 1.5f)), act::removeSelf()));
    if (hoop.track)
        hoop.track->run(act::sequence(act::fadeOut(0.25f), act::removeSelf()));
    // The variable hoop refers into the vector, so its last actions are queued before the erase.
    // The pictures live on without an entry: update no longer moves them, and they remove
    // themselves after half a second.
    circles.erase(circles.begin());
    // Both flags belong to a single hoop; a passedTop left set would let the next one be scored
    // from below.
    hitRim = passedTop = false;
    if (!circles.empty())
        for (Sprite* picture : {circles.front().back, circles.front().front})
            picture->setOpacity(255);
}

// Losing and continuing

void Mode137::onGameOver() {
    auto& dropped =
        add<Sprite>({.at = winSize.centre(), .z = 20, .scale = 1.5f, .opacity = 200}, "image/universal/dropped.png");
    dropped.run(act::sequence(act::blink(0.5f, 5), act::delay(1), act::fadeOut(0.1f), act::removeSelf()));
    ball->run(act::after(frame.ending.delay, act::fadeOut(0.1f)));
}

// Puts the ball 350 points before the starting place of the front hoop and level with it, so at x
// = 250 for the first hoop. With velocity and gravity at zero it floats there until the next tap,
// and stopping its actions ends the fade that onGameOver began.
Node* Mode137::restore() {
    isOver = false;
    physicsBody(*ball)->setVelocity({});
    world()->setGravity({});
    const Mode137circleData& next = circles.front();
    ball->stopAllActions();
    ball->setPosition(next.startPos - Vec2{continueBefore, 0});
    ball->setOpacity(0);
    ball->run(act::fadeIn(0.5f));
    return ball;
}

// The bot

/// The ball and the hoop in play, as the bot foresees them.
struct Mode137::Flight {
    Vec2 at;
    Vec2 velocity;
    bool falls = false;
    bool passedTop = false;
    Vec2 hoop;
    Vec2 step;
    Vec2 start;
    float tilt = 0;
    // 0 for ways that begin without a tap and 1 for those that begin with one; it also serves as
    // the index into lasted.
    int firstTap = 0;

    enum class Outcome { flies, scores, lost };

    /// One frame: the hoop moves, then the world takes its three steps.
    Outcome advance(float radius, float floorTop, float ceiling) {
        if (step != Vec2{}) {
            hoop += step;
            const Vec2 moved = hoop - start;
            if (std::abs(step.y == 0 ? moved.x : moved.y) >= leastMove)
                step = -step;
        }
        const float radians = tilt * std::numbers::pi_v<float> / 180;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        for (int i = 0; i < 3; ++i) {
            const float dt = 1.0f / 180;
            if (falls)
                velocity += gravity * dt;
            at += velocity * dt;
            if (at.y - radius <= floorTop || at.y + radius >= ceiling || hoop.x + ballX - at.x <= 0)
                return Outcome::lost;
            const Vec2 d = at - hoop;
            // Turns the offset back by the hoop's tilt, so the rims and sensors can be tested as
            // if the hoop stood upright.
            const Vec2 local{d.x * c - d.y * s, d.x * s + d.y * c};
            const auto meetsRim = [&](float x) { return local.distanceTo({x, 0}) < radius + rimRadius; };
            // In play a rim hit merely spoils the bonus, but here it ends the way, so the bot
            // looks for clean shots.
            if (meetsRim(rimReach) || meetsRim(-rimReach))
                return Outcome::lost;
            const auto onSensor = [&](float y) {
                return std::abs(local.x) < sensorSize.width / 2 + radius &&
                       std::abs(local.y - y) < sensorSize.height / 2 + radius;
            };
            // The upper sensor is tested first, so a ball that touches both within one step counts
            // as coming from above.
            passedTop = passedTop || onSensor(sensorReach);
            if (onSensor(-sensorReach))
                return passedTop ? Outcome::scores : Outcome::lost;
        }
        return Outcome::flies;
    }
};

Move Mode137::moveOnBoard() const {
    const Move tap{{winSize.at({0.5f, 0.3f})}};
    if (isOver || !isTouchEnabled() || circles.empty())
        return {};
    if (!world() || world()->gravity() == Vec2{})
        return tap;
    // Every way of tapping or not at each move, one move after another, until one drops through the hoop; ways
    // that reach nearly the same state are followed once. With none, the way that lasts longest.
    constexpr int horizon = 200;
    const float radius = ball->width() / 2 * ballScale;
    const Mode137circleData& next = circles.front();
    Flight now{.at = ball->position(),
               .velocity = physicsBody(*ball)->velocity(),
               .falls = true,
               .passedTop = passedTop,
               .hoop = next.back->position(),
               .step = next.step,
               .start = next.startPos,
               .tilt = next.tilt};
    std::vector<Flight> ways{now, now};
    ways[1].velocity = throwVelocity;
    ways[1].firstTap = 1;
    std::array<int, 2> lasted{};
    // All ways advance together, so the first to score is the soonest. Only its firstTap matters
    // then: it tells which of the two choices open now led there, and later taps are planned again
    // on later calls.
    for (int move = 1; move <= horizon / framesPerMove && !ways.empty(); ++move) {
        std::vector<Flight> next;
        std::set<std::tuple<int, int, int, bool>> seen;
        for (Flight way : ways) {
            Flight::Outcome outcome = Flight::Outcome::flies;
            for (int i = 0; i < framesPerMove && outcome == Flight::Outcome::flies; ++i)
                outcome = way.advance(radius, floorTop, winSize.height);
            if (outcome == Flight::Outcome::scores)
                return way.firstTap ? tap : Move{};
            if (outcome == Flight::Outcome::lost)
                continue;
            lasted[way.firstTap] = move;
            for (const bool taps : {false, true}) {
                Flight then = way;
                if (taps)
                    then.velocity = throwVelocity;
                // Heights are grouped by 2 points and speeds by 20: heights 300 and 301.9 both
                // give 150, speeds 700 and 719 both give 35. firstTap is part of the key so that
                // ways from one starting choice can't push out those from the other.
                const auto key = std::tuple{then.firstTap, static_cast<int>(then.at.y / 2),
                                            static_cast<int>(then.velocity.y / 20), then.passedTop};
                if (seen.insert(key).second)
                    next.push_back(then);
            }
        }
        ways = std::move(next);
    }
    return lasted[1] > lasted[0] ? tap : Move{};
}

} // namespace nivaro
