/*
 * Runs a tap-timing game in which an inner shape must fill a moving outline of the same polygon.
 * One polygon at a time is drawn at random, slides in from the right and starts a pattern whose
 * pose is computed afresh from a clock. A tap freezes the shape's turn and makes it grow, and the
 * scale it has when an edge box first touches the outline decides between a perfect fit, a fit and
 * a miss. A pass settles the shape, scores and brings the next, faster polygon; a miss ends the
 * game, and continuing repeats the same polygon.
 */
#include "game/modes/action/physics/Mode148.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr std::array<Color, 10> colours{{{99, 176, 60},
                                         {250, 180, 20},
                                         {250, 156, 56},
                                         {240, 56, 56},
                                         {251, 52, 111},
                                         {53, 224, 156},
                                         {112, 57, 238},
                                         {53, 151, 250},
                                         {1, 191, 165},
                                         {214, 56, 237}}};
constexpr Color skyColour{228, 241, 249};
constexpr Color cloudTint{243, 250, 255};
constexpr int cloudZ = -1;
constexpr float edgeThickness = 5;
/// The shape's edges and the outline's report their touches to each other.
constexpr BodyMasks shapeMasks{.category = 2, .contactTest = 1, .collision = 6, .still = true};
constexpr BodyMasks frameMasks{.category = 1, .contactTest = 2, .collision = 6, .still = true};
constexpr float shapeScale = 0.5f;
constexpr float smallTriangleScale = 0.4f;
constexpr float slideSeconds = 0.4f;
constexpr float patternDelay = 0.3f;
/// The polygons before this one only shift their outlines.
constexpr int firstTurning = 5;
/// How long after a tap the shape has about filled its outline, from the scale it had then.
constexpr float fillScale = 0.95f;

// The middle of one edge, in the picture's points, and the turn of the box that lies along it.
struct Edge {
    Vec2 at;
    float degrees;
};
struct Outline {
    float side;
    std::vector<Edge> edges;
};

// One table serves both pictures of a polygon, so at scale 1 the shape's edges lie on the
// outline's. The boxes are as long as a side: the square's left and right edges stand at x 73 and
// 459, 386 apart, which is its side. Side counts outside 3 to 6 are clamped to the nearest entry.
const Outline& outlineOf(int sides) {
    static const std::array<Outline, 4> outlines{{
        {428, {{{159, 334.5f}, -60}, {{373, 329}, 60}, {{266, 144}, 0}}},
        {386, {{{73, 266}, 90}, {{266, 459}, 0}, {{459, 266}, 90}, {{266, 73}, 0}}},
        {254, {{{99.5f, 211.5f}, 72}, {{163, 407}, -36}, {{368.5f, 407}, 36}, {{432, 211.5f}, -72}, {{266, 91}, 0}}},
        {216,
         {{{104, 172.5f}, 60},
          {{104, 359.5f}, -60},
          {{266, 453}, 0},
          {{428, 359.5f}, 60},
          {{428, 172.5f}, -60},
          {{266, 79}, 0}}},
    }};
    return outlines[static_cast<std::size_t>(std::clamp(sides, 3, 6) - 3)];
}

float sineInOut(float t) {
    return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
}

/// Three moves of one, two and one period that add up to nothing.
struct Shift {
    Vec2 first, second, third;
};

// Each triple must sum to zero, or the outline would jump when the cycle restarts: for the
// triangle 40 - 90 + 50 = 0. The triangle's moves are uneven, while those of the other polygons
// are symmetrical.
Shift shiftOf(int sides, int pattern) {
    const bool triangle = sides == 3, pentagon = sides == 5;
    switch (pattern) {
    case 1:
        return triangle ? Shift{{0, 40}, {0, -90}, {0, 50}} : Shift{{0, 50}, {0, -100}, {0, 50}};
    case 2:
        return {{50, 0}, {-100, 0}, {50, 0}};
    case 3:
        return triangle   ? Shift{{40, 40}, {-70, -70}, {30, 30}}
               : pentagon ? Shift{{40, 40}, {-80, -80}, {40, 40}}
                          : Shift{{50, 50}, {-100, -100}, {50, 50}};
    default:
        return triangle   ? Shift{{-30, -30}, {70, 70}, {-40, -40}}
               : pentagon ? Shift{{-40, -40}, {80, 80}, {-40, -40}}
                          : Shift{{-50, -50}, {100, 100}, {-50, -50}};
    }
}

