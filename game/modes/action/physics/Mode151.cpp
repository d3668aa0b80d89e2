/*
 * Runs a stacking game in which blocks slide in from the sides and the ball has to jump and come
 * down on them, while a block that meets its body first ends the round. Each block schedules the
 * making of the next one, so a single addFloor call keeps the supply going. floorList holds the
 * ground and the blocks from bottom to top, and building, scoring, clearing, continuing and the
 * bot all rely on that order. Touches, update and contacts drive the ball through standing, rising
 * and falling; only a falling ball can land. buildGame must come first, since addFloor stacks on
 * the last floor.
 */
#include "game/modes/action/physics/Mode151.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/framework/GameText.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* ballPicture = "image/Mode151/stackjump_ball_1.png";
constexpr std::array blockColors{Color{236, 96, 96}, Color{251, 197, 29}, Color{57, 192, 240}, Color{161, 214, 36},
                                 Color{169, 133, 220}};
constexpr std::array ballColors{Color{132, 47, 233}, Color{18, 196, 93}, Color{77, 107, 239}, Color{250, 123, 62},
                                Color{243, 51, 125}};
constexpr std::array levelColors{Color{150, 205, 20}, Color{31, 187, 243}, Color{247, 161, 56}, Color{160, 115, 224}};
constexpr Size blockSize{180, 70};
constexpr float gap = 3;
constexpr float groundTop = 300;
/// Points a second squared, and the take-off speeds of a jump and of one queued during the fall.
constexpr float gravity = -3200;
// At 60 steps a second a jump peaks about 148 points up and a queued one about 93, so both clear
// the 73 points (70 plus the gap) that one block adds.
constexpr float jumpSpeed = 1000;
constexpr float queuedJumpSpeed = 800;
/// The motion counts frames of 1/60 s, whatever a frame took.
constexpr float frameSeconds = 1.0f / 60;
/// A block that stops this close to the middle, or this close above the one beneath, lines up.
constexpr float lineUp = 10;
// This is a node's tag and slideTag an action's, so their equal values do not clash.
constexpr int unlanded = 1;
constexpr int slideTag = 1;
constexpr PhysicsMaterial ballMaterial{.density = 1000, .restitution = 1, .friction = 0};
/// How far the ground's picture reaches above its position.
constexpr float groundPictureTop = 54;

} // namespace

// The node's position is the middle of its bottom edge, so a floor's top is always y plus
// size.height. The landing and stacking sums depend on this.
Node151::Node151(Color color, Size size) : color(color), size(size) {
    add<ColorLayer>({.at = {-size.width / 2, 0}}, color.withAlpha(255), size);
    setMasks(setPhysicsBody(*this, PhysicsBody::createBox(size, {}, {0, size.height / 2})), 5, 128, "FLOOR");
}

// The rules

Mode151::Landing Mode151::land(Bonus bonus, int score, bool perfect) {
    if (!perfect)
        return {.points = 1, .bonus = {}};
    if (score == 0)
        return {.points = 1, .bonus = bonus};
    // A level pays its own number of points as many times as that number before the next begins:
    // from level 2 with count 1, the following perfect landings pay 2, 3, 3, 3, 4. An imperfect
    // one resets the bonus.
    ++bonus.count;
    if (bonus.level < bonus.count)
        bonus = {.count = 1, .level = bonus.level + 1};
    return {.points = bonus.level, .bonus = bonus, .celebrates = true};
}

// Every sixth call starts again at 2 seconds with a newly drawn mode. Mode 3 then shortens the
// cycle by 0.11 a call: 1.9, 1.79, 1.68, 1.57, then 1.5, where the clamp holds it. Mode 2 gains
// more than the steady 0.01 loss and so stays at 2, while mode 1 only loses that 0.01.
Mode151::Tempo Mode151::nextTempo(Tempo tempo, const std::function<int()>& drawMode) {
    tempo.cycle -= 0.01f;
    if (++tempo.count > 5) {
        tempo = {.cycle = 2, .count = 0, .mode = drawMode()};
        if (tempo.mode == 1)
            return tempo;
    }
    if (tempo.mode == 2)
        tempo.cycle += 0.03f;
    if (tempo.mode == 3)
        tempo.cycle -= 0.1f;
    tempo.cycle = std::clamp(tempo.cycle, 1.5f, 2.0f);
    return tempo;
}

// Building

