/*
 * Runs a game of falling balls and a spinner whose direction each tap reverses until the game is
 * over; the first tap also starts play and the timed supply of balls. update moves the balls and
 * their shadows and handles those that leave the window, while onContactBegin judges a ball that
 * touches an arm. Both take balls out through deleteBall, which keeps the two lists in step. The
 * bot's look ahead uses the same arm table and the same meeting rule as play.
 */
#include "game/modes/action/minigames/Mode135.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

// Read at kind less one, so orange (1) takes the first entry and star (4) the last. The order must
// follow the Kind enum.
constexpr std::array kindColors{Color{251, 82, 39}, Color{255, 185, 55}, Color{0, 164, 236}, Color{255, 255, 255}};
/// The entries of the shared colour schemes that this game walks through, and the falling balls between two tints.
const std::vector<int> schemes{0, 1, 2, 8, 14, 16, 17};
constexpr int ballsPerTint = 2;
constexpr const char* ballPicture = "image/universal/ball63.png";
constexpr const char* starPicture = "image/Mode135/NV4_xingxing.png";
constexpr const char* ringEffect = "action/baiquan/baiquan.ExportJson";
/// Degrees a second, clockwise.
constexpr float startSpin = 280;
/// Points a second, downward, and how much faster each second once the falls have begun.
constexpr float startFall = -350;
constexpr float fallGain = 8;
// Radius before scaling: the bot reckons an arm's ball as 36 * 0.7 = 25.2 and a falling one as 36
// * 0.6 = 21.6.
constexpr float ballRadius = 36;
constexpr float armScale = 0.7f;
constexpr float fallingScale = 0.6f;
constexpr float spawnEvery = 1.5f;
/// Points either side of the middle where balls may fall.
constexpr int fallSpread = 100;
constexpr Vec2 shadowOffset{5, -5};
constexpr Vec2 spinnerShadowOffset{10, -10};
constexpr int shadowOpacity = 30;
constexpr float lossDelay = 0.5f;
/// How far ahead the bot looks, and in what steps.
constexpr float lookAhead = 1.5f;
constexpr float lookStep = 1.0f / 120;
/// The bot counts on a meeting only this deep into the two balls' reach, as a graze may not touch.
constexpr float sureReach = 0.8f;

struct Arm {
    int kind;
    Vec2 at;
};
// Places are measured from the spinner's centre at rotation 0. infoMainSp builds the arms from
// this table and firstMeeting predicts with it, so both follow a change here.
constexpr std::array arms{Arm{Mode135::orange, {0, 105}}, Arm{Mode135::blue, {-92, -55}},
                          Arm{Mode135::yellow, {92, -55}}};

} // namespace

std::optional<int> Mode135::meeting(int arm, int ball) {
    // The star is tested first because no arm has its kind; it would otherwise fall through to a
    // loss.
    if (ball == star)
        return 2;
    if (ball == arm)
        return 1;
    return std::nullopt;
}

// Building

void Mode135::initBaseModeStruct() {
    MiniGameBoard::initBaseModeStruct();
    frame.world.startsAfter = 0.1f;
    frame.song.playsOnTimer = false;
    frame.ending.delay = lossDelay;
}

void Mode135::buildMiniGame() {
    armatureCache().add(ringEffect);
    spinSpeed = startSpin;
    fallSpeed = startFall;
    backdrop.emplace(*this, schemes, ballsPerTint);

    GestureHint& hint = showWrittenHint({winSize.width / 2, 0.78f * winSize.height});
    addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Catch the Ball with Right Color", 27},
                 {"点击屏幕转向 接住同色小球", 30});
    infoMainSp();
}