Vec2 shifted(const Shift& shift, float period, float t) {
    const float u = std::fmod(t, 4 * period) / period;
    if (u < 1)
        return shift.first * u;
    if (u < 3)
        return shift.first + shift.second * ((u - 1) / 2);
    return shift.first + shift.second + shift.third * (u - 3);
}

/// To `degrees` and back, each half in `half` seconds, eased at both ends.
float swung(float degrees, float half, float t) {
    // With 90 degrees and a half of 2.5 seconds, t = 3.75 gives u = 1.5, halfway back, so the
    // result is 45.
    const float u = std::fmod(t, 2 * half) / half;
    return u < 1 ? degrees * sineInOut(u) : degrees * (1 - sineInOut(u - 1));
}

/// A full turn in `steps` eased steps.
float stepped(int steps, float period, float t) {
    // The angle keeps growing past 360 instead of wrapping. Four steps in 10 seconds take 2.5
    // seconds each, so t = 3.75 is halfway through the second step: 90 * (1 + 0.5) = 135. The
    // integer division below is exact for 2, 3 and 4 steps; a count such as 7 would lose part of
    // the turn.
    const float each = period / static_cast<float>(steps);
    const float done = std::floor(t / each);
    const int degrees = 360 / steps;
    return static_cast<float>(degrees) * (done + sineInOut(t / each - done));
}

/// To 0.9 in an eighth of the period, to 1.1 in a quarter, back to 1 in an eighth.
float pulsed(float period, float t) {
    // The pulse runs twice in a period, and u counts its eighths from 0 to 4. With a period of 8
    // seconds the scale is 0.9 at 1 second, 1.1 at 3 and 1 at 4.
    const float u = std::fmod(t, period / 2) / (period / 8);
    if (u < 1)
        return 1 - 0.1f * u;
    if (u < 3)
        return 0.9f + 0.1f * (u - 1);
    return 1.1f - 0.1f * (u - 3);
}

} // namespace

// The patterns

ShapePose ShapeMotion::at(float t) const {
    // The pose depends on t alone, not on the pose before, which lets poseAhead ask for a future
    // moment or a held one with the same function.
    const bool triangle = sides == 3;
    const float turning = 360 * t / turnPeriod;
    ShapePose pose;
    switch (pattern) {
    case 1:
    case 2:
    case 3:
    case 4:
        pose.frameOffset = shifted(shiftOf(sides, pattern), movePeriod, t);
        break;
    case 5:
        pose.frameTurn = turning;
        break;
    case 6:
        // The swing's length is matched to its angle, so its mean speed equals that of a steady
        // full turn: 120 degrees in a third of the period, or 90 in a quarter.
        pose.frameTurn = triangle ? swung(120, turnPeriod / 3, t) : swung(90, turnPeriod / 4, t);
        break;
    case 7:
        pose.frameTurn = stepped(steps, turnPeriod, t);
        break;
    case 8:
    case 9:
        pose.shapeTurn = turning;
        break;
    case 10:
        pose.shapeTurn = triangle ? swung(120, turnPeriod / 3, t) : swung(180, turnPeriod / 2, t);
        break;
    case 11:
        pose.shapeTurn = stepped(steps, turnPeriod, t);
        break;
    default:
        // Pattern 12 turns outline and shape against each other, so the angle between them changes
        // at twice the speed of one. Pattern 13 does the same for a triangle; for the other
        // polygons the outline turns and pulses while the shape stands still.
        pose.frameTurn = triangle || pattern == 12 ? -turning : turning;
        if (triangle || pattern == 12)
            pose.shapeTurn = turning;
        else
            pose.frameScale = pulsed(turnPeriod, t);
    }
    return pose;
}

