/*
 * Runs a bouncing-ball game on an endless staircase: each frame the stair container slides down
 * while the ball is moved by hand under a gravity worked out from the stair speed. Steps wait in
 * pendingSteps, nearest first; a landing takes the front one off, lines the next up with
 * referenceLine and launches the ball again. Brick contacts come in between and leave
 * scoreBrickHit for the next landing, which keeps or breaks the combo by it. infoData has to run
 * before the scene is built, since the steps use its start position, colour and counter.
 */
#include "game/modes/action/physics/Mode156.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/PlayEffects.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace nivaro {
namespace {

/// Points of rise per step; the staircase also shifts 26 points left a step.
constexpr float stepRise = 134;
// Steps are laid out leftwards by this ratio as they rise, and the container drifts rightwards by
// the same ratio as it sinks. The two cancel, so an unshifted step reaches referenceLine at
// startPosition.x whatever its number.
constexpr float slope = 26.0f / stepRise;
constexpr float tallWindow = 1386;
constexpr float ballLift = 120;
constexpr float startSpeed = 300;
/// Points a second that the staircase gains each second.
constexpr float speedGain = 2;
constexpr float startLaunch = 2000;
constexpr float launchGain = 2;
constexpr float dropAway = -600;
constexpr float sweepLine = -200;
constexpr int stepsAhead = 10;
constexpr Color ballColor{53, 52, 50};
constexpr Color backColour{41, 39, 44};
// The start tables in addShadow lie 70 points to either side of these x values, so moving a slot
// means changing them too.
constexpr std::array<Vec2, 4> slots{{{70, 80}, {180, 80}, {290, 80}, {400, 80}}};
constexpr float sweepSpeed = 1000;
constexpr PhysicsMaterial brickMaterial{.density = 0.1f, .restitution = 1, .friction = 0};

struct Palette {
    Color side, front, tread;
};

// Rows are picked by colorIndex with no range check. changeColor takes the row count from size(),
// but infoData draws from a literal 0 to 5, so removing a row means lowering that 5.
constexpr std::array<Palette, 6> palettes{{
    {{158, 184, 77}, {182, 209, 92}, {242, 253, 125}},
    {{73, 185, 171}, {90, 212, 201}, {119, 255, 219}},
    {{186, 71, 159}, {213, 90, 180}, {254, 121, 240}},
    {{180, 83, 70}, {212, 104, 91}, {255, 120, 124}},
    {{81, 104, 174}, {95, 121, 206}, {120, 172, 255}},
    {{109, 55, 166}, {149, 86, 217}, {163, 119, 254}},
}};

/// The front of a step, 450 by 80, tinted: a darker band along its top, six points deep, over a plain face. Drawn as
/// two plain quadrangles, so nothing of it is sampled.
class StepFront final : public Node {
public:
    static constexpr Size shown{450, 80};
    static constexpr float bandDepth = 6;
    static constexpr Color band{228, 227, 230};

    StepFront() { setSize(shown); }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        const Color tint = shownColor();
        // Multiplies two channels as fractions of 255: band red 228 over tint red 182 gives 162.7,
        // rounded to 163.
        const auto shaded = [&](std::uint8_t by, std::uint8_t of) {
            return static_cast<std::uint8_t>(std::lround(by * of / 255.f));
        };
        const Color dark{shaded(band.r, tint.r), shaded(band.g, tint.g), shaded(band.b, tint.b), tint.a};
        const float under = shown.height - bandDepth;
        const auto quad = [](float from, float to, Color color) {
            return std::array<Vertex, 6>{
                Vertex{.at = {0, from}, .color = color},   {.at = {shown.width, from}, .color = color},
                {.at = {shown.width, to}, .color = color}, {.at = {0, from}, .color = color},
                {.at = {shown.width, to}, .color = color}, {.at = {0, to}, .color = color}};
        };
        list.triangles(toWorld, quad(0, under, tint));
        list.triangles(toWorld, quad(under, shown.height, dark));
    }
};

// Callers count on both ends being drawn, as between(0, 5) does for the six palettes, hence the
// high + 1 for an upper bound that getRandomNumber leaves out.
int between(int low, int high) {
    return ModeBase::getRandomNumber(low, high + 1);
}

/// The hint's hand slides 240 points right and back, for ever.
} // namespace

// A step