// The shadow is a separate node, not a child of the spinner, so its offset stays to the lower
// right while both turn. update has to give the two the same rotation.
void Mode135::infoMainSp() {
    const Vec2 at{winSize.width / 2, winSize.height / 3};
    spinner = &add<Node>({.at = at, .z = 2});
    spinnerShadow = &add<Node>({.at = at + spinnerShadowOffset});
    spinner->add<Sprite>({}, "image/Mode135/NV4_Spinner.png");
    spinnerShadow->add<Sprite>({.color = colors::black, .opacity = shadowOpacity}, "image/Mode135/NV4_Spinner.png");
    for (const Arm& arm : arms) {
        Sprite& ball = createBall(arm.kind, ballRadius, false);
        ball.setName("MAIN");
        ball.setScale(armScale);
        ball.setPosition(arm.at);
        // As children of the spinner the arm balls are carried round by its rotation alone.
        spinner->adopt(ball);
    }
}

// The tag holds the kind that meeting compares, and the name tells arms from falling balls in
// onContactBegin. A ball starts as "UNMAIN"; infoMainSp renames the arms.
Sprite& Mode135::createBall(int kind, float radius, bool moves) {
    auto& ball = add<Sprite>({.tag = kind, .name = "UNMAIN", .color = kindColors[static_cast<std::size_t>(kind - 1)]},
                             kind == star ? starPicture : ballPicture);
    ball.setCascadeColor(false);
    PhysicsBody& body =
        setPhysicsBody(ball, PhysicsBody::createCircle(radius, {.density = 0.5f, .restitution = 1, .friction = 1}));
    setMasks(body, 1, 1);
    body.setDynamic(moves);
    return ball;
}

// Playing

void Mode135::update(float dt) {
    // fallSpeed is negative, so taking away makes the fall faster: ten seconds after the start
    // -350 has become -430. All balls share it, those already falling included.
    if (started)
        fallSpeed -= fallGain * dt;
    for (Node* node : {spinner, spinnerShadow})
        node->setRotation(node->rotation() + spinSpeed * dt);
    for (std::size_t i = 0; i < fallingBalls.size(); ++i) {
        Sprite& ball = *fallingBalls[i];
        ball.setY(ball.y() + fallSpeed * dt);
        shadows[i]->setPosition(ball.position() + shadowOffset);
        shadows[i]->setRotation(ball.rotation());
        const Rect box = ball.worldBox();
        // The ball counts as past only when its top edge is below the window, not when its centre
        // is.
        if (box.y + box.height >= 0)
            continue;
        if (ball.tag() == star) {
            // deleteBall erases from the list being walked, so the loop ends here; the balls
            // behind this one move again at the next update. A missed star costs nothing.
            deleteBall(ball, 0);
            return;
        }
        playBoomPartical(*this, ball.position(), ball.color(), 1, 9);
        deleteBall(ball, 0);
        return gameOver();
    }
}

bool Mode135::onTouchBegan(const Touch&) {
    if (isOver)
        return false;
    // The first tap goes on to the reversal below, so it also turns the spinner. One ball is added
    // at once, as the schedule is for one every 1.5 seconds.
    if (!started) {
        started = true;
        start();
        helpFinger = nullptr;
        addFallBall();
        schedule(&Mode135::addFallBall, spawnEvery);
    }
    musicManager->autoPlayMusic();
    spinSpeed = -spinSpeed;
    return true;
}

void Mode135::addFallBall() {
    if (isOver)
        return;
    // Up to 3 points the draw runs from 1 to 3; from 4 points it takes in the star.
    const int kind = randomInt(1, greatestKind(score));
    Sprite& ball = createBall(kind, ballRadius);
    ball.setScale(fallingScale);
    ball.setZ(3);
    ball.run(act::forever(act::rotateBy(1, 90)));
    const int middle = static_cast<int>(winSize.width / 2);
    // The ball starts 100 above the window, within 100 of the middle: in a window 640 wide, x lies
    // between 220 and 420.
    ball.setPosition({static_cast<float>(randomInt(middle - fallSpread, middle + fallSpread)), winSize.height + 100});
    // The ball and its shadow are appended together, as update and deleteBall use one index for
    // both lists.
    fallingBalls.push_back(&ball);
    shadows.push_back(&add<Sprite>({.at = ball.position() + shadowOffset,
                                    .z = 2,
                                    .scale = fallingScale,
                                    .color = colors::black,
                                    .opacity = shadowOpacity},
                                   kind == star ? starPicture : ballPicture));
    backdrop->step();
}