// Triangles with pattern 5 or 9 start at 30 degrees whatever `flipped` says. The table is indexed
// by sides - 3.
float ShapeMotion::nodeTurn(bool flipped) const {
    static constexpr std::array flippedTurns{30.0f, 45.0f, 54.0f, 60.0f};
    if (sides == 3 && (pattern == 5 || pattern == 9))
        return 30;
    return flipped ? flippedTurns[static_cast<std::size_t>(std::clamp(sides, 3, 6) - 3)] : 0;
}

// The bar rises with the number of sides and follows the outline's own scale, which pattern 13
// changes. For a square outline at scale 1 it is 0.85 + 0.02 = 0.87: a touch at 0.88 fits, one
// above 0.92 is perfect, and exactly 0.87 is still a miss.
Fit fitOf(double shape, double frame, int sides) {
    const double threshold = 0.85 * frame + 0.02 * (sides - 3);
    if (shape > threshold + 0.05)
        return Fit::perfect;
    return shape > threshold ? Fit::fit : Fit::miss;
}

// A regular polygon looks the same after 360 / sides degrees, so both rotations are first reduced
// by that amount, with fractions of a degree cut off. For a square with the outline at 80 and the
// shape at 0, the difference of 80 exceeds 45 and becomes -10, a small turn back instead of a long
// one forward.
int snapTurn(float frameTurn, float shapeTurn, int sides) {
    const int whole = 360 / sides, half = 180 / sides;
    int turn = static_cast<int>(frameTurn) % whole - static_cast<int>(shapeTurn) % whole;
    if (turn > 0 && turn > half)
        turn -= whole;
    if (turn <= 0 && turn < -half)
        turn += whole;
    return turn;
}

// A polygon

Node148::Node148(int sides) : sides(sides) {
    const std::string number = std::to_string(sides - 2);
    shape = &add<Sprite>({.scale = shapeScale}, "image/Mode148/SHAPEFIX_" + number + ".png");
    frame = &add<Sprite>({}, "image/Mode148/SHAPEFIX_" + number + "_0.png");
    infoSp(*shape, false);
    infoSp(*frame, true);
}

// The edge boxes sit on child nodes of the sprite, placed in its points, so these nodes follow the
// sprite as it moves, turns and scales.
void Node148::infoSp(Sprite& sprite, bool isFrame) {
    const Outline& outline = outlineOf(sides);
    for (const Edge& edge : outline.edges) {
        auto& piece = sprite.add<Node>({.at = edge.at, .rotation = edge.degrees});
        setMasks(setPhysicsBody(piece, PhysicsBody::createBox({outline.side, edgeThickness})),
                 isFrame ? frameMasks : shapeMasks);
    }
}

// A hold made before this call is kept: shapeHeldAt is not cleared here, so a shape tapped early
// stays at its first pose while the outline starts to move.
void Node148::play(const ShapeMotion& motion) {
    pattern = motion;
    running = true;
    clock = 0;
    schedule(&Node148::tick);
}

void Node148::stop() {
    running = false;
    unschedule(&Node148::tick);
}

void Node148::holdShape() {
    // Before its pattern starts the shape stands at its first pose.
    if (!shapeHeldAt)
        shapeHeldAt = running ? clock : 0;
}

void Node148::tick(float dt) {
    clock += dt;
    show(poseAhead(0));
}

// The shape's scale is left alone on purpose of the split: the growth after a tap runs as an
// action on it, and writing a scale here on each tick would undo that.
void Node148::show(const ShapePose& pose) {
    frame->setPosition(pose.frameOffset);
    frame->setRotation(pose.frameTurn);
    frame->setScale(pose.frameScale);
    shape->setRotation(pose.shapeTurn);
}

