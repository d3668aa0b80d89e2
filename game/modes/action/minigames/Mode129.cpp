/*
 * Turns two upright arms about a fixed point and sends sticks of the same two colours at them down
 * a slope. Building picks the colours, makes the arms, then starts a timer that adds a stick each
 * second. The physics bodies only report contacts; the names on the two sticks decide between a
 * catch, which scores, and a loss. The list of flying sticks holds their shadow bases, and each
 * base leaves it before its node is removed. The bot works out both motions ahead of time to see
 * whether a tap would help.
 */
#include "game/modes/action/minigames/Mode129.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/PlayEffects.h"

#include <array>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr std::array palette{Color{163, 61, 211}, Color{77, 226, 98}, Color{251, 72, 147}, Color{252, 135, 62},
                             Color{38, 154, 232}};
constexpr Color backdrop{41, 41, 41};
constexpr Color shadowColor{35, 35, 35};
constexpr const char* obstaclePicture = "image/Mode129/001.png";
constexpr const char* armPicture = "image/Mode129/002.png";
constexpr const char* shadowPicture = "image/Mode129/003.png";
constexpr Vec2 climberHome{150, 400};
/// From the climber's centre to each arm's base.
constexpr float armReach = 80;
/// Degrees a second, clockwise.
constexpr float startSpeed = 300;
constexpr float armBodyShare = 0.6f;
constexpr float obstacleBodyShare = 0.8f;
constexpr int obstacleTag = 1;
/// Points by which an obstacle passes beside the climber's centre, at most.
constexpr int pathSpread = 60;
/// Hundredths of a second that an obstacle may wait before it flies.
constexpr int greatestWait = 10;
constexpr float flightSeconds = 2.2f;
constexpr float spawnEvery = 1.0f;
constexpr float burstScale = 0.7f;
constexpr int climberZ = 2;
constexpr int scoreZ = 10;
/// How far ahead the bot looks, and in what steps.
constexpr float lookAhead = 1.2f;
constexpr float lookStep = 1.0f / 120;

const char* kindName(int kind) {
    return kind == 1 ? "BLACK" : "WHITE";
}

/// Arms and obstacles report their meetings and never push each other.
void addStickBody(Sprite& stick, float share) {
    PhysicsBody& body = setPhysicsBody(stick, PhysicsBody::createBox({stick.width() * share, stick.height() * share}));
    // Category 1 is in the contact mask 3, so contacts are reported, while the collision mask 2
    // shares no bit with category 1, so nothing is pushed.
    body.setCategoryBitmask(1);
    body.setContactTestBitmask(3);
    body.setCollisionBitmask(2);
}

} // namespace

// With a flying BLACK stick as a and a WHITE arm as b, a is killed and b is left alone. Two flying
// sticks of one name are both caught, and two arms leave the defaults, an accepted contact with no
// effect.
Mode129::Meeting Mode129::judge(bool aIsObstacle, std::string_view aName, bool bIsObstacle, std::string_view bName) {
    Meeting meeting;
    if (aIsObstacle) {
        if (aName != bName) {
            meeting.killsA = true;
            meeting.accepted = false;
            return meeting;
        }
        meeting.catchesA = true;
    }
    if (bIsObstacle) {
        meeting.catchesB = aName == bName;
        meeting.killsB = !meeting.catchesB;
        meeting.accepted = meeting.catchesB;
    }
    return meeting;
}

// Building

void Mode129::buildMiniGame() {
    add<ColorLayer>({.z = -2}, backdrop, winSize);
    infoData();
    createClimber();
    addOwnScoreLabel(scoreZ, colors::white);
    schedule(&Mode129::createObs, spawnEvery);
}

// Shuffling a copy of the palette and taking its first two entries gives two different colours. It
// has to run before createClimber, which tints the arms with them.
void Mode129::infoData() {
    obstacles.clear();
    turnSpeed = startSpeed;
    std::array colours = palette;
    classicShuffle(colours);
    blackColor = colours[0];
    whiteColor = colours[1];
}

void Mode129::createClimber() {
    climber = &add<Node>({.at = climberHome, .z = climberZ});
    createShadow(blackColor, 1).setPosition({armReach, 0});
    createShadow(whiteColor, 2).setPosition({-armReach, 0});
}

// The stick stands on the middle of its base and is the base's first child, which firstMeeting
// relies on. Its name has to match that of flying sticks of the same kind.
Node& Mode129::createShadow(Color color, int kind) {
    auto& base = climber->add<Sprite>({.color = shadowColor}, shadowPicture);
    auto& stick = base.add<Sprite>(
        {.at = Vec2{base.width(), base.height()} / 2, .anchor = Vec2{0.5f, 0}, .name = kindName(kind), .color = color},
        armPicture);
    addStickBody(stick, armBodyShare);
    return base;
}

// Playing

void Mode129::update(float seconds) {
    climber->setRotation(climber->rotation() + turnSpeed * seconds);
    // Each arm turns back by the climber's angle, so its base circles the centre while its stick
    // stays upright. Every child of the climber is treated as an arm, so nothing else should be
    // added to it.
    for (Node* arm : climber->children())
        arm->setRotation(-climber->rotation());
    std::erase_if(obstacles, [](Node* base) {
        // A stick that flew past ends its move at x 0 and is dropped here without a penalty.
        if (base->x() > 0)
            return false;
        base->remove();
        return true;
    });
}