void Mode151::initBaseModeStruct() {
    playsOnAfterContinue = 0.5f;
    // The world pulls on nothing here; update applies the ball's gravity itself.
    frame.world.gravity = {0, 0};
    frame.back.exists = false;
}

void Mode151::infoData() {
    tempo = {};
    bonusNow = {};
    jump = Jump::standing;
    colorIndex = 0;
    jumpQueued = false;
    floorList.clear();
    velocityY = 0;
}

void Mode151::buildGame() {
    // Must run before createGround, which puts the ground into the emptied list as its first
    // floor.
    infoData();
    addOwnScoreLabel(10, {60, 60, 60, 255});
    GestureHint& hint = showWrittenHint(winSize.at({0.5f, 0.65f}));
    addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Tap to jump, Dodge blocks", 27},
                 {"点击跳跃 躲避方块", 32});
    board = &add<Node>({});
    addColourBackdrop({251, 248, 241, 255});
    createCloud();
    createGround();
    // Drawn once and kept, so that the ball restore makes has the same colour.
    ballColor = ballColors[randomInt(0, static_cast<int>(ballColors.size()) - 1)];
    createBall();
}

void Mode151::createGround() {
    const float width = winSize.width;
    auto& ground =
        board->add<Node151>({.at = {width / 2, groundTop - 30}, .tag = 0}, Color{160, 173, 182}, Size{width, 30});
    physicsBody(ground)->setName("BASEBOARD");
    ground.add<Sprite>({.at = {-width / 2, groundPictureTop}, .anchor = {0, 1}}, "image/universal/ground.png");
    ground.add<ColorLayer>({.at = {-width / 2, 30 - 400}, .z = -1}, Color{211, 211, 211, 255}, Size{width, 400});
    floorList.push_back(&ground);
}

// The outer sprite is invisible and carries the bodies, while its child "SP" is what the player
// sees. Squashing scales only that child, so the collision shapes keep their size.
void Mode151::createBall() {
    ball = &board->add<Sprite>({.name = "BALL", .opacity = 0}, ballPicture);
    ball->setPosition({winSize.width / 2, groundTop + ball->height() / 2});
    auto& picture = ball->add<Sprite>(
        {.at = {ball->width() / 2, 0}, .anchor = {0.5f, 0}, .name = "SP", .color = ballColor}, ballPicture);
    picture.add<Sprite>({.at = {picture.width() * 0.55f, picture.height() * 0.55f}, .z = 2, .opacity = 150},
                        "image/Mode151/stackjump_ball_2.png");
    setMasks(setPhysicsBody(*ball, PhysicsBody::createCircle(ball->width() / 3, ballMaterial, {0, 10})), 17, 1, "BODY");
    // A small circle at the ball's lowest point tells a landing from a hit: onContactBegin treats
    // contacts of FOOT and BODY differently.
    auto& foot = ball->add<Node>({.at = {ball->width() / 2, 0}});
    auto& footBody = setPhysicsBody(foot, PhysicsBody::createCircle(10, ballMaterial));
    setMasks(footBody, {.category = 17, .collision = 1, .still = true, .name = "FOOT"});
    jump = Jump::standing;
    velocityY = 0;
    jumpQueued = false;
}

// Puts a block outside the window, one gap above the last floor, even if that one is still waiting
// or sliding. The slide's length is the distance to the middle, so it ends centred unless a
// landing stops it sooner.
void Mode151::addFloor(bool fromLeft, float delay, float slideTime) {
    tempo = nextTempo(tempo, [] { return randomInt(1, 3); });
    Node151& last = *floorList.back();
    auto& block = board->add<Node151>({.tag = unlanded}, blockColors[colorIndex], blockSize);
    const float travel = winSize.width / 2 + blockSize.width / 2;
    block.setPosition(
        {fromLeft ? -blockSize.width / 2 : winSize.width + blockSize.width / 2, last.y() + last.size.height + gap});
    block.run(act::after(delay, act::moveBy(slideTime, {fromLeft ? travel : -travel, 0})), slideTag);
    // The next block is made after 80 to 100 percent of this one's delay, thus no later than this
    // one sets off. This action has no slide tag, so a landing that stops the slide does not break
    // the chain.
    const float waited = delay * static_cast<float>(randomInt(80, 100)) / 100;
    block.run(act::after(waited, act::call([this](Node&) { sendNext(); })));
    block.below = &last;
    block.speed = travel / slideTime;
    floorList.push_back(&block);
    colorIndex = (colorIndex + 1) % static_cast<int>(blockColors.size());
}