ShapePose Node148::poseAhead(float ahead) const {
    // A stopped node has no future pose, so `ahead` is ignored and the sprites' present state is
    // returned.
    if (!running)
        return {frame->position(), frame->rotation(), frame->scaleX(), shape->rotation()};
    ShapePose pose = pattern.at(clock + ahead);
    // Without a hold the shape's turn is taken at the present clock, not at clock + ahead. The
    // result is thus the pose that would follow if the shape were held right now, while with ahead
    // = 0 it is simply the current pose.
    pose.shapeTurn = pattern.at(shapeHeldAt.value_or(clock)).shapeTurn;
    return pose;
}

// The rules

float Mode148::movePeriodFor(int count) {
    // Falls from 1.5 seconds to its floor of 0.8 at the 20th polygon, the same one at which
    // turnPeriodFor reaches its floor of 5; from there on the speed stays constant.
    return std::max(0.8f, 1.5f - 0.035f * static_cast<float>(count));
}

float Mode148::turnPeriodFor(int count) {
    return std::max(5.0f, 10 - 0.25f * static_cast<float>(count));
}

// Pattern and colour are redrawn until they differ from the last polygon's, but the number of
// sides may repeat. For polygons 1 to 4 the pattern is drawn again from 1 to 4 without that check,
// so there a pattern can come twice in a row.
Mode148::Polygon Mode148::nextPolygon(const Polygon& last, int count) {
    Polygon next{.sides = randomInt(3, 6)};
    do
        next.pattern = randomInt(1, 13);
    while (next.pattern == last.pattern);
    do
        next.colourIndex = randomInt(0, 9);
    while (next.colourIndex == last.colourIndex);
    next.flipped = randomInt(1, 2) == 1;
    if (count < firstTurning)
        next.pattern = randomInt(1, 4);
    return next;
}

// Building

void Mode148::initBaseModeStruct() {
    playsOnAfterContinue = 0.5f;
    frame.world.gravity = {0, 0};
    frame.back.exists = false;
}

void Mode148::infoData() {
    tapped = missed = passed = false;
    movePeriod = movePeriodFor(0);
    turnPeriod = turnPeriodFor(0);
    nodeCount = 0;
    // The first draw compares its colour with this blank polygon, so the colour at index 0 is not
    // used for the first one.
    polygon = {};
}

void Mode148::buildGame() {
    // Must come before createNextNode, which counts up from nodeCount and compares with `polygon`.
    infoData();
    GestureHint& hint = showWrittenHint(winSize.at({0.5f, 0.85f}));
    addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Tap at Right Time to Fit Shape", 26},
                 {"点击屏幕 适配图形", 30});
    addClouds(cloudZ, 60);
    // The clouds are picked out by type and layer, so another sprite child already at this z would
    // be tinted too.
    for (Node* child : children())
        if (auto* cloud = dynamic_cast<Sprite*>(child); cloud && child->z() == cloudZ)
            cloud->setColor(cloudTint);
    addColourBackdrop(skyColour);
    perfectLabel = &add<Label>({.z = 8, .color = Color{255, 0, 0}, .opacity = 0}, localized("PERFECT!!", "完美无瑕!!"),
                               fonts::chineseTitle, 45);
    createNextNode();
}

// The new periods are set after createNode and still apply to this polygon, because its pattern
// reads them only when the start delay of 0.3 seconds is over.
void Mode148::createNextNode() {
    polygon = nextPolygon(polygon, ++nodeCount);
    createNode(polygon);
    movePeriod = movePeriodFor(nodeCount);
    turnPeriod = turnPeriodFor(nodeCount);
}