std::array<Node156::Brick, 4> Node156::brickKinds(int brickCount) {
    // The braces fill the slots with Brick::none, the enum's zero. A count of 3 makes score,
    // death, death, none, and the shuffle then spreads them over the slots.
    std::array<Brick, 4> kinds{};
    if (brickCount >= 2 && brickCount <= 4) {
        kinds[0] = Brick::score;
        for (int k = 1; k < brickCount; ++k)
            kinds[k] = Brick::death;
    }
    classicShuffle(kinds);
    return kinds;
}

// The SP names are looked up again by setTilesColor, changeColor and addShadow, so they have to
// match there. The side picture's height places the tread and becomes the rise that addTile stacks
// by.
Node156::Node156(int colorIndex, int brickCount) {
    auto& side = add<Sprite>({.anchor = {0, 0}, .name = "SP1"}, "image/Mode156/stairs001.png");
    add<StepFront>({.at = {26, 0}, .anchor = {0, 0}, .name = "SP2"});
    add<Sprite>({.at = {0, side.height()}, .anchor = {0, 1}, .name = "SP3"}, "image/Mode156/stairs003.png");
    stepSize = {26, side.height()};
    setCascadeOpacity(true);
    setTilesColor(colorIndex);
    const std::array<Brick, 4> kinds = brickKinds(brickCount);
    for (int slot = 0; slot < 4; ++slot) {
        if (kinds[slot] == Brick::none)
            continue;
        const bool scores = kinds[slot] == Brick::score;
        auto& brick = add<Sprite>({.at = slots[slot],
                                   .anchor = {0.5f, 0},
                                   .color = scores ? colors::white : ballColor,
                                   .opacity = scores ? 150 : 255},
                                  scores ? "image/Mode156/stairs007.png" : "image/Mode156/stairs006.png");
        auto& body = setPhysicsBody(brick, PhysicsBody::createBox(scores ? Size{20, 30} : Size{20, 40}, brickMaterial));
        setMasks(body, {.category = 9, .collision = 128, .still = true, .name = scores ? "SCORE" : "DEATH"});
        bricks.push_back(&brick);
        if (scores)
            scoreSlot = slot;
        else if (between(1, 2) == 1)
            brick.setScale(1, 0.6f);
    }
}

void Node156::setTilesColor(int colorIndex) {
    const Palette& row = palettes[colorIndex];
    child("SP1")->setColor(row.side);
    child("SP2")->setColor(row.front);
    child("SP3")->setColor(row.tread);
}

void Node156::changeColor(int colorIndex) {
    const Palette& row = palettes[colorIndex];
    child("SP1")->run(act::tintTo(0.2f, row.side));
    child("SP2")->run(act::tintTo(0.2f, row.front));
    child("SP3")->run(act::tintTo(0.2f, row.tread));
}

void Node156::addShadow() {
    Node& tread = *child("SP3");
    // Where each strip starts, by the score brick's slot; none where the brick stands at that end.
    constexpr std::array<float, 4> rightFrom{140, 250, 360, -1};
    constexpr std::array<float, 4> leftFrom{-1, 110, 220, 330};
    // Strip 0 runs right and strip 1, turned round, runs left. With the score brick in slot 1, at
    // x 180, they start at 250 and 110; in slot 0 the left one stays hidden. The time is distance
    // over sweepSpeed, so 200 points take 0.2 s.
    for (int strip = 0; strip < 2; ++strip) {
        auto& light = tread.add<Sprite>({.visible = false}, "image/Mode156/stairs008.png");
        light.setPosition({0, light.height() / 2});
        const float from = (strip == 0 ? rightFrom : leftFrom)[scoreSlot];
        if (from < 0)
            continue;
        if (strip == 1)
            light.setRotation(180);
        const float to = strip == 0 ? tread.width() - light.width() / 2 : light.width() / 2;
        light.setPosition({from, light.height() / 2});
        light.setVisible(true);
        light.run(act::sequence(act::moveTo(std::abs(to - from) / sweepSpeed, {to, light.height() / 2}), act::hide()));
    }
}

void Node156::collect(Node& brick) {
    std::erase(bricks, &brick);
    brick.remove();
}

void Node156::clearBricks() {
    for (Node* brick : bricks)
        brick->remove();
    bricks.clear();
}

// The staircase

Mode156::BrickRange Mode156::bricksOfStep(int n) {
    // Step 1 is the hidden one the ball starts on, so it carries no bricks.
    if (n <= 1)
        return {0, 0};
    if (n < 10)
        return {2, 2};
    if (n < 30)
        return {2, 3};
    if (n < 50)
        return {2, 4};
    return {3, 4};
}

