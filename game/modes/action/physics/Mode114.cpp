/*
 * Plays a paddle-and-ball game without gravity, in which balls fly between a lower and an upper
 * paddle until one gets well past either. The engine moves the balls and bounces them off the side
 * walls; the paddles have no physics bodies, so each step compares positions to catch a ball and
 * gives it a new direction. A ball lies still from createBall until ballActByIndex gives it a
 * velocity. Several steps read the front of ballList as the first ball, so the list must not be
 * empty during play. The bot at the end works out finger moves from the same faces, margins and
 * drag gain.
 */
#include "game/modes/action/physics/Mode114.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/changeColorLayer.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

/// From the window's top and bottom to the court's lines, before the court's offset.
constexpr float lineInset = 180;
constexpr float paddleHeight = 16;
constexpr float paddleShare = 0.3f;
constexpr float tinyPaddle = 40;
/// A ball is caught while its lower edge is at most this far below the paddle's face...
constexpr float catchDepth = 60;
/// ...and it lies within the paddle's ends widened by this much.
constexpr float catchMargin = 40;
/// A ball whose middle is this far beyond a paddle's face is lost.
constexpr float lossDistance = 100;
/// Points a second, and the most that the first ball speeds up to.
constexpr float fastSpeed = 900;
constexpr float topSpeed = 1900;
// Multiplies the speed once a step, so growth compounds: from 900 to 1900 takes about 1,500 steps.
constexpr float speedUpEachFrame = 1.0005f;
constexpr float glideSpeed = 1000;
/// A finger's slide moves its paddle this much further.
constexpr float dragGain = 1.5f;
constexpr float launchFade = 0.35f;
constexpr int restingOpacity = 80;
constexpr float lossDelay = 0.5f;
constexpr int colourEvery = 20;
/// Scores at which another ball joins the wall game.
constexpr std::array extraBallsAt{5, 20};

/// Degrees from straight up, one of the two ranges `low` to `high` and their mirror, each half the time.
float anyDirection(int low, int high) {
    const int degrees = randomInt(low, high);
    return static_cast<float>(randomInt(0, 1) == 1 ? degrees : -degrees);
}

// Zero degrees is straight up, hence sine for x and cosine for y. 180 - d mirrors a direction
// downwards and keeps its side: 30 gives (0.5, 0.87) of the speed, 150 gives (0.5, -0.87).
Vec2 along(float speed, float degrees) {
    const float radians = toRadians(degrees);
    return {speed * std::sin(radians), speed * std::cos(radians)};
}

// Indexes `fingers` only. `paddles` is filled the other way round, with the upper one at 0.
std::size_t slot(TwoHalves::Half half) {
    return half == TwoHalves::Half::lower ? 0 : 1;
}

} // namespace

void Mode114::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode114_1";
    showsBanner = !isDuel();
    offset = isDuel() ? 0 : 80;
    frame.world.gravity = {0, 0};
    frame.world.startsAfter = std::nullopt;
    frame.song.fromSetUp = false;
    frame.ending.delay = lossDelay;
    frame.ending.noContinue = modeID != 1;
    frame.back.exists = false;
    playsOnAfterContinue = heroBackSeconds;
}

void Mode114::buildGame() {
    ballColour = getColorRandom(-1);
    // The halves must exist before the hints are added, since addHints chooses between one hint
    // and two by testing them.
    if (isDuel()) {
        hideScore();
        halves.emplace(*this, 9);
        schedule("ads", 1, [this] { hideAds(); });
    }
    auto& backdrop = add<changeColorLayer>({.z = 0}, changeColorLayer::Style::withBackdrop);
    backdrop.changColor();
    rushColours = {.backdrop = &backdrop, .every = colourEvery};
    board = &add<Node>();
    createBianKuang();
    createBall();
    addHints();
    setTouchMode(TouchMode::AllAtOnce);
}

void Mode114::addHints() {
    const std::initializer_list<HintLine> lines{{{"Move Block To Catch The Ball", 25}, {"移动挡板 接住小球", 34}, {}}};
    if (!halves) {
        helpFinger = &addFingerHint(*this, {.at = winSize.centre() + Vec2{0, 220}, .z = 9}, lines, fonts::title());
        return;
    }
    // Each player's hint faces them, its finger pointing at their paddle and clear of the ball; a little smaller, so
    // that it also fits a tablet's shorter half.
    const Place overThePaddle{.at = {winSize.width / 2, 460}, .scale = 0.85f};
    helpFinger = &addFingerHint((*halves)[Half::upper], overThePaddle, lines, fonts::title());
    secondHint = &addFingerHint((*halves)[Half::lower], overThePaddle, lines, fonts::title());
}