// The node starts one screen width right of the middle and slides back by that width. The last
// polygon's flags are cleared only when the slide ends; until then a `passed` or `missed` that is
// still set makes onContactBegin ignore touches.
void Mode148::createNode(const Polygon& made) {
    if (node)
        node->remove();
    node = &add<Node148>({.at = {1.5f * winSize.width, 0.5f * winSize.height}}, made.sides);
    node->run(act::sequence(act::backOut(act::moveBy(slideSeconds, {-winSize.width, 0})), [this] {
        tapped = missed = passed = false;
        setStepping();
    }));
    const Color colour = colours[static_cast<std::size_t>(made.colourIndex)];
    node->shape->setColor(colour);
    node->frame->setColor(colour);
    using Start = void (Mode148::*)(bool, int);
    // Indexed by sides - 3 without a clamp, so `made.sides` must be 3 to 6, as nextPolygon draws
    // it.
    static constexpr std::array<Start, 4> starts{&Mode148::indexActionThree, &Mode148::indexActionFour,
                                                 &Mode148::indexActionFive, &Mode148::indexActionSix};
    (this->*starts[static_cast<std::size_t>(made.sides - 3)])(made.flipped, made.pattern);
}

void Mode148::indexActionThree(bool flipped, int pattern) {
    // A triangle that turns against its outline would touch it at half size.
    if (pattern > 4)
        node->shape->setScale(smallTriangleScale);
    startPattern(3, flipped, pattern);
}

void Mode148::indexActionFour(bool flipped, int pattern) {
    startPattern(4, flipped, pattern);
}

void Mode148::indexActionFive(bool flipped, int pattern) {
    startPattern(5, flipped, pattern);
}

void Mode148::indexActionSix(bool flipped, int pattern) {
    startPattern(6, flipped, pattern);
}

// The starting turn is set at once, before the polygon is in view, while the pattern begins after
// 0.3 seconds, in the last tenth of a second of the slide.
void Mode148::startPattern(int sides, bool flipped, int pattern) {
    ShapeMotion motion{.sides = sides, .pattern = pattern};
    node->setRotation(motion.nodeTurn(flipped));
    Handle<Node148> shown(node);
    // The periods and the steps are taken as the pattern starts.
    scheduleOnce("pattern", patternDelay, [this, shown, motion]() mutable {
        // The node may be gone by the time the delay ends, so it is reached through the handle and
        // not through `node`.
        if (!shown)
            return;
        motion.movePeriod = movePeriod;
        motion.turnPeriod = turnPeriod;
        motion.steps = randomInt(2, 4);
        shown->play(motion);
    });
}

// Derived from the two flags, so it has to be called after each change to them.
void Mode148::setStepping() {
    isStepping = !missed && !passed;
}

// Playing

bool Mode148::onTouchBegan(const Touch&) {
    if (tapped || !node)
        return false;
    start();
    tapped = true;
    node->holdShape();
    node->shape->stopAllActions();
    // The shape first dips to 0.9 of its scale, then grows to 1: from 0.5 to 0.45 in 0.1 seconds
    // and to full size in another 0.3. misfitOfTapNow repeats these numbers and must change with
    // them.
    node->shape->run(act::sequence(act::scaleBy(0.1f, 0.9f), act::scaleTo(0.3f, 1)));
    return true;
}

// The scale at the first touch measures the fit: an outline that is shifted or turned is met while
// the shape is still small. Pattern and actions stop first, so that the scale is judged, and
// passLevel settles the shape, from a pose that no longer moves. Later touches are ignored through
// the flags.
bool Mode148::onContactBegin(PhysicsContact&) {
    if (passed || missed || !node)
        return false;
    node->stop();
    node->shape->stopAllActions();
    node->frame->stopAllActions();
    switch (fitOf(node->shape->scaleX(), node->frame->scaleX(), node->sides)) {
    case Fit::perfect:
        passLevel(true);
        break;
    case Fit::fit:
        passLevel(false);
        break;
    case Fit::miss:
        unPassLevel();
    }
    return false;
}