void Mode156::initBaseModeStruct() {
    // The world has no gravity because update works out the ball's fall itself.
    frame.world = {.gravity = {0, 0}, .startsAfter = {}};
    frame.song.playsOnTimer = false;
    frame.ending.pointsPerDiamond = 20;
    frame.back.exists = false;
}

void Mode156::infoData() {
    isOver = continueTaken = started = scoreBrickHit = colorsChanged = false;
    firstLanding = true;
    combo = stepsMade = 0;
    speed = startSpeed;
    launchSpeed = startLaunch;
    velocityY = 0;
    colorIndex = between(0, 5);
    startPosition = {70, winSize.height == tallWindow ? 400.0f : 300.0f};
}

void Mode156::buildGame() {
    infoData();
    stepsContainer = &add<Node>({.z = 0});
    infoScene();
    addOwnScoreLabel(10, colors::white);
    addColourBackdrop(backColour.withAlpha(255));
    auto& top = add<Sprite>({.at = {winSize.width / 2, winSize.height}, .anchor = {0.5f, 1}, .z = 9},
                            "image/Mode156/stairs005.png");
    top.setScale(winSize.width / top.width(), 1);
    ball =
        &add<Sprite>({.at = {winSize.width / 2, startPosition.y + ballLift}, .z = 9, .scale = 0.9f, .color = ballColor},
                     "image/Mode156/stairs_ball_1.png");
    ball->add<Sprite>({.at = {ball->width() * 0.55f, ball->height() * 0.55f}, .z = 2, .opacity = 150},
                      "image/Mode156/stairs_ball_2.png");
    auto& body = setPhysicsBody(*ball, PhysicsBody::createCircle(ball->width() / 2, brickMaterial));
    setMasks(body, 17, 1, "BALL");
    baseY = ball->y();
    fingerMove();
}

void Mode156::infoScene() {
    startPlatform = &stepsContainer->add<Sprite>(
        {.at = startPosition + Vec2{-68, stepRise}, .anchor = {0, 1}, .z = 0, .color = palettes[colorIndex].tread},
        "image/Mode156/stairs004.png");
    startPlatform->add<ColorLayer>({.at = {0, -70}, .z = -1}, palettes[colorIndex].front.withAlpha(255),
                                   Size{startPlatform->width(), 70});
    for (int k = 0; k < stepsAhead; ++k)
        addTile();
}

// Puts one more step on top of the last pending one. The first call finds the list empty and makes
// the hidden step at startPosition; update and land then rely on the list not running empty.
void Mode156::addTile() {
    const int n = ++stepsMade;
    const BrickRange range = bricksOfStep(n);
    // Earlier steps get the higher z, so a nearer step covers the one behind it.
    auto& step = stepsContainer->add<Node156>({.z = std::numeric_limits<int>::max() - n}, colorIndex,
                                              between(range.least, range.most));
    if (pendingSteps.empty()) {
        step.setPosition(startPosition);
        step.setVisible(false);
        referenceLine = startPosition.y + stepRise;
    } else {
        const Node156& last = *pendingSteps.back();
        const float y = last.y() + last.stepSize.height;
        // With a rise of 134, step 2 sits on referenceLine at x 70 and step 3 has its base at 44,
        // before the random shift that starts with step 3.
        const float baseX = startPosition.x - slope * (y - referenceLine);
        float x = baseX;
        if (n >= 3 && n <= 9)
            x += static_cast<float>(between(-20, 80));
        if (n >= 10) {
            x += static_cast<float>(between(-100, 100));
            if (between(1, 3) == 2) {
                const float o = static_cast<float>(between(1, 2) == 1 ? between(-100, -50) : between(50, 100));
                x = baseX + o;
                // The slide's mean speed is min(n + 50, 100) points a second: for step 10 with o =
                // 60, 120 points at 60 a second take 2 s each way. From step 50 on it stays at
                // 100.
                const float seconds = std::abs(2 * o) / static_cast<float>(std::min(n + 50, 100));
                step.run(act::forever(act::sequence(act::sineInOut(act::moveBy(seconds, {-2 * o, 0})),
                                                    act::sineInOut(act::moveBy(seconds, {2 * o, 0})))));
            }
        }
        step.setPosition({x, y});
    }
    pendingSteps.push_back(&step);
}

