/*
 * Runs a chain of boxes that a ball climbs by charged jumps. A press sets charging, update() turns
 * the time held into charge, and the release passes it to ballJump(), whose flight ends in
 * onBallLanded(). There the distance to the target decides between gameOver() and a landing that
 * scores, appends a box and moves the camera. The ready flag locks this loop from the press until
 * a good landing or restore(). While current is the box under the ball, boxes.back() is the
 * target, so a landing has to take hold of the target before addNextBox() puts another at the
 * back.
 */
#include "game/modes/action/physics/Mode158.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/MotionStreak.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

/// The slope of the chain of boxes: the tangent of 30 degrees.
constexpr float slope = 0.57735026f;
constexpr float restCharge = 50;
// Reached 0.2 seconds into a hold, as (100 - 50) / 250; a shorter tap still jumps this far.
constexpr float leastCharge = 100;
/// Points of charge a second of holding.
constexpr float chargeRate = 250;
constexpr float leastSquash = 0.8f;
/// Points a second that the ball and its box sink while charging.
constexpr float sinkRate = 15;
/// The ball stands this far below its box's origin.
constexpr float footDrop = 10;
constexpr float perfectDistance = 20;
// Also the number of rows in tiers: a higher value without rows to match would leave the added
// ones at 0 points.
constexpr int longestRun = 3;
constexpr float trailLift = 28;
/// Points a second at which the camera follows.
constexpr float cameraSpeed = 300;
constexpr int effectZ = 10000;
constexpr Color ballColor = colors::white;

struct BoxColours {
    Color top, sideA, sideB;
};

constexpr std::array<BoxColours, 7> boxColours{{
    {{64, 216, 201}, {51, 195, 162}, {56, 198, 184}},
    {{19, 158, 223}, {19, 121, 185}, {18, 132, 184}},
    {{254, 157, 42}, {233, 126, 50}, {237, 144, 35}},
    {{254, 65, 155}, {215, 59, 160}, {223, 61, 137}},
    {{254, 45, 25}, {207, 45, 32}, {225, 48, 30}},
    {{37, 185, 63}, {38, 148, 27}, {31, 158, 53}},
    {{242, 132, 167}, {213, 102, 135}, {228, 112, 147}},
}};

// The values index the tint array in the constructor of Node158, so the two have to keep the same
// order.
enum class Coat { top, sideA, sideB, fixed, mark };

struct BoxPart {
    const char* picture;
    int z;
    Coat paint;
    Color fixed = colors::white;
    /// A side hangs from the level of the middle of the top; a top is centred on it.
    bool hangs = false;
};

constexpr Color shadeA{170, 165, 171};
constexpr Color shadeB{218, 208, 217};
constexpr std::array<BoxPart, 6> squareParts{{
    {"image/Mode158/square_1.png", 3, Coat::top},
    {"image/Mode158/circle_1.png", 4, Coat::mark},
    {"image/Mode158/square_2.png", 0, Coat::sideA, colors::white, true},
    {"image/Mode158/square_3.png", 2, Coat::sideB, colors::white, true},
    {"image/Mode158/square_2_1.png", 4, Coat::fixed, shadeA, true},
    {"image/Mode158/square_3_1.png", 4, Coat::fixed, shadeB, true},
}};
constexpr std::array<BoxPart, 5> circleParts{{
    {"image/Mode158/circle_1.png", 3, Coat::top},
    {"image/Mode158/circle_1.png", 4, Coat::mark},
    {"image/Mode158/circle_2.png", 0, Coat::sideA, colors::white, true},
    {"image/Mode158/circle_3.png", 2, Coat::sideB, colors::white, true},
    {"image/Mode158/circle_5.png", 4, Coat::fixed, shadeB, true},
}};

struct Tier {
    Color colour;
    int points;
};

constexpr std::array<Tier, longestRun> tiers{{{{5, 180, 234}, 2}, {{255, 48, 125}, 4}, {{235, 153, 56}, 8}}};

/// From this score on, a box may be smaller: the least and most of its size in hundredths.
struct Shrink {
    int fromScore;
    int least;
    int most;
};

// Highest score first, since addNextBox() takes the first row whose score is reached: 35 passes
// over the row of 50 and takes that of 30, for a size of 0.70 to 0.80. In rising order the row of
// 11 would hide the others.
constexpr std::array<Shrink, 3> shrinks{{{50, 60, 70}, {30, 70, 80}, {11, 80, 90}}};

