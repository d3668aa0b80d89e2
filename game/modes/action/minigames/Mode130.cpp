/*
 * Hangs a zig-zag of static bars under a ball and scrolls the node that holds them all upward as
 * the ball goes down. Each frame moves the shared tilt, adds a bar when the newest has risen far
 * enough, drops pieces above the window and checks whether the ball is lost. A bar's tag holds its
 * side and its name tells whether it has been landed on. A continue keeps the bars and puts a new
 * ball over the newest one, with the tilt waiting for a tap as at the start.
 */
#include "game/modes/action/minigames/Mode130.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"

#include <algorithm>
#include <array>

namespace nivaro {
namespace {

/// Degrees either way.
constexpr float greatestTilt = 15;
/// Degrees a second.
constexpr float startTiltSpeed = 270;
/// Points squared a second, downward.
constexpr float gravity = 2500;
constexpr float lossDelay = 0.5f;
/// Bars between two tints of the backdrop.
constexpr int barsPerTint = 10;
/// Points from one bar down to the next.
constexpr float barDrop = 130;
/// Points by which a side bar reaches under the middle.
constexpr float sideOverlap = 30;
constexpr float ballPictureScale = 0.8f;
/// Points over the first bar's top at which the ball starts, and over the newest bar after a continue.
constexpr float ballDrop = 32;
constexpr float reviveDrop = 35;
/// Points beyond the window at which the ball is lost.
constexpr float lostBeyond = 40;
/// How fast the world follows the ball down, a share of the gap a second.
constexpr float followRate = 5;
constexpr float popSeconds = 0.1f;
constexpr int barOpacity = 150;
constexpr float reviveScroll = 0.5f;
constexpr int ballZ = 3;
constexpr int burstZ = 2;
constexpr int hintZ = 9;
constexpr const char* barPicture = "image/Mode130/bar.png";
constexpr const char* ballPicture = "action/qiu/qiuqiucaihong.png";
constexpr std::array bursts{"image/Mode130/SlidingDown_tx_hong.plist", "image/Mode130/SlidingDown_tx_huang.plist",
                            "image/Mode130/SlidingDown_tx_lan.plist", "image/Mode130/SlidingDown_tx_lv.plist"};
constexpr PhysicsMaterial barMaterial{.density = 0.1f, .restitution = 0, .friction = 0.7f};
constexpr PhysicsMaterial bouncy{.density = 0.1f, .restitution = 0.5f, .friction = 0.5f};
constexpr std::array triangle{Vec2{-15, -13}, Vec2{0, 13}, Vec2{15, -13}};

// Category 2 is in both masks, so the ball collides with bars and obstacles and the contacts are
// reported too. The body is returned so that the caller can go on to make it static.
PhysicsBody& setMasks(PhysicsBody& body) {
    body.setCategoryBitmask(2);
    body.setContactTestBitmask(2);
    body.setCollisionBitmask(3);
    return body;
}

/// Fades a new piece in from half its size.
void popIn(Node& piece, int opacity) {
    piece.setOpacity(50);
    piece.setScale(0.5f);
    piece.run(act::spawn(act::fadeTo(popSeconds, opacity), act::scaleTo(popSeconds, 1)));
}

} // namespace

// From 10 degrees at 270 a second, a sixtieth of a second gives 14.5, and the next would give 19
// but stops at 15. Going from one limit to the other takes a ninth of a second.
float Mode130::tiltAfter(float tilt, float speed, float seconds) {
    return std::clamp(tilt + speed * seconds, -greatestTilt, greatestTilt);
}

// The second bar is on the right whatever is drawn, so the positive speed that infoData sets leans
// the bars toward it. restore sets barCount to 1 to get the same certainty after a continue.
int Mode130::nextSide(int previous, int drawn, int barCount) {
    if (previous != 0)
        return 0;
    return drawn == 1 && barCount != 2 ? -1 : 1;
}

// Building

void Mode130::initBaseModeStruct() {
    MiniGameBoard::initBaseModeStruct();
    frame.world = {.gravity = {0, -gravity}, .startsAfter = 0.5f};
    frame.song.playsOnTimer = false;
    frame.ending.delay = lossDelay;
    frame.ending.noContinue = false;
}

void Mode130::buildMiniGame() {
    backdrop.emplace(*this, std::vector<int>{}, barsPerTint);
    // This has to come before the bars, since createBar counts on from barCount and hangs each bar
    // under lastBar. The backdrop has to exist by then too, as createBar steps it.
    infoData();
    world_ = &add<Node>();
    for (int bar = 0; bar < 4; ++bar)
        createBar();
    Sprite& first = *bars_.front();
    ball_ = &createBall();
    ball_->setPosition(first.position() + Vec2{0, first.height() / 2 + ballDrop});

    GestureHint& hint = showWrittenHint({winSize.width / 2, 0.78f * winSize.height});
    hint.setZ(hintZ);
    const Vec2 middle = hint.size().centre();
    addTitleText(hint, {.at = middle + Vec2{0, 20}, .tag = 101}, {"Tap to Change Direction", 28},
                 {"点击屏幕 切换方向", 30});
    addTitleText(hint, {.at = middle - Vec2{0, 20}, .tag = 102}, {"Glide Down as Deep as U Can", 27},
                 {"屏住, 别怂!", 30});
}

void Mode130::infoData() {
    bars_.clear();
    obstacles.clear();
    isTouching = true;
    isStarted = false;
    landingCount = barCount = barsTouched = 0;
    lastBar = nullptr;
    tilt = tiltSpeed = 0;
    baseTiltSpeed = startTiltSpeed;
}

void Mode130::createBar() {
    ++barCount;
    auto& bar = world_->add<Sprite>({.name = "UNCOLLISION", .color = colors::white}, barPicture);
    setMasks(setPhysicsBody(bar, PhysicsBody::createBox(bar.size(), barMaterial))).setDynamic(false);
    const int previous = lastBar ? lastBar->tag() : 0;
    const int side = lastBar ? nextSide(previous, randomInt(1, 2), barCount) : 0;
    const float y = lastBar ? lastBar->y() - barDrop : winSize.height * 3 / 5;
    // A side bar is anchored at its inner end and a middle bar at its centre, and that is the
    // point it tilts about.
    bar.setAnchor({side == 0 ? 0.5f : side < 0 ? 1.0f : 0.0f, 0.5f});
    bar.setTag(side);
    bar.setPosition({winSize.width / 2 + (bar.width() - sideOverlap) * static_cast<float>(side), y});
    bars_.push_back(&bar);
    lastBar = &bar;

    if (carriesObstacle(randomInt(1, 3), barCount)) {
        Sprite& obstacle = createObstacle(randomInt(2, 4));
        // For a middle bar side is 0, so the side of the bar before it tells where the ball comes
        // from.
        const float toward = static_cast<float>(side != 0 ? side : previous);
        obstacle.setPosition(bar.position() + Vec2{30 * toward, side != 0 ? 110.0f : 120.0f});
        obstacle.setAnchor({(side != 0 ? toward > 0 : toward < 0) ? 0.0f : 1.0f, 0.5f});
        popIn(obstacle, 255);
    }
    popIn(bar, barOpacity);
    backdrop->step();
}

Node& Mode130::createBall() {
    auto& ball = world_->add<Node>({.z = ballZ, .name = "BALL"});
    auto& picture = ball.add<Sprite>({.scale = ballPictureScale}, ballPicture);
    setMasks(setPhysicsBody(ball, PhysicsBody::createCircle(picture.width() * 0.5f * ballPictureScale, bouncy)));
    return ball;
}

Sprite& Mode130::createObstacle(int kind) {
    static constexpr std::array pictures{"image/Mode130/yuan.png", "image/Mode130/shizijia.png",
                                         "image/Mode130/sanjiao.png"};
    auto& obstacle = world_->add<Sprite>({}, pictures[static_cast<std::size_t>(kind - 2)]);
    auto shape = kind == 2   ? PhysicsBody::createCircle(15, bouncy)
                 : kind == 3 ? PhysicsBody::createBox(obstacle.size(), bouncy)
                             : PhysicsBody::createPolygon(triangle, bouncy);
    setMasks(setPhysicsBody(obstacle, std::move(shape))).setDynamic(false);
    obstacles.push_back(&obstacle);
    return obstacle;
}

// Playing

void Mode130::update(float dt) {
    tilt = tiltAfter(tilt, tiltSpeed, dt);
    if (lastBar->toWorld({}).y > winSize.height / 5)
        createBar();
    for (auto* pieces : {&bars_, &obstacles}) {
        if (!pieces->empty() && pieces->front()->toWorld({}).y > winSize.height) {
            pieces->front()->remove();
            pieces->erase(pieces->begin());
        }
        for (Sprite* piece : *pieces)
            piece->setRotation(tilt);
    }
    const Vec2 at = ball_->toWorld({});
    const float follow = winSize.height * 3 / 5;
    // The world follows only downward and only while the ball touches something, so a ball in the
    // air drops within the window. With a gap of 60 points, a frame of a sixtieth of a second
    // lifts the world by 5.
    if (isTouching && at.y < follow)
        world_->setY(world_->y() + (follow - at.y) * followRate * dt);
    if (at.y < -lostBeyond || at.x > winSize.width + lostBeyond || at.x < -lostBeyond)
        gameOver();
}

bool Mode130::onTouchBegan(const Touch&) {
    if (isOver)
        return false;
    start();
    // The first tap starts the tilt in the direction that infoData or restore chose, and later
    // taps flip it. Until then the speed is 0 and the bars stay level.
    if (!isStarted) {
        isStarted = true;
        tiltSpeed = baseTiltSpeed;
    } else {
        musicManager->autoPlayMusic();
        tiltSpeed = -tiltSpeed;
    }
    return true;
}

bool Mode130::onContactBegin(PhysicsContact& contact) {
    Node* a = contact.nodeA();
    Node* b = contact.nodeB();
    if (isOver || !a || !b)
        return true;
    if (a->name() == "BALL" || b->name() == "BALL")
        isTouching = true;
    for (Node* node : {a, b})
        if (node->name() == "UNCOLLISION")
            land(*node);
    return true;
}

void Mode130::land(Node& bar) {
    // The new name keeps a second contact with the same bar from scoring again, and takes the bar
    // out of the bot's search.
    bar.setName("COLLISION");
    ++barsTouched;
    const Vec2 point = ball_->toWorld({0, -10});
    playBoomPartical(point);
    scoreAt(point);
}

void Mode130::onContactSeperate(PhysicsContact& contact) {
    const Node* a = contact.nodeA();
    const Node* b = contact.nodeB();
    if ((a && a->name() == "BALL") || (b && b->name() == "BALL"))
        isTouching = false;
}

void Mode130::playBoomPartical(Vec2 windowPoint) {
    // The first landing after a start or a continue shows no burst, since the ball has merely
    // dropped into place.
    if (++landingCount <= 1)
        return;
    for (const char* burst : bursts)
        world_->add<ParticleSystem>({.at = world_->toLocal(windowPoint), .z = burstZ}, burst);
}

void Mode130::onGameOver() {
    ball_->setVisible(false);
}

Node* Mode130::restore() {
    landingCount = 0;
    barCount = 1;
    tilt = tiltSpeed = 0;
    isStarted = false;
    // A bar on the right is followed by a middle one to its left, so the tilt must start leftward.
    // After a left bar the middle one lies to the right, and after a middle bar the count of 1
    // forces the next to the right, so both start rightward.
    baseTiltSpeed = lastBar->tag() == 1 ? -std::abs(baseTiltSpeed) : std::abs(baseTiltSpeed);
    const float shift = winSize.height * 3 / 5 - lastBar->toWorld({0.5f, 0.5f}).y;
    // Lifts the newest bar to three fifths of the window's height, where the first bar stood: from
    // 200 in a window 1000 high, by 400.
    world_->run(act::sineOut(act::moveBy(reviveScroll, {0, shift})));
    ball_->remove();
    ball_ = &createBall();
    ball_->setPosition(world_->toLocal(lastBar->worldBox().centre()) + Vec2{0, lastBar->height() / 2 + reviveDrop});
    return ball_;
}

// The bot

Move Mode130::steer(bool toNext) const {
    if (isOver || !ball_ || resumePending)
        return {};
    const Vec2 at = ball_->toWorld({});
    const auto next = std::ranges::find_if(
        bars_, [&](const Sprite* bar) { return bar->name() == "UNCOLLISION" && bar->worldBox().centre().y < at.y; });
    if (next == bars_.end())
        return {};
    // In the air the ball lands on the next bar anyway, which should already lean toward the bar after it.
    const Sprite* aim = !isTouching && next + 1 != bars_.end() ? *(next + 1) : *next;
    const float way = (aim->worldBox().centre().x > at.x) == toNext ? 1.0f : -1.0f;
    // A tap flips the tilt, so one made while it already turns the right way would undo it. Before
    // the first tap the speed is 0, and a tap is needed whichever way the ball should go.
    if (isStarted && tiltSpeed * way > 0)
        return {};
    return {{winSize.centre()}};
}

} // namespace nivaro