void Mode151::sendNext() {
    const bool fromLeft = randomInt(1, 2) == 1;
    const float wait = static_cast<float>(randomInt(30, 60)) / 100 * tempo.cycle;
    addFloor(fromLeft, wait, tempo.cycle - wait);
}

// Playing

bool Mode151::onTouchBegan(const Touch&) {
    if (isOver)
        return false;
    if (!started) {
        start();
        return true;
    }
    if (jump == Jump::standing) {
        jumpQueued = false;
        takeOff(jumpSpeed);
    } else if (jump == Jump::falling) {
        jumpQueued = true;
    }
    return true;
}

void Mode151::onRun() {
    PhysicsBoard::onRun();
    addFloor(true, 0.5f, 1);
}

void Mode151::takeOff(float speed) {
    jump = Jump::rising;
    velocityY = speed;
    squash({1.1f, 0.8f}, {0.9f, 1.1f});
}

void Mode151::squash(Vec2 first, Vec2 second) {
    Node& picture = *ball->child("SP");
    // Stopping the running squash first lets a new one replace it, as when a landing follows a
    // take-off in the same call. The last step returns to full scale.
    picture.stopAllActions();
    picture.run(act::sequence(act::scaleTo(0.08f, first.x, first.y), act::scaleTo(0.08f, second.x, second.y),
                              act::scaleTo(0.08f, 1)));
}

void Mode151::update(float) {
    if (!ball)
        return;
    if (jump == Jump::standing) {
        velocityY = 0;
    } else {
        velocityY += gravity * frameSeconds;
        if (velocityY < 0)
            jump = Jump::falling;
    }
    ball->shift({0, velocityY * frameSeconds});
    // Clears whatever speed a collision gave the body, so the shift above alone moves the ball.
    physicsBody(*ball)->setVelocity({});
    dropSunkenFloors();
}

void Mode151::dropSunkenFloors() {
    // The stack only ever sinks, so a floor below the window never comes back, and its body would cost every step.
    // The floor above it stays, landed on long ago, as the top of the stack after any continue.
    const auto hasSunk = [&](const Node151& floor) {
        return board->toWorld(floor.position()).y + std::max(floor.size.height, groundPictureTop) < 0;
    };
    while (floorList.size() > 2 && floorList[1]->tag() != unlanded && hasSunk(*floorList.front())) {
        floorList.front()->remove();
        floorList.erase(floorList.begin());
        // The floor beneath is gone, so the pointer must not outlive it. landOn reads below only
        // for unlanded blocks, and the loop drops a floor only when the one above has been landed
        // on.
        floorList.front()->below = nullptr;
    }
}

bool Mode151::onContactBegin(PhysicsContact& contact) {
    if (isOver || isPaused)
        return true;
    PhysicsBody* part = &contact.bodyA();
    PhysicsBody* other = &contact.bodyB();
    // The two bodies come in either order, so the ball's part is put first before the floor is
    // looked up.
    if (part->name() != "FOOT" && part->name() != "BODY")
        std::swap(part, other);
    auto* floor = dynamic_cast<Node151*>(other->node());
    if (!floor || (part->name() != "FOOT" && part->name() != "BODY"))
        return true;
    if (part->name() == "FOOT" && jump == Jump::falling)
        landOn(*floor);
    else if (part->name() == "BODY" && other->name() == "FLOOR" && floor->tag() == unlanded)
        crash(*floor);
    return true;
}