// The rises are relative, 0.05 seconds each, so what stays afterwards is their sum: {-10, 15, -5}
// ends where it began, while {15, -5} leaves the box 10 points higher, against what it sank during
// the charge.
Action bounces(std::initializer_list<float> rises) {
    std::vector<Action> steps;
    for (const float rise : rises)
        steps.push_back(act::moveBy(0.05f, {0, rise}));
    return act::sequence(std::move(steps));
}

} // namespace

// A box

Node158::Node158(int kind, float scale) {
    const BoxColours& colours = boxColours[ModeBase::getRandomNumber(0, static_cast<int>(boxColours.size()))];
    boxColour = colours.sideA;
    if (kind != square && kind != circular)
        return;
    landingRadius = (kind == square ? 70 : 55) * scale;
    const auto addPart = [&](const BoxPart& part) {
        // The mark is drawn at 0.2 on a box of whatever scale, and perfectDistance does not scale
        // either. Its name is what onBallLanded() removes it by.
        const bool isMark = part.paint == Coat::mark;
        const Color tint[] = {colours.top, colours.sideA, colours.sideB, part.fixed, colors::white};
        auto& sprite = add<Sprite>({.anchor = part.hangs ? Vec2{0.5f, 1} : Vec2{0.5f, 0.5f},
                                    .z = part.z,
                                    .name = isMark ? "SHADOW" : "",
                                    .scale = isMark ? 0.2f : scale,
                                    .color = tint[static_cast<int>(part.paint)],
                                    .opacity = isMark ? 100 : 255},
                                   part.picture);
        if (isMark)
            sprite.run(act::forever(act::sequence(act::fadeOut(1), act::fadeTo(1, 100))));
    };
    if (kind == square)
        std::ranges::for_each(squareParts, addPart);
    else
        std::ranges::for_each(circleParts, addPart);
}

void Node158::showEffect() {
    add<Sprite>({.z = topZ, .scale = 0.1f, .opacity = 150}, "image/Mode158/circle_4.png")
        .run(act::sequence(act::spawn(act::scaleTo(0.5f, 4), act::fadeOut(0.5f)), act::removeSelf()));
}

// The rules

Mode158::Jump Mode158::jumpFor(float charge, bool toLeft) {
    // The values below the least charge are those that the formulas give at exactly 100, so
    // nothing leaps at the threshold. A charge of 200 gives 0.4 seconds, 200 across, 115.5 up and
    // an arc of 1.33; the time stops growing at 300 and the arc at 450.
    Jump jump{.seconds = 0.3f, .offset = {leastCharge, 57.735027f}, .arc = 2.0f / 3};
    if (charge >= leastCharge)
        jump = {.seconds = std::min(charge / 1000 + 0.2f, 0.5f),
                .offset = {charge, charge * slope},
                .arc = std::clamp(charge / 150, 0.5f, 3.0f)};
    if (toLeft)
        jump.offset.x = -jump.offset.x;
    return jump;
}

// Three landings in a row 12 points off the middle pay 2, 4 and 8, and a fourth pays 8 again, as
// the run stays at 3. A landing exactly 20 off already counts as plain: it pays 1 and sets the run
// to 0.
Mode158::Landing Mode158::landingOf(float distance, int run) {
    if (distance >= perfectDistance)
        return {1, 0};
    const int longer = std::min(run + 1, longestRun);
    return {tiers[longer - 1].points, longer};
}

// Building

void Mode158::initBaseModeStruct() {
    playsOnAfterContinue = 0.2f;
    frame.world = {.exists = false, .startsAfter = {}};
    frame.back = {.below = 6, .opacity = 153, .onPress = false};
}

void Mode158::infoData() {
    boxZOrder = 10000;
    perfectCombo = 0;
    current = nullptr;
    charging = false;
    ready = true;
    continueTaken = false;
    squash = 1;
    charge = restCharge;
}

void Mode158::buildGame() {
    // Has to come first, because addBox() counts boxZOrder down from the value set here.
    infoData();
    scoreBg->setVisible(false);
    scoreLabel->setTextColor({220, 220, 220, 255});
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.8f}), .z = 9},
                                {{{"Hold and Release to jump", 29}, {"按住蓄力 松手起跳", 30}, {}}}, fonts::body);
    keepBelowHelp(*helpFinger);
    helpFinger->setOpacity(0);
    worldNode = &add<Node>();
    infoScene();
    addColourBackdrop({32, 33, 39, 255});
}

void Mode158::infoScene() {
    const Vec2 first{winSize.width / 3, winSize.height * 2 / 5 + 80};
    current = &addBox(Node158::square, 1, first);
    addBox(Node158::square, 1, first + Vec2{winSize.width / 3, winSize.width / 3 * slope});
    addBall();
}