// Only the sides get walls: boxes 50 wide centred 25 outside the window, so their inner faces lie
// on x = 0 and x = w. Top and bottom stay open, which is what lets a missed ball leave the court.
void Mode114::createBianKuang() {
    const float w = winSize.width, h = winSize.height;
    board->add<ColorLayer>({.at = {0, h / 2 + offset - 1}}, Color{255, 255, 255, 80}, Size{w, 2});
    for (const float x : {-25.0f, w + 25})
        setMasks(
            setPhysicsBody(board->add<Node>({.at = {x, h / 2}}),
                           PhysicsBody::createEdgeBox({50, 2 * h}, {.density = 0, .restitution = 1, .friction = 0})),
            1, 2)
            .setContactTestBitmask(3);
    // A paddle's y is its lower edge. The upper one meets balls with that edge, the lower one with
    // its top, so paddleHeight is taken off below to put the face itself on the line. With an
    // offset of 80 the faces lie at h - 100 and 260.
    paddles[0] = &addPaddle(h - lineInset + offset, modeID == 2 ? w : w * paddleShare);
    paddles[1] = &addPaddle(lineInset + offset - paddleHeight, modeID == 3 ? tinyPaddle : w * paddleShare);
}

Node& Mode114::addPaddle(float y, float width) {
    return board->add<ColorLayer>({.at = {(winSize.width - width) / 2, y}}, colors::white, Size{width, paddleHeight});
}

void Mode114::createBall() {
    auto& ball = board->add<Sprite>(
        {.at = {winSize.width / 2, lineInset + offset + 120}, .color = ballColour, .opacity = restingOpacity},
        "image/universal/ball67.png");
    // Balls pass through one another, as category 6 and collision mask 9 share no bit; the walls'
    // category 1 is in 9, so those do stop them.
    setMasks(setPhysicsBody(
                 ball, PhysicsBody::createCircle(ball.width() / 2, {.density = 2, .restitution = 1, .friction = 0})),
             {.category = 6, .contactTest = 3, .collision = 9});
    ballList.push_back(&ball);
}

// Launches the newest ball, so it has to follow createBall directly. The velocity is set only when
// the fade ends; until then the ball hangs 120 above the lower face, out of the paddle's reach.
void Mode114::ballActByIndex() {
    Sprite& ball = *ballList.back();
    const float speed = modeID == 2 || modeID == 3 ? fastSpeed : static_cast<float>(randomInt(700, 800));
    ball.run(act::sequence(act::fadeTo(launchFade, 255), act::call([speed](Node& node) {
                               physicsBody(node)->setVelocity(along(speed, anyDirection(25, 45)));
                           })));
}

// Keeps the speed and draws a new direction, whatever the angle of arrival. The half of the window
// decides between up and down, so the ball always leaves away from the near paddle. That reversal
// also stops the next step from catching it again.
void Mode114::changeBallSpeed(Sprite& ball) {
    PhysicsBody& body = *physicsBody(ball);
    const float speed = body.velocity().length();
    const bool isHigh = ball.y() > winSize.height / 2;
    body.setVelocity(along(speed, isHigh ? 180 - anyDirection(5, 45) : anyDirection(25, 45)));
}

// Touches

void Mode114::onTouchesBegan(const Touches& touches) {
    for (const Touch& touch : touches)
        fingers[slot(halves ? halves->halfOf(touch) : Half::lower)] = toLocal(touch.location);
    if (started)
        return;
    musicManager->autoPlayMusic();
    start();
}

void Mode114::onTouchesMoved(const Touches& touches) {
    for (const Touch& touch : touches) {
        const Half half = halves ? halves->halfOf(touch) : Half::lower;
        fingers[slot(half)] = toLocal(touch.location);
        // Moves by the finger's change, not to its position, so a paddle doesn't jump to a finger
        // put down elsewhere. The clamp keeps both ends at least 1 inside the window.
        Node& moved = paddle(half);
        const float x = moved.x() + dragGain * (touch.location.x - touch.previous.x);
        moved.setX(std::clamp(x, 1.0f, winSize.width - 1 - moved.width()));
    }
}

void Mode114::onTouchesEnded(const Touches& touches) {
    for (const Touch& touch : touches)
        fingers[slot(halves ? halves->halfOf(touch) : Half::lower)].reset();
}

// Play