void Mode148::passLevel(bool perfect) {
    Sprite& shape = *node->shape;
    const Sprite& outline = *node->frame;
    const int turn = snapTurn(outline.rotation(), shape.rotation(), node->sides);
    passed = true;
    setStepping();
    // Aims at the outline's actual scale, turn and place, since the pattern may have stopped
    // anywhere.
    shape.run(act::spawn(act::scaleTo(0.2f, outline.scaleX()), act::rotateBy(0.2f, static_cast<float>(turn)),
                         act::moveTo(0.2f, outline.position())));
    score += perfect ? 2 : 1;
    markNewBest({0.5f * winSize.width, 0.5f * winSize.height + 200});

    const float away = -winSize.width;
    const float swing = perfect ? 30 : 0;
    const Color colour = colours[static_cast<std::size_t>(polygon.colourIndex)];
    // The score label waits until the shape has settled, although `score` has already changed. The
    // steps add up to one second, after which the next polygon is made. A perfect fit also swings
    // by 30, -30 and -30 degrees; with a swing of 0 the same sequence only scales and leaves.
    node->run(act::sequence(
        act::delay(0.3f),
        [this, perfect, colour] {
            scoreLabel->setNumber(score);
            if (!perfect)
                return (void)MusicManager::getInstance().playEffect("music/musicOther/Mode148/YES.mp3");
            PerfectAni();
            MusicManager::getInstance().playEffect("music/musicOther/Mode148/PERFECT.mp3");
            add<ParticleSystem>({.at = winSize.centre(), .z = -1, .scale = 2}, "image/Mode148/xj4_daoju_fuhuo.plist",
                                ParticleOptions{.color = colour.withAlpha(255)});
        },
        act::spawn(act::scaleBy(0.2f, 1.2f), act::rotateBy(0.2f, swing)),
        act::spawn(act::scaleBy(0.2f, 0.8f), act::rotateBy(0.2f, -swing)),
        act::spawn(act::moveBy(0.2f, {away, 0}), act::rotateBy(0.2f, -swing)), act::delay(0.1f),
        [this] { createNextNode(); }));
}

void Mode148::unPassLevel() {
    if (missed)
        return;
    missed = true;
    setStepping();
    node->stop();
    node->shape->stopAllActions();
    node->frame->stopAllActions();
    gameOver();
    // The node ends beyond the left edge but is not removed here; createNode removes it when play
    // continues.
    node->run(act::sequence(act::sineOut(act::spawn(act::scaleBy(0.3f, 0.8f), act::rotateBy(0.3f, -30))),
                            act::rotateBy(0.1f, 15), act::rotateBy(0.1f, -15), act::rotateBy(0.1f, 15),
                            act::moveBy(0.3f, {-winSize.width, 0})));
}

void Mode148::PerfectAni() {
    // The one label is reused, so a pop still running is stopped and its scale and opacity are
    // reset before the next.
    perfectLabel->stopAllActions();
    perfectLabel->setPosition({0.5f * winSize.width, winSize.height - 200});
    perfectLabel->setScale(0.1f);
    perfectLabel->setOpacity(255);
    perfectLabel->run(act::sequence(pop::score(), pop::holdAndShrink()));
}

// Continuing

Node* Mode148::restore() {
    addReliveAct(*this, frame.ending.reliveGlowZ, winSize.centre(), 0.5f);
    // The polygon that was missed comes again, at the same speed.
    scheduleOnce("again", 0.5f, [this] { createNode(polygon); });
    return nullptr;
}

// The bot

float Mode148::misfitOfTapNow() const {
    if (!node)
        return 1e9f;
    const float from = 0.9f * node->shape->scaleX();
    const float ahead = 0.1f + 0.3f * (fillScale - from) / (1 - from);
    const ShapePose pose = node->poseAhead(ahead);
    const float whole = 360.0f / static_cast<float>(node->sides);
    const float turn = std::remainder(pose.frameTurn - pose.shapeTurn, whole);
    return std::max({pose.frameOffset.length() / 4, std::abs(turn) / 2.5f, std::abs(pose.frameScale - 1) / 0.03f});
}

Move Mode148::moveOnBoard() const {
    // Waits until the slide is over and the pattern runs, because poseAhead can't predict a node
    // that isn't playing. takesTap comes first as it also checks that there is a node.
    if (!takesTap() || isOver || node->actionCount() > 0 || !node->isPlaying())
        return {};
    return misfitOfTapNow() < 1 ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