bool Mode129::onTouchBegan(const Touch&) {
    if (isOver)
        return false;
    turnSpeed = -turnSpeed;
    return true;
}

void Mode129::createObs() {
    if (isOver)
        return;
    const int kind = randomInt(1, 2);
    auto& base = add<Sprite>({.color = shadowColor}, shadowPicture);
    auto& stick = base.add<Sprite>({.at = Vec2{base.width(), base.height()} / 2,
                                    .anchor = Vec2{0.5f, 0},
                                    .tag = obstacleTag,
                                    .name = kindName(kind),
                                    .color = kind == 1 ? blackColor : whiteColor},
                                   obstaclePicture);
    addStickBody(stick, obstacleBodyShare);
    const Vec2 centre = climber->position();
    const float offset = static_cast<float>(randomInt(-pathSpread, pathSpread));
    const float w = stick.width();
    // Start and end lie on a slope of about 45 degrees through the climber. In a window 640 wide
    // with an offset of 0, the base falls from y 890 to 250 and passes x 150 near y 400.
    base.setPosition({winSize.width + w / 2, centre.y + offset + (winSize.width - centre.x)});
    obstacles.push_back(&base);
    const float wait = static_cast<float>(randomInt(0, greatestWait)) / 100;
    base.run(act::sequence(act::delay(wait), act::moveTo(flightSeconds, {0, centre.y + offset - centre.x})));
}

bool Mode129::onContactBegin(PhysicsContact& contact) {
    Node* a = contact.nodeA();
    Node* b = contact.nodeB();
    if (isOver || !a || !b)
        return true;
    const Meeting meeting = judge(a->tag() == obstacleTag, a->name(), b->tag() == obstacleTag, b->name());
    if (meeting.catchesA)
        catchObstacle(*a);
    if (meeting.killsA)
        killObstacle(*a);
    if (meeting.catchesB)
        catchObstacle(*b);
    if (meeting.killsB)
        killObstacle(*b);
    return meeting.accepted;
}

void Mode129::catchObstacle(Node& stick) {
    Node& base = *stick.parent();
    // Taking the base off the list first keeps update, onGameOver and the bot from reaching a
    // removed node.
    std::erase(obstacles, &base);
    add<ParticleSystem>({.at = base.position(), .scale = burstScale}, "image/Mode129/SticHit.plist",
                        ParticleOptions{.color = stick.color().withAlpha(255)});
    const Vec2 at = base.position();
    base.remove();
    scoreAt(at);
    musicManager->getScoreSound();
}

void Mode129::killObstacle(Node& stick) {
    Node& base = *stick.parent();
    std::erase(obstacles, &base);
    playBoomPartical(*this, base.position(), stick.color(), burstScale);
    base.remove();
    gameOver();
}

void Mode129::onGameOver() {
    for (Node* base : obstacles)
        base->stopAllActions();
    unschedule(&Mode129::createObs);
}

// The bot

int Mode129::firstMeeting(float speed) const {
    const Vec2 flight{-(winSize.width), -winSize.width};
    for (float t = 0; t < lookAhead; t += lookStep) {
        const float rotation = climber->rotation() + speed * t;
        for (const Node* base : obstacles) {
            const Node& stick = *base->children().front();
            // The same path as the move in createObs, over the same flight time: the window's
            // width and half a stick across, and one window's width down.
            const Vec2 stickCentre = base->position() + Vec2{0, stick.height() / 2} +
                                     Vec2{flight.x - stick.width() / 2, flight.y} * (t / flightSeconds);
            for (const Node* arm : climber->children()) {
                const Node& armStick = *arm->children().front();
                const Vec2 armCentre = climber->position() +
                                       arm->position().rotated(-rotation * std::numbers::pi_v<float> / 180) +
                                       Vec2{0, armStick.height() / 2};
                // Two boxes overlap when their centres are closer than half the sum of their sizes
                // on both axes: two sticks 100 high give (60 + 80) / 2 = 70.
                const Vec2 reach = (Vec2{armStick.width(), armStick.height()} * armBodyShare +
                                    Vec2{stick.width(), stick.height()} * obstacleBodyShare) /
                                   2;
                const Vec2 gap = stickCentre - armCentre;
                if (std::abs(gap.x) < reach.x && std::abs(gap.y) < reach.y)
                    return armStick.name() == stick.name() ? 1 : -1;
            }
        }
    }
    return 0;
}

Move Mode129::steer(bool toCatch) const {
    if (isOver || !climber)
        return {};
    const int wanted = toCatch ? 1 : -1;
    const int now = firstMeeting(turnSpeed);
    // A tap is made only when the present turn leads to the unwanted meeting and the opposite turn
    // to the wanted one; if the opposite turn meets nothing in time, the bot waits.
    if (now == 0 || now == wanted || firstMeeting(-turnSpeed) != wanted)
        return {};
    return {{winSize.centre()}};
}

} // namespace nivaro