void Mode114::onStart() {
    PhysicsBoard::onStart();
    if (secondHint)
        fadeFingerHint(*secondHint);
    // Outside a duel the score comes from this repeating call, not from catches.
    if (!isDuel())
        whileUnderWay(&Mode114::updateScore, 1);
}

void Mode114::onRun() {
    PhysicsBoard::onRun();
    ballActByIndex();
}

void Mode114::updateScore() {
    rushScore(-1, paddle(Half::lower).worldBox().centre());
    // Tests for equality once rushScore has run, so an extra ball joins only when the score stands
    // at exactly 5 or 20 in this call.
    if (modeID == 2 && std::ranges::find(extraBallsAt, score) != extraBallsAt.end()) {
        createBall();
        ballActByIndex();
    }
}

// Catches come before the loss test, so a ball within reach is turned first. isLost also records
// the side and fades the ball, so it should be asked only where a loss is to count; the loop ends
// at the first one.
void Mode114::onStepped() {
    for (Sprite* ball : ballList)
        catchOrReturn(*ball);
    speedUp();
    if (isDrivenAbove())
        followTheBall();
    for (Sprite* ball : ballList)
        if (isLost(*ball))
            return gameOver();
}

bool Mode114::meets(Rect box, float face, float left, float width, bool fromAbove) {
    // How far the ball's leading edge has gone beyond the face. With the face at 260, a lower edge
    // at 250 gives 10 and is caught, 270 gives -10 and is too early, 195 gives 65 and is too deep.
    // A ball covering more than catchDepth in one step could skip the band. Sideways the whole box
    // must fit, not just its middle: a paddle from 100 to 300 catches boxes between 60 and 340.
    const float reach = fromAbove ? face - box.y : box.top() - face;
    return reach >= 0 && reach <= catchDepth && box.x >= left - catchMargin &&
           box.right() <= left + width + catchMargin;
}

void Mode114::catchOrReturn(Sprite& ball) {
    const Rect box = ball.boundingBox();
    const float vy = physicsBody(ball)->velocity().y;
    const Node& lower = paddle(Half::lower);
    const Node& upper = paddle(Half::upper);
    const float bottomFace = lower.y() + paddleHeight;
    // The sign of vy keeps a ball that has just been sent up from being caught again while it
    // still overlaps the band.
    if (vy <= 0 && meets(box, bottomFace, lower.x(), lower.width(), true)) {
        changeBallSpeed(ball);
        // Has to follow changeBallSpeed, because the glide reads the ball's new sideways
        // direction.
        if (isDrivenAbove())
            glideAfterCatch();
        return;
    }
    // Only the other player's paddle can miss; the game's own and the wall send back every ball that comes up.
    const bool returns = isDuel() ? meets(box, upper.y(), upper.x(), upper.width(), false)
                                  : box.y > bottomFace && box.top() >= upper.y();
    if (vy >= 0 && returns)
        changeBallSpeed(ball);
}

// Only the first ball gains speed; extra ones keep that of their launch. Catches preserve the
// length of the velocity, so the gain lasts.
void Mode114::speedUp() {
    PhysicsBody& first = *physicsBody(*ballList.front());
    if (first.velocity().length() < topSpeed)
        first.setVelocity(first.velocity() * speedUpEachFrame);
}

// Sends the upper paddle to the side the first ball is heading for, at a constant speed: from x =
// 1 to 524 takes 523 / 1000, about 0.52 seconds. The ball's side of the paddle's middle is
// remembered so that followTheBall can tell when the two have crossed.
void Mode114::glideAfterCatch() {
    Node& top = paddle(Half::upper);
    const Sprite& first = *ballList.front();
    const float goal = physicsBody(first)->velocity().x > 0 ? winSize.width - 1 - top.width() : 1;
    top.stopAllActions();
    top.run(act::moveTo(std::abs(goal - top.x()) / glideSpeed, {goal, top.y()}));
    opponentSliding = true;
    ballWasLeft = first.x() < top.x() + top.width() / 2;
}

void Mode114::followTheBall() {
    const Sprite& first = *ballList.front();
    if (physicsBody(first)->velocity().y <= 0)
        return;
    Node& top = paddle(Half::upper);
    const float width = top.width();
    // While gliding, the paddle is left alone until the ball passes its middle. The glide is then
    // stopped, as a running move would fight with the setX below.
    if (opponentSliding) {
        const float middle = top.x() + width / 2;
        if (ballWasLeft ? first.x() < middle : first.x() > middle)
            return;
        opponentSliding = false;
        top.stopAllActions();
    }
    if (first.x() + width >= winSize.width - 1)
        top.setX(winSize.width - 1 - width);
    else if (first.x() - width / 2 <= 1)
        top.setX(1);
    else
        top.setX(first.x() - width / 2);
}