void Mode156::changeColor() {
    // A run at the combo's cap calls this at each further brick; the flag lets the palette move on
    // once, until land sees a bounce without a score brick.
    if (colorsChanged)
        return;
    colorsChanged = true;
    colorIndex = (colorIndex + 1) % static_cast<int>(palettes.size());
    // The tint climbs the stairs, each step 0.1 s after the one below. Steps added later already
    // use the new colorIndex.
    for (std::size_t i = 0; i < pendingSteps.size(); ++i)
        pendingSteps[i]->run(act::after(static_cast<float>(i) * 0.1f, act::call([colour = colorIndex](Node& step) {
                                            static_cast<Node156&>(step).changeColor(colour);
                                        })));
}

void Mode156::fingerMove() {
    const float y = winSize.height == tallWindow ? 380.0f : 280.0f;
    slidingHand = SlidingHand::add(*this, {winSize.width / 2, y}, "image/Mode156/helphand005.png",
                                   "image/Mode156/helphand004.png");
}

// Playing

bool Mode156::onTouchBegan(const Touch&) {
    if (isOver)
        return false;
    if (!started) {
        started = true;
        slidingHand.fade();
        startPlatform->run(act::after(0.2f, act::moveBy(2, {0, dropAway})));
        start();
    }
    return true;
}

void Mode156::onTouchMoved(const Touch& touch) {
    if (!isOver)
        ball->setPosition({touch.location.x, ball->y()});
}

void Mode156::update(float dt) {
    speed += speedGain * dt;
    // A launch returns to its height after 2 * launchSpeed / gravity, which this makes stepRise /
    // speed, the time the stairs need to sink by one step. At the start that is 134 / 300, about
    // 0.45 s, under a gravity of about 8955. A higher launchSpeed therefore makes bounces taller,
    // not longer.
    const float gravity = 2 * launchSpeed * speed / stepRise;
    velocityY -= gravity * dt;
    ball->shift({0, velocityY * dt});
    // The body keeps no speed of its own, or the physics step would move the ball a second time.
    physicsBody(*ball)->setVelocity({});
    stepsContainer->shift({dt * speed * slope, -dt * speed});
    // velocityY starts at 0, so the first update already drops the ball below baseY and lands it
    // on step 1, which is why firstLanding pays nothing. The sign test keeps a freshly launched
    // ball from landing again.
    if (ball->y() < baseY && velocityY <= 0)
        land();
    if (isOver)
        return;
    if (stepsContainer->toWorld(pendingSteps.back()->position()).y < winSize.height)
        addTile();
    for (Node* child : stepsContainer->children())
        if (stepsContainer->toWorld(child->position()).y < sweepLine) {
            std::erase(pendingSteps, child);
            child->remove();
        }
}

// Settles a bounce on the front step. A miss ends the game with that step still in the list, where
// restore needs it; a hit sends the step falling and makes the next one the target.
void Mode156::land() {
    Node156& step = *pendingSteps.front();
    // A sliding step would otherwise keep running its endless move while it falls.
    step.stopAllActions();
    if (!Node156::holdsLanding(step.toLocal(ball->worldBox().centre()).x))
        return gameOver();
    step.run(act::after(0.2f, act::moveBy(2, {0, dropAway})));
    if (!firstLanding) {
        addScore();
        markNewBest(toLocal(ball->worldBox().centre()));
        playFallParticle();
    }
    firstLanding = false;
    if (!scoreBrickHit) {
        combo = 0;
        colorsChanged = false;
    }
    scoreBrickHit = false;
    pendingSteps.erase(pendingSteps.begin());
    Node156& next = *pendingSteps.front();
    next.passed = true;
    // Corrects the frame's overshoot so that the target is on referenceLine, then takes x from y
    // so that rounding can't build up: at y = -134, x is 26.
    stepsContainer->shift({0, -(stepsContainer->toWorld(next.position()).y - referenceLine)});
    stepsContainer->setPosition({-stepsContainer->y() * slope, stepsContainer->y()});
    ball->setPosition({ball->x(), baseY});
    launchSpeed += launchGain;
    velocityY = launchSpeed;
    MusicManager::getInstance().autoPlayMusic();
}

// Only bricks on a step marked passed count, and only while the ball comes down, so rising past
// the next step's bricks costs nothing.
bool Mode156::onContactBegin(PhysicsContact& contact) {
    if (isOver || velocityY > 0)
        return false;
    const bool ballFirst = contact.bodyA().name() == "BALL";
    const PhysicsBody& other = ballFirst ? contact.bodyB() : contact.bodyA();
    if ((ballFirst ? contact.bodyA() : contact.bodyB()).name() != "BALL")
        return true;
    Node* brick = ballFirst ? contact.nodeB() : contact.nodeA();
    auto* step = brick ? dynamic_cast<Node156*>(brick->parent()) : nullptr;
    if (!step || !step->passed)
        return true;
    if (other.name() == "DEATH") {
        step->stopAllActions();
        gameOver();
        return false;
    }
    if (other.name() == "SCORE")
        collectBrick(*step, *brick, ballFirst);
    return true;
}

