#include "game/modes/action/minigames/Mode132.h"

#include "engine/action/Actions.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/framework/Move.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr Color backdrop{0, 234, 159};
constexpr const char* restartPicture = "image/universal/helpfingerR.png";
constexpr Size groundSize{300, 200};
constexpr Size boxSize{120, 120};
constexpr Size guardSize{10, 80};
/// A box this narrow or narrower is a side guard: unseen, and not one of the boxes.
constexpr float guardWidth = 10;
constexpr float gravity = -3500;
constexpr float firstBoxHeight = 500;
/// From the top of the stack to the bottom of the next box.
constexpr float nextBoxAbove = 300;
/// Points a second at which the stack scrolls down.
constexpr float scrollSpeed = 200;
/// A body slower than this on both axes has come to rest.
constexpr float restSpeed = 5;
constexpr float boxDamping = 0.5f;
/// Tenths of a second for one sweep across.
constexpr int quickestSweep = 10;
constexpr int slowestSweep = 15;
constexpr float guardGap = 5;
constexpr int restartZ = 8;
constexpr Vec2 restartInset{10, 10};
/// How close above the top box the bot lets a sweeping box come before it drops it.
constexpr float botAim = 16;

constexpr PhysicsMaterial groundMaterial{.density = 0.5f, .restitution = 1, .friction = 1};
constexpr PhysicsMaterial boxMaterial{.density = 0.5f, .restitution = 0, .friction = 1};
constexpr PhysicsMaterial guardMaterial{.density = 0.5f, .restitution = 0, .friction = 0};

/// Layers stand by their lower left corner; the pieces here are placed by the middle of their bottom edge.
void standAt(Node& piece, Vec2 bottomMiddle) {
    piece.setPosition(bottomMiddle - Vec2{piece.width() / 2, 0});
}

Vec2 bottomMiddle(const Node& piece) {
    return piece.position() + Vec2{piece.width() / 2, 0};
}

} // namespace

void Mode132::initBaseModeStruct() {
    MiniGameBoard::initBaseModeStruct();
    frame.world.gravity = {0, gravity};
    frame.world.subSteps = 3;
    frame.world.subStep = 1.0f / 180;
    frame.song.playsOnTimer = false;
}

void Mode132::onEnter() {
    MiniGameBoard::onEnter();
    if (PhysicsWorld* physics = world())
        physics->setDebugDrawMask(PhysicsWorld::DebugAll);
}

void Mode132::buildMiniGame() {
    add<ColorLayer>({.z = -2}, backdrop, winSize);
    auto& restart = add<Button>({.z = restartZ}, restartPicture);
    restart.setPosition({restart.width() / 2 + restartInset.x, winSize.height - restart.height() / 2 - restartInset.y});
    restart.onTap([this] { ModeBase::restart(); });
    restartButton = &restart;
    currentBox = nullptr;
    stack = &add<Node>({.at = Vec2{}});
    infoScene();
}

void Mode132::infoScene() {
    auto& ground = stack->add<ColorLayer>({}, colors::white, groundSize);
    standAt(ground, {winSize.width / 2, 0});
    PhysicsBody& body = setPhysicsBody(ground, PhysicsBody::createBox(groundSize, groundMaterial));
    body.setDynamic(false);
    setMasks(body, 1, 1);
    currentBox = &createBox(boxSize);
    standAt(*currentBox, stack->toLocal({winSize.width / 2, firstBoxHeight}));
}

ColorLayer& Mode132::createBox(Size size) {
    const bool isGuard = size.width <= guardWidth;
    auto& box = stack->add<ColorLayer>({.opacity = isGuard ? 0 : 255}, colors::white, size);
    if (!isGuard)
        boxes.push_back(&box);
    return box;
}

void Mode132::setBoxBody(ColorLayer& box) {
    PhysicsBody& body = setPhysicsBody(box, PhysicsBody::createBox(box.size(), boxMaterial));
    body.setLinearDamping(boxDamping);
    setMasks(body, 1, 1, "NEWBODY");
}

void Mode132::addStaticBody(const ColorLayer& box) {
    for (const float side : {-1.0f, 1.0f}) {
        ColorLayer& guard = createBox(guardSize);
        standAt(guard, bottomMiddle(box) + Vec2{side * (box.width() / 2 + guardGap), 0});
        PhysicsBody& body = setPhysicsBody(guard, PhysicsBody::createBox(guardSize, guardMaterial));
        body.setDynamic(false);
        setMasks(body, 1, 1);
    }
}