Node158& Mode158::addBox(int kind, float scale, Vec2 at) {
    // The depth counts down, so a newer box, which stands higher up the chain, is drawn behind
    // those before it, and the ball at 10001 in front of them.
    auto& box = worldNode->add<Node158>({.at = at, .z = boxZOrder--}, kind, scale);
    boxes.push_back(&box);
    return box;
}

void Mode158::addBall() {
    // Anchored at its foot, so that the squash in update() presses the ball down onto the box and
    // not towards its own middle.
    ball_ = &worldNode->add<Sprite>({.at = current->position() - Vec2{0, footDrop}, .anchor = {0.5f, 0}, .z = 10001},
                                    "image/Mode158/ball55.png");
    shadow =
        &ball_->add<Sprite>({.at = {ball_->width() / 2 - 8, 9}, .z = -1, .name = "SHADOW", .color = current->boxColour},
                            "image/Mode158/ballshadow.png");
    trail = &worldNode->add<MotionStreak>({.z = 10000, .visible = false}, 0.2f, 2, 54, Color{245, 245, 245},
                                          "image/Mode157/dunkcatch001.png");
    trail->setFastMode(true);
}

void Mode158::addNextBox() {
    // The upper bound of getRandomNumber() is left out: this is one chance in two, a pillar is one
    // in four, and the distance is 180 to 350.
    const bool toRight = getRandomNumber(1, 3) == 1;
    const float distance = static_cast<float>(getRandomNumber(180, 351));
    const int kind = getRandomNumber(1, 5) == 1 ? Node158::circular : Node158::square;
    float scale = 1;
    // The score is still the one before this landing, since onBallLanded() adds the points later:
    // a landing that takes it from 10 to 11 brings another box of full size.
    const auto shrink = std::ranges::find_if(shrinks, [&](const Shrink& row) { return score >= row.fromScore; });
    if (shrink != shrinks.end() && getRandomNumber(1, 3) == 1)
        scale = static_cast<float>(getRandomNumber(shrink->least, shrink->most + 1)) / 100;
    Node158& box =
        addBox(kind, scale, boxes.back()->position() + Vec2{toRight ? distance : -distance, distance * slope});
    box.setScale(0.00000001f);
    box.run(act::bounceOut(act::scaleTo(0.2f, 1)));
}

// Playing

bool Mode158::onTouchBegan(const Touch&) {
    if (!ready)
        return false;
    ready = false;
    charging = true;
    start();
    return true;
}

void Mode158::onTouchEnded(const Touch&) {
    charging = false;
    ballJump();
}

void Mode158::update(float dt) {
    Node158* oldest = boxes.front();
    // A box goes once it lies half a window below the bottom edge, but not while the ball stands
    // on it, or current would point at a removed node.
    if (oldest != current && worldNode->toWorld(oldest->position()).y < -winSize.height / 2) {
        oldest->remove();
        boxes.erase(boxes.begin());
    }
    if (charging) {
        // The squash falls from 1 to 0.8 in 1.2 seconds, in which ball and box sink 18 points; the
        // width is the inverse of the height, so 1.25 at the end. The charge grows on past that
        // limit. At 1.2 seconds it is 350, the farthest that addNextBox() places a box.
        squash -= dt / 6;
        if (squash < leastSquash) {
            squash = leastSquash;
            ball_->setScale(1.25f, leastSquash);
        } else {
            ball_->setScale(1 / squash, squash);
            ball_->shift({0, -sinkRate * dt});
            current->shift({0, -sinkRate * dt});
        }
        charge += chargeRate * dt;
        // The camera's move and the ripples of praise() are actions of worldNode, so a hold that
        // begins right after a landing gets its particles once those are done.
        if (!chargeParticle && worldNode->actionCount() == 0)
            chargeParticle = worldNode->add<ParticleSystem>({.at = ball_->position(), .z = effectZ},
                                                            "image/Mode158/jumpPticl.plist");
    }
    trail->setPosition(ball_->position() + Vec2{0, trailLift});
}

void Mode158::ballJump() {
    chargeParticle.discard();
    shadow->setVisible(false);
    trail->setVisible(true);
    current->run(bounces({15, -5}));
    const Jump jump = jumpFor(charge, ball_->x() > boxes.back()->x());
    const Vec2 from = ball_->position();
    // Counted from the origin of the box and not from the ball, so an off-centre landing does not
    // carry over into the next jump.
    const Vec2 end = current->position() + jump.offset;
    const Vec2 bend{from.x + (end.x - from.x) / 3, end.y + (end.y - from.y) * jump.arc};
    ball_->run(act::scaleTo(0.1f, 1));
    ball_->run(act::sequence(act::easeIn(act::bezierTo(jump.seconds, from, bend, end), 0.6f),
                             act::call([this](Node&) { onBallLanded(); })));
    squash = 1;
    charge = restCharge;
}

