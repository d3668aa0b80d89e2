#include "game/modes/action/circling/Mode89.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/changeColorLayer.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr float degreesToRadians = 0.017453292f;
constexpr float radiansToDegrees = 180 / 3.1415925f;
constexpr float ballWidth = 50;
constexpr float firstRate = 3;
constexpr float turnSpeed = 3.5f;
constexpr int ringOpacity = 100;
/// Beyond the paddle's orbit, past the ball's own radius, the ball has left the ring.
constexpr float escapeMargin = 15;
/// Inside the ring's edge, beyond the ball's own radius, where a bounced ball starts again.
constexpr float restartInset = 10;
constexpr float lossSeconds = 0.5f;
constexpr int colourEvery = 5;
constexpr float colourSeconds = 3;

float wrapped(float degrees) {
    if (degrees >= 360)
        return degrees - 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

/// Away from the paddle's quarter of the ring, across it.
Vec2 reboundFor(float paddleAngle, float across, float ballSpeed) {
    if (paddleAngle < 90)
        return {-across, -ballSpeed};
    if (paddleAngle < 180)
        return {-across, ballSpeed};
    if (paddleAngle < 270)
        return {across, ballSpeed};
    return {across, -ballSpeed};
}

float turnedBack(float rate) {
    return rate < 0 ? turnSpeed : -turnSpeed;
}

} // namespace

void Mode89::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_Mode89_1";
    ModeBaseData& player = ModeBaseData::GetInstance();
    for (const char* name : {"image/ModePingPang89/pong_dangban", "image/universal/bigBallWhite", "basicBall_Max"})
        player.addPicInModesToVector(name, false);
    // The ball comes back to the middle, and play goes on by itself; the next touch is already a turn.
    playsOnAfterContinue = heroBackSeconds;
}

void Mode89::addBackdrop() {
    colours = &add<changeColorLayer>({.z = 0}, changeColorLayer::Style::withBackdrop);
    colours->changColor();
    rushColours = {.backdrop = colours, .every = colourEvery, .seconds = colourSeconds};
}

void Mode89::buildBoard() {
    centre = winSize.centre();
    board = &add<Node>();
    auto& ring =
        board->add<Sprite>({.at = centre, .z = 0, .opacity = ringOpacity}, "image/ModePingPang89/basicBall_Max.png");
    orbitRadius = ring.boundingBox().width * 0.5f + 2;
    paddle_ = &board->add<Sprite>({.at = pointOnOrbit(angle), .z = 1}, "image/ModePingPang89/pong_dangban.png");
    ball_ = &board->add<Sprite>({.at = centre, .z = 1}, "image/universal/bigBallWhite.png");
    ball_->setScale(ballWidth / ball_->width());
    restartRadius = ring.boundingBox().width * 0.5f - ball_->boundingBox().height * 0.5f - restartInset;
    escapeRadius = orbitRadius + ball_->width() * ball_->scale() * 0.5f + escapeMargin;
    GestureHint& hint = showWrittenHint(winSize.at({0.5f, 0.78f}));
    addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Pong the ball", 35}, {"啪啪啪，不要停", 38});
    whileUnderWay(&Mode89::step);
}

Vec2 Mode89::pointOnOrbit(float degrees) const {
    const float radians = degrees * degreesToRadians;
    return centre + Vec2{std::sin(radians), std::cos(radians)} * orbitRadius;
}

// Playing

bool Mode89::onTouchBegan(const Touch&) {
    start();
    rate = turnedBack(rate);
    musicManager->autoPlayMusic();
    return true;
}

void Mode89::onStart() {
    helpFinger->dismiss();
    velocity = {0, -ballSpeed};
    rate = firstRate;
}

void Mode89::onRun() {
    if (!ballOut)
        return;
    // Back from a continue: straight down from the middle, the paddle as it was.
    velocity = {0, -ballSpeed};
    ballOut = false;
}

void Mode89::step() {
    angle = wrapped(angle + rate);
    const Vec2 at = pointOnOrbit(angle);
    paddle_->setPosition(at);
    paddle_->setRotation(angle - 180);
    ball_->shift(velocity);
    if (hitLatch && ball_->position().distanceTo(at) < reach) {
        hitLatch = false;
        bounce();
    } else {
        hitLatch = true;
    }
    if (ball_->position().distanceTo(centre) > escapeRadius)
        loseBall();
}

void Mode89::bounce() {
    musicManager->getScoreSound();
    rushScore(1, ball_->worldBox().centre());
    velocity = reboundFor(angle, static_cast<float>(randomInt(4, 6)), ballSpeed);
    const Vec2 away = ball_->position() - centre;
    float t = std::atan2(away.x, away.y) * radiansToDegrees;
    if (t < 0)
        t += 360;
    const float radians = t * degreesToRadians;
    ball_->setPosition(centre + Vec2{std::sin(radians), std::cos(radians)} * restartRadius);
}

void Mode89::loseBall() {
    ballOut = true;
    // Everything on the layer stands still; the new-best marker, which is the frame's, flies on and fades.
    for (Node* child : children())
        if (child != newBestMarker.get())
            child->stopAllActions();
    ball_->run(act::fadeTo(0.3f, 0));
    CameraShockBig(2.5f);
    lose(Loss::fall, lossSeconds);
}

Node* Mode89::prepareResume() {
    ball_->setPosition(centre);
    velocity = {};
    bringBack(*ball_, ballWidth / ball_->width());
    return ball_;
}

int Mode89::diamondsFor(int score) {
    // In single precision, as the reward has always been reckoned.
    return std::clamp(static_cast<int>(static_cast<float>(score) * 0.33f), 1, 100);
}

int Mode89::earnedDiamonds() const {
    return diamondsFor(score);
}

// The bot

float Mode89::nearestPass(std::initializer_list<int> turnsAt, int horizon) const {
    float a = angle;
    float r = rate;
    Vec2 at = ball_->position();
    float nearest = 1e9f;
    for (int frame = 0; frame < horizon; ++frame) {
        if (std::ranges::find(turnsAt, frame) != turnsAt.end())
            r = turnedBack(r);
        a = wrapped(a + r);
        at += velocity;
        nearest = std::min(nearest, at.distanceTo(pointOnOrbit(a)));
        if (nearest < reach || at.distanceTo(centre) > escapeRadius)
            break;
    }
    return nearest;
}

Move Mode89::moveOnBoard() const {
    const Move tap{{winSize.at({0.5f, 0.25f})}};
    if (!started)
        return tap;
    if (!isUnderWay() || ballOut)
        return {};
    // Of the ways to turn back now, later, or twice, the one that brings the paddle nearest the ball before it leaves;
    // a tap only when that way turns now.
    constexpr int horizon = 120;
    constexpr int decisions = horizon / framesPerMove;
    float bestNow = nearestPass({0}, horizon);
    float bestLater = nearestPass({}, horizon);
    for (int first = 0; first < decisions && bestLater >= reach; ++first) {
        const int turnAt = first * framesPerMove;
        float& best = first == 0 ? bestNow : bestLater;
        if (first > 0)
            best = std::min(best, nearestPass({turnAt}, horizon));
        for (int second = first + 1; second <= decisions; ++second)
            best = std::min(best, nearestPass({turnAt, second * framesPerMove}, horizon));
    }
    return bestNow < bestLater ? tap : Move{};
}

} // namespace nivaro