// Measures from the ball's middle to the paddles' faces: with an offset of 80 the limits are y =
// 160 and the window's height. GameOver later reads bottomMissed to know which half lost.
bool Mode114::isLost(Sprite& ball) {
    const bool pastBottom = ball.y() < paddle(Half::lower).y() + paddleHeight - lossDistance;
    const bool pastTop = ball.y() > paddle(Half::upper).y() + lossDistance;
    if (!pastBottom && !pastTop)
        return false;
    bottomMissed = pastBottom;
    ball.run(act::fadeTo(0.3f, 0));
    return true;
}

// The end

Node* Mode114::restore() {
    // Takes away every ball but brings back just one, at rest, however many were in play. Clearing
    // the list first makes the new ball both its front and its back, as speedUp and ballActByIndex
    // need.
    for (Sprite* ball : ballList)
        ball->remove();
    ballList.clear();
    fingers = {};
    createBall();
    roleOut(*ballList.front(), 1, {});
    return ballList.front();
}

int Mode114::earnedDiamonds() const {
    // One for every ten full points, up to 100: a score of 57 earns 5.
    return std::min(score / 10, 100);
}

void Mode114::GameOver() {
    if (!halves)
        return PhysicsBoard::GameOver();
    halves->lose(bottomMissed ? Half::lower : Half::upper);
    GameOverForBattle(halves->upperWon(), halves->lowerWon());
}

// The bot

Vec2 Mode114::velocity(const Sprite& ball) const {
    return physicsBody(ball)->velocity();
}

// Gives the left edge that centres the paddle under the ball due soonest at its face. Balls flying
// away or already too deep to catch are passed over; if none is left, the first ball's x serves.
float Mode114::paddleTarget(Half half) const {
    const bool isLower = half == Half::lower;
    const float face = isLower ? paddle(half).y() + paddleHeight : paddle(half).y();
    std::optional<float> soonest;
    float meetAt = ballList.front()->x();
    for (const Sprite* ball : ballList) {
        const Vec2 v = velocity(*ball);
        const float radius = ball->width() / 2;
        const float gap = isLower ? ball->y() - radius - face : face - ball->y() - radius;
        const float towards = isLower ? -v.y : v.y;
        if (towards <= 0 || gap < -catchDepth)
            continue;
        // A ball past the face but still within catchDepth counts as due now, not at a negative
        // time.
        const float seconds = std::max(gap, 0.0f) / towards;
        if (soonest && seconds >= *soonest)
            continue;
        soonest = seconds;
        // The walls fold the flight back into the court.
        const float room = winSize.width - 2 * radius;
        // Unfolds the bounces into a line that repeats every two crossings. With a window of 660
        // and a radius of 30 the room is 600: a ball at 530 with 400 still to go right reaches
        // 900, which folds to 1200 - 900 = 300, so x = 330. fmod keeps a negative sign, hence the
        // added period.
        float along = std::fmod(ball->x() - radius + v.x * seconds, 2 * room);
        if (along < 0)
            along += 2 * room;
        meetAt = radius + (along > room ? 2 * room - along : along);
    }
    const float width = paddle(half).width();
    return std::clamp(meetAt - width / 2, 1.0f, winSize.width - 1 - width);
}

Move Mode114::moveOnBoard() const {
    if (isOver || !isTouchEnabled())
        return {};
    if (!started)
        return {{winSize.at({0.5f, 0.3f})}};
    Move move{.holds = true, .slides = true};
    std::vector<Half> players{Half::lower};
    if (isDuel())
        players.push_back(Half::upper);
    for (const Half half : players) {
        const float target = paddleTarget(half);
        // With no finger down, a starting point is chosen that matches the paddle's place: the
        // window's middle for a centred paddle, shifted by the paddle's own shift over dragGain. A
        // drag to either end then stays inside the window.
        const float restX = winSize.width / 2 + (paddleX(half) - (winSize.width - paddleWidth(half)) / 2) / dragGain;
        const Vec2 finger = fingers[slot(half)].value_or(Vec2{restX, half == Half::lower ? 100 : winSize.height - 100});
        // Divides by dragGain because onTouchesMoved multiplies by it: a paddle 150 short of its
        // target needs a slide of 100.
        move.points.push_back({finger.x + (target - paddleX(half)) / dragGain, finger.y});
    }
    return move;
}

} // namespace nivaro