void Mode158::onBallLanded() {
    trail->setVisible(false);
    Node158& target = *boxes.back();
    // The mark goes before the distance is judged, so after a miss the box has none at the second
    // try.
    target.removeChild("SHADOW");
    const float distance = ball_->position().distanceTo(target.position());
    if (distance >= target.landingRadius)
        return gameOver();

    shadow->setVisible(true);
    shadow->setColor(target.boxColour);
    current = &target;
    target.run(bounces({-10, 15, -5}));
    ball_->run(act::sequence(act::scaleTo(0.05f, 1.2f, 0.8f), act::scaleTo(0.05f, 0.9f, 1.1f), act::scaleTo(0.05f, 1)));
    const Landing landing = landingOf(distance, perfectCombo);
    // Set before praise(), which takes its colour and word from it. The new box in turn has to
    // exist before moveCamera(), which aims at the back of boxes.
    perfectCombo = landing.run;
    addNextBox();
    if (perfectCombo > 0)
        praise(target, landing.points);
    addScore(landing.points);
    ready = true;
    musicManager->getScoreSound();
    moveCamera();
}

void Mode158::praise(Node158& box, int points) {
    // Needs a run of at least 1, which the caller checks; 0 would read before the first tier.
    const Color colour = tiers[perfectCombo - 1].colour;
    const Rise rise{.first = 30, .firstSeconds = 0.2f, .then = 45, .thenSeconds = 0.3f};
    addRisingText(*worldNode, {.at = box.position() + Vec2{0, 100}, .z = effectZ, .color = colour},
                  praiseWord(perfectCombo), fonts::bold, 32, rise);
    addRisingText(*worldNode, {.at = box.position() + Vec2{0, 60}, .z = effectZ, .color = colour},
                  fmt::format("+{}", points), fonts::body, 40, rise);
    // A run of 3 starts ripples at 0, 0.15 and 0.3 seconds. They hold the box by a handle, since
    // it may be gone when a late one starts.
    for (int ripple = 0; ripple < perfectCombo; ++ripple)
        worldNode->run(act::after(ripple * 0.15f, act::call([target = Handle<Node158>(&box)](Node&) {
                                      if (target)
                                          target->showEffect();
                                  })));
}

void Mode158::moveCamera() {
    // The new box is brought to 80 points above the middle, and sideways just far enough to lie in
    // the middle half of the window. The time comes from the height alone: 150 points take 0.5
    // seconds, whatever the sideways part.
    const Vec2 at = worldNode->toWorld(boxes.back()->position());
    float dx = 0;
    if (at.x > winSize.width * 3 / 4)
        dx = winSize.width * 3 / 4 - at.x;
    else if (at.x < winSize.width / 4)
        dx = winSize.width / 4 - at.x;
    const float dy = winSize.height / 2 + 80 - at.y;
    worldNode->run(act::sequence(act::delay(0.1f), act::sineOut(act::moveBy(std::abs(dy) / cameraSpeed, {dx, dy})),
                                 act::call([this](Node&) { markNewBest(toLocal(ball_->worldBox().centre())); })));
}

// Losing and continuing

void Mode158::onGameOver() {
    playBoomPartical(*worldNode, ball_->position(), ballColor, 0.75f);
    ball_->setVisible(false);
}

Node* Mode158::restore() {
    // A miss leaves current as it was, so the ball returns to the box it jumped from and has the
    // same target. Until the delay is over it stays hidden and ready stays false, so no charge can
    // begin in between.
    ball_->setPosition(current->position() - Vec2{0, footDrop});
    ball_->run(act::after(0.2f, act::call([this](Node&) {
                              ready = true;
                              perfectCombo = 0;
                              squash = 1;
                              charge = restCharge;
                              ball_->setVisible(true);
                              shadow->setVisible(true);
                          })));
    return current;
}

Move Mode158::moveOnBoard() const {
    const Vec2 finger = winSize.at({0.5f, 0.3f});
    if (!charging)
        return ready && isTouchEnabled() ? Move{.points = {finger}, .holds = true} : Move{};
    // Lets go when the charge is within half a look of the sideways distance to the next box.
    const float needed = std::abs(boxes.back()->x() - current->x());
    // Half of what the charge gains in framesPerMove frames at 60 a second. With 6 frames that is
    // 12.5 points, so for a box 200 away the ball is let go from a charge of 187.5.
    const float halfLook = chargeRate * framesPerMove / 120;
    return charge + halfLook >= needed ? Move{{finger}} : Move{};
}

} // namespace nivaro