void Mode151::landOn(Node151& floor) {
    // The contact may begin with the foot already inside the block, so the ball is set exactly on
    // its top. This comes before a queued jump, which then starts from the right height.
    ball->setY(floor.y() + floor.size.height + ball->height() / 2);
    jump = Jump::standing;
    velocityY = 0;
    if (jumpQueued) {
        jumpQueued = false;
        takeOff(queuedJumpSpeed);
    }
    if (physicsBody(floor)->name() == "BASEBOARD")
        return squash({1.1f, 0.8f}, {0.9f, 1.1f});
    if (floor.hasAction(slideTag)) {
        floor.stopAction(slideTag);
        if (std::abs(floor.x() - winSize.width / 2) < lineUp)
            floor.setX(winSize.width / 2);
    }
    // A block scores once: its tag is cleared below, and jumping on it again ends here.
    if (floor.tag() != unlanded)
        return;
    // Perfection is measured against the block beneath, not the window's middle: 30 points off
    // centre over one 25 off still counts. The snap above comes first, so it can affect the
    // result.
    const Landing landing = land(bonusNow, score, std::abs(floor.x() - floor.below->x()) < lineUp);
    bonusNow = landing.bonus;
    if (landing.celebrates) {
        board->add<ParticleSystem>({.at = floor.position() + Vec2{0, 70}, .z = floor.z()},
                                   "image/Mode151/stackJstar.plist",
                                   ParticleOptions{.color = floor.color.withAlpha(255)});
        auto& label = board->add<Label>({.at = {winSize.width / 2, floor.y() + 30},
                                         .z = floor.z() - 1,
                                         .color = levelColors[std::min(bonusNow.level, 4) - 1]},
                                        fmt::format("+{}", bonusNow.level), scoreFont, 60);
        label.run(act::sequence(act::moveBy(0.2f, {140, 0}), act::delay(0.2f),
                                act::spawn(act::fadeOut(0.2f), act::moveBy(0.2f, {80, 0})), act::removeSelf()));
    }
    scoreAt(ball->worldBox().centre(), landing.points);
    // Once the score passes 2, the whole board sinks by one block and its gap, 73 points, which
    // keeps the top of the stack in view.
    if (score > 2)
        board->run(act::moveBy(0.3f, {0, -gap - floor.size.height}));
    floor.setTag(0);
    squash({1, 0.8f}, {1, 1.1f});
}

void Mode151::crash(Node151& block) {
    // Stopping every action freezes the sliding blocks and also cancels the pending call that
    // would send another.
    for (Node151* floor : floorList)
        floor->stopAllActions();
    add<ParticleSystem>({.at = toLocal(ball->worldBox().centre()), .z = 8}, "image/Mode152/fuse_bomb.plist",
                        ParticleOptions{.color = ball->child("SP")->color().withAlpha(255)});
    ball->remove();
    // update and the bot test this pointer, so it must be null once the ball is removed. Its
    // position and colour are read before that.
    ball = nullptr;
    killer = &block;
    gameOver();
    velocityY = 0;
}

// Continuing

Node* Mode151::restore() {
    // The block that hit the ball and all those stacked after it go. It was unlanded, while the
    // first floor is the ground or a landed block, so at least one floor remains to stand on.
    const auto from = std::ranges::find(floorList, killer);
    for (auto floor = from; floor != floorList.end(); ++floor)
        (*floor)->remove();
    floorList.erase(from, floorList.end());
    killer = nullptr;
    createBall();
    const Node151& last = *floorList.back();
    // createBall places the ball at ground height, so it is moved to the top of what is left.
    ball->setPosition({winSize.width / 2, last.y() + last.size.height + ball->height() / 2});
    return ball;
}

// The bot

Move Mode151::moveOnBoard() const {
    if (isOver || !isTouchEnabled())
        return {};
    if (!started)
        return {{winSize.at({0.5f, 0.3f})}};
    if (!ball || jump != Jump::standing)
        return {};
    const auto next = std::ranges::find_if(floorList, [](const Node151* floor) { return floor->tag() == unlanded; });
    if (next == floorList.end())
        return {};
    // A jump from the touch's frame lands one block higher 31 frames later, and its ball clears the block's top 3
    // frames after the touch. Jump as early as the ball still comes down on a block at rest (or close enough to be
    // set in line), unless the block would meet the ball before the bot's next look.
    const Node151& block = **next;
    const float away = std::abs(block.x() - winSize.width / 2);
    // A block still at its starting place has not set off, so its arrival cannot yet be worked out
    // from its distance.
    if (away >= winSize.width / 2 + blockSize.width / 2)
        return {};
    const float left = away / block.speed;
    const float reach = blockSize.width / 2 + ball->width() / 3;
    // At 500 points a second this holds from about 264 points away: 254 covered in 30.5 frames,
    // plus the 10 within which a landing sets the block in line.
    const bool lineUpOnLanding = left <= 30.5f * frameSeconds + lineUp / block.speed;
    const bool lastChance = left - framesPerMove * frameSeconds <= reach / block.speed + 4 * frameSeconds;
    return lineUpOnLanding || lastChance ? Move{{winSize.at({0.5f, 0.3f})}} : Move{};
}

} // namespace nivaro