bool Mode135::onContactBegin(PhysicsContact& contact) {
    Node* a = contact.nodeA();
    Node* b = contact.nodeB();
    if (isOver || !a || !b)
        return true;
    Node* arm = a->name() == "MAIN" ? a : b->name() == "MAIN" ? b : nullptr;
    if (!arm)
        return true;
    Node* other = arm == a ? b : a;
    // A contact counts only while the ball is still in the list. One already taken out by
    // deleteBall is passed over, so no ball scores or loses twice.
    const auto found = std::ranges::find(fallingBalls, other);
    if (found == fallingBalls.end())
        return false;
    Sprite& ball = **found;
    if (const std::optional<int> points = meeting(arm->tag(), ball.tag())) {
        // Added to the spinner at the arm's own place, the effect turns along with the arm.
        auto& ring = spinner->add<Armature>({.at = arm->position(), .scale = 0.5f}, "baiquan");
        ring.setSpeed(2);
        ring.play(0, Looping::Once);
        ring.removeOnComplete();
        // Both scales are absolute, so a second catch that cuts a pulse short still ends with the
        // arm at 0.7.
        arm->stopAllActions();
        arm->run(act::sequence(act::scaleTo(0.1f, 1), act::scaleTo(0.1f, armScale)));
        musicManager->getScoreSound();
        deleteBall(ball, *points);
    } else {
        // The place and colour are read before deleteBall removes the ball.
        playBoomPartical(*this, ball.position(), ball.color(), 1, 9);
        deleteBall(ball, 0);
        gameOver();
    }
    return false;
}

// The ball must be in fallingBalls, since the index found is used unchecked for both lists. The
// score is shown before the removal because it needs the ball's place; 0 points shows none.
void Mode135::deleteBall(Sprite& ball, int points) {
    const auto at = static_cast<std::size_t>(std::ranges::find(fallingBalls, &ball) - fallingBalls.begin());
    if (points > 0)
        scoreAt(ball.worldBox().centre(), points);
    shadows[at]->remove();
    shadows.erase(shadows.begin() + static_cast<std::ptrdiff_t>(at));
    ball.remove();
    fallingBalls.erase(fallingBalls.begin() + static_cast<std::ptrdiff_t>(at));
}

void Mode135::onGameOver() {
    unschedule(&Mode135::addFallBall);
}

// The bot

int Mode135::firstMeeting(float speed) const {
    // Time is the outer loop, so the earliest meeting of any ball with any arm decides. The fall
    // is taken at its present speed; the gain left out comes to 9 points at most over 1.5 seconds.
    for (float t = 0; t < lookAhead; t += lookStep) {
        const float rotation = spinner->rotation() + speed * t;
        const float fall = fallSpeed * t;
        for (const Sprite* ball : fallingBalls) {
            const Vec2 at = ball->position() + Vec2{0, fall};
            for (const Arm& arm : arms) {
                // Node rotation is in degrees clockwise, while rotated is given radians the other
                // way, hence the minus sign.
                const Vec2 gap =
                    at - (spinner->position() + arm.at.rotated(-rotation * std::numbers::pi_v<float> / 180));
                // The two radii add up to 46.8, and 0.8 of that makes the limit about 37.4 points
                // between centres.
                if (std::hypot(gap.x, gap.y) < ballRadius * (armScale + fallingScale) * sureReach)
                    return meeting(arm.kind, ball->tag()) ? 1 : -1;
            }
        }
    }
    return 0;
}

Move Mode135::steer(bool toCatch) const {
    if (isOver || !spinner)
        return {};
    if (!started)
        return {{winSize.centre()}};
    const int wanted = toCatch ? 1 : -1;
    const int now = firstMeeting(spinSpeed);
    // A ball that slips between the arms falls past, which loses as well.
    if (now == wanted || firstMeeting(-spinSpeed) != wanted)
        return {};
    return {{winSize.centre()}};
}

} // namespace nivaro