void Mode132::update(float seconds) {
    if (!isOver)
        logDebug("update : {:f}", seconds);
    settleSunkenPieces();
    if (currentBox)
        sweptFor += seconds;
}

void Mode132::settleSunkenPieces() {
    // The stack only scrolls down. A box below the window stands still for good, as static as the ground, so that
    // the steps cost no more as the stack grows; what lies a window lower still touches nothing that moves, and goes.
    std::vector<Node*> gone;
    for (Node* piece : stack->children()) {
        if (piece == currentBox)
            continue;
        const Rect box = piece->worldBox();
        const float top = box.y + box.height;
        if (top < -winSize.height) {
            gone.push_back(piece);
        } else if (PhysicsBody* body = physicsBody(*piece); body && top < 0 && body->isDynamic() && !body->isFixed()) {
            body->setVelocity({});
            body->setFixed(true);
        }
    }
    for (Node* piece : gone) {
        std::erase(boxes, piece);
        piece->remove();
    }
}

bool Mode132::onTouchBegan(const Touch&) {
    if (isOver)
        return false;
    if (!currentBox)
        return true;
    currentBox->stopAllActions();
    setBoxBody(*currentBox);
    currentBox = nullptr;
    ++dropped;
    return true;
}

bool Mode132::onContactPreSlove(PhysicsContact& contact) {
    if (isOver)
        return true;
    for (PhysicsBody* body : {&contact.bodyA(), &contact.bodyB()}) {
        const Vec2 velocity = body->velocity();
        if (body->name() != "NEWBODY" || std::abs(velocity.x) >= restSpeed || std::abs(velocity.y) >= restSpeed)
            continue;
        body->setName("OLDBODY");
        scheduleOnce("stack", 0, [this] { stackSucceed(); });
    }
    return true;
}

void Mode132::stackSucceed() {
    // Side guards may have taken every box; then there is no top to build on.
    if (boxes.empty())
        return;
    const ColorLayer& top = *boxes.back();
    const Vec2 corner = top.toWorld({top.width(), top.height()});
    const float half = winSize.height / 2;
    if (corner.y > half)
        stack->run(act::moveBy(std::abs(half - corner.y) / scrollSpeed, {0, half - corner.y}));
    currentBox = &createBox(boxSize);
    sweep(*currentBox, corner.y + nextBoxAbove);
    const auto low =
        std::ranges::find_if(boxes, [&](const ColorLayer* box) { return box->toWorld({}).y < winSize.height / 10; });
    if (low != boxes.end()) {
        addStaticBody(**low);
        boxes.erase(low);
    }
}

void Mode132::sweep(ColorLayer& box, float y) {
    const float w = box.width();
    const bool fromLeft = randomInt(1, 2) == 1;
    standAt(box, stack->toLocal({fromLeft ? -w / 2 : winSize.width + w / 2, y}));
    const Vec2 across{(fromLeft ? 1 : -1) * (winSize.width + w), 0};
    const float seconds = static_cast<float>(randomInt(quickestSweep, slowestSweep)) / 10;
    sweepSeconds = seconds;
    sweptFor = 0;
    box.run(act::forever(act::sequence(act::moveBy(seconds, across), act::moveBy(seconds, -across))));
}

Move Mode132::moveOnBoard() const {
    if (!currentBox || isOver)
        return {};
    // The first box hangs still; each later one is dropped as it passes over the box below it. The bot looks only
    // every few frames, and a sweep there and back lasts a whole number of looks, so a box shows it the same points on
    // every sweep: when none of them came near enough, it takes the nearest, at most half a look's way off.
    float aim = botAim;
    if (sweepSeconds > 0 && sweptFor > 2 * sweepSeconds) {
        const float lookWay = (winSize.width + currentBox->width()) / sweepSeconds * framesPerMove * frameTime;
        aim = std::max(aim, lookWay / 2 + 1);
    }
    const ColorLayer* below = boxes.size() >= 2 ? boxes[boxes.size() - 2] : nullptr;
    if (below && std::abs(currentBox->toWorld({}).x - below->toWorld({}).x) > aim)
        return {};
    return {{winSize.centre()}};
}

} // namespace nivaro