// Pays the new run length, so bricks in consecutive bounces give 1, 2, 3, 4, 5, 5. At 5 the
// palette change and the light are asked for. The brick's place, size and z are read before
// collect removes it, so that call comes last.
void Mode156::collectBrick(Node156& step, Node& brick, bool ballFirst) {
    combo = brickCombo(combo);
    if (combo == 5) {
        changeColor();
        step.addShadow();
    }
    addScore(combo);
    markNewBest(toLocal(ball->worldBox().centre()));
    scoreBrickHit = true;
    const Vec2 at = brick.position() + (ballFirst ? Vec2{0, brick.height() * brick.scaleY() / 2} : Vec2{});
    auto& flash = step.add<Sprite>({.at = at, .anchor = {0.5f, 0}, .z = brick.z(), .opacity = ballFirst ? 150 : 255},
                                   "image/Mode156/stairs007.png");
    flash.run(act::sequence(ballFirst ? act::scaleTo(0.2f, 2) : act::spawn(act::scaleTo(0.2f, 2), act::fadeOut(0.2f)),
                            act::removeSelf()));
    addRisingText(step, {.at = at + Vec2{0, 30}, .z = brick.z() + 1, .color = Color{245, 245, 245}},
                  fmt::format("+{}", combo), "arial", 60);
    step.collect(brick);
}

void Mode156::playFallParticle() {
    const Vec2 foot = stepsContainer->toLocal(ball->toWorld({ball->width() / 2, 0}));
    stepsContainer->add<ParticleSystem>({.at = foot, .z = topZ, .scale = 0.8f}, "SlidingDown_tx.plist");
}

// Losing and continuing

void Mode156::onGameOver() {
    ball->setVisible(false);
    playBoomPartical(*stepsContainer, stepsContainer->toLocal(ball->toWorld({ball->width() / 2, 0})), ballColor, 0.9f);
}

// A lost bounce leaves its step in front and the ball still falling, so play resumes with a
// landing on that step and a launch to the next. Those two are the steps cleared of bricks.
Node* Mode156::restore() {
    combo = 0;
    colorsChanged = scoreBrickHit = false;
    ball->setPosition({winSize.width / 2, startPosition.y + ballLift});
    ball->setVisible(true);
    for (std::size_t i = 0; i < std::min<std::size_t>(2, pendingSteps.size()); ++i)
        pendingSteps[i]->clearBricks();
    return ball;
}

void Mode156::showResumeHint(Node&) {
    slidingHand.showAgain();
}

void Mode156::onRun() {
    PhysicsBoard::onRun();
    // The hand that came back with a continue leaves with the touch that resumes the game.
    slidingHand.fade();
}

Move Mode156::moveOnBoard() const {
    if (isOver || !isTouchEnabled() || pendingSteps.empty())
        return started ? Move{} : Move{.points = {winSize.at({0.5f, 0.2f})}, .holds = true};
    // Over the score brick of the step ahead, or else the middle of the widest gap between its dark bricks.
    const Node156& step = *pendingSteps.front();
    // The ends 25 and 465 stand just inside what holdsLanding accepts and count as bricks. Dark
    // bricks at 70 and 180 leave gaps of 45, 110 and 285, so the target is 322.5. This applies
    // once the score brick is gone, or on a step without bricks.
    std::vector<float> dark{25, 465};
    float target = -1;
    for (const Node* brick : step.bricks)
        if (physicsBody(*brick)->name() == "SCORE")
            target = brick->x();
        else
            dark.push_back(brick->x());
    if (target < 0) {
        std::ranges::sort(dark);
        float widest = 0;
        for (std::size_t k = 1; k < dark.size(); ++k)
            if (dark[k] - dark[k - 1] > widest) {
                widest = dark[k] - dark[k - 1];
                target = (dark[k] + dark[k - 1]) / 2;
            }
    }
    const float x = step.toWorld({target, 0}).x;
    return Move{.points = {{x, winSize.height * 0.2f}}, .holds = true, .slides = true};
}

} // namespace nivaro
