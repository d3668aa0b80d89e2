#include "game/modes/action/boards/PlatformJumpMode.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/FrameCache.h"
#include "engine/io/Language.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

namespace nivaro {
namespace {

constexpr const char* rocketPicture = "image/ModeDoodle36/doodle_rokect.png";
constexpr float ballScale = 0.9f;
constexpr float normalJump = 30;
constexpr Flight bounce{.damping = 0.93, .leastRise = 3, .riseSpeed = normalJump};
constexpr float flightSeconds = 3;
/// How far the ball may be beside a ledge, or have sunk into it, and still land.
constexpr float landingTolerance = 20;

/// Of the first platform; what sinks below this height of the window goes.
constexpr float baseHeight = 100;
constexpr int platformCount = 15;
constexpr int lastSlot = 50;
constexpr float gapStep = 0.5f;
constexpr float widestGap = 340;

struct MovingKind {
    float speed;
    Color color;
};

constexpr std::array<MovingKind, 3> movingKinds{{{5, {0, 210, 215}}, {10, {215, 210, 0}}, {15, {215, 0, 0}}}};

struct BoostKind {
    /// The draw from 0 to 9 that brings it, and then only one time in `odds`.
    int draw;
    int odds;
    /// Null for the ball's own wings.
    const char* picture;
    float speed;
    /// The ball takes it along and keeps its speed for a while.
    bool flies;
    void (MusicManager::*sound)();
};

/// By `Boost`.
constexpr std::array<BoostKind, 4> boostKinds{{
    {0, 1, "image/ModeDoodle36/doodle_tanhuang.png", 60, false, &MusicManager::jumpSmallSound},
    {9, 3, "image/ModeDoodle36/doodle_tanhuang2.png", 160, false, &MusicManager::jumpBigSound},
    {7, 2, nullptr, normalJump, true, &MusicManager::swingSound},
    {8, 3, rocketPicture, 42, true, &MusicManager::rocketSound},
}};

const BoostKind& kindOf(Boost boost) {
    return boostKinds[static_cast<std::size_t>(boost)];
}

std::string wingFrame(int look, int frame) {
    return fmt::format("wing_{}_{}.png", look, frame);
}

} // namespace

// Building

void PlatformJumpMode::buildBoard() {
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    world = &add<Node>();
    addBall();
    showHint(localized("helpFinger_doodle.png", "helpFinger_doodleCN.png"), winSize.at({0.5f, 0.75f}));
    CreateTilesFirst();
}

void PlatformJumpMode::addBall() {
    flight_ = bounce;
    look = getRandomNumber(0, 4);
    ball_ = &world->add<Sprite>({.z = 18, .scale = ballScale}, fmt::format("sBall_{}.png", look));
    const Size size = ball_->size();
    ball_->setPosition({winSize.width / 2, baseHeight + Platform::usualSize.height + size.height * ballScale / 2});
    eye = &ball_->add<Sprite>({.at = size.at({0.75f, 0.6f}), .z = 2, .opacity = 150}, "ball_eye.png");

    wings = &ball_->add<Sprite>({.z = 1, .scale = 1.2f, .visible = false}, wingFrame(look, 0));
    wings->setPosition({size.width / 2, size.height + wings->height()});
    std::vector<SpriteFrame> flap;
    for (int frame = 0; frame < 4; ++frame)
        flap.push_back(SpriteFrame::named(wingFrame(look, frame)));
    wings->run(act::forever(act::animate(std::move(flap), 0.03f)));

    rockets = &ball_->add<Node>({.z = 1, .visible = false});
    for (const float x : {-15.0f, size.width + 15})
        rockets->add<Sprite>({.at = {x, -20}, .scale = 0.8f}, rocketPicture);
}

void PlatformJumpMode::CreateTilesFirst() {
    addPlatform(lastSlot / 2, baseHeight);
    // The second keeps clear of the ball.
    addPlatform(getRandomNumber(0, 2) == 0 ? getRandomNumber(0, 17) : getRandomNumber(34, lastSlot + 1),
                baseHeight + rules.gap);
    while (std::ssize(platforms_) < platformCount)
        addPlatform(getRandomNumber(0, lastSlot + 1), platforms_.back()->y() + rules.gap);
}

void PlatformJumpMode::CreateTiles() {
    rules.gap = std::min(rules.gap + gapStep, widestGap);
    Platform& platform = addPlatform(getRandomNumber(0, lastSlot + 1), platforms_.back()->y() + rules.gap);
    const int draw = getRandomNumber(0, 10);
    if (draw >= 1 && draw <= rules.movingKinds)
        return setMoving(platform, draw);
    for (const Boost boost : rules.boosts)
        if (kindOf(boost).draw == draw && getRandomNumber(0, kindOf(boost).odds) == 0)
            addPickup(platform, boost);
}

Platform& PlatformJumpMode::addPlatform(int slot, float y) {
    constexpr float edge = 4;
    const float room = winSize.width - Platform::usualSize.width - 2 * edge;
    return *platforms_.emplace_back(&world->add<Platform>(
        {.at = {edge + room * static_cast<float>(slot) / lastSlot, y}, .z = 1}, colorManage->nextTileColor()));
}

void PlatformJumpMode::setMoving(Platform& platform, int kind) {
    if (std::ranges::count(platforms_, kind, &Platform::kind) > 0)
        return;
    platform.kind = kind;
    platform.velocity = movingKinds[kind - 1].speed;
    platform.setColor(movingKinds[kind - 1].color);
}

void PlatformJumpMode::addPickup(const Platform& platform, Boost boost) {
    const char* picture = kindOf(boost).picture;
    auto& pickup = world->add<Sprite>({.anchor = anchor::bottomLeft, .z = 5}, picture ? picture : wingFrame(look, 0));
    const float hover = boost == Boost::wings ? pickup.height() / 2 : 0;
    pickup.setPosition(platform.position() + Vec2{(platform.width() - pickup.width()) / 2, platform.height() + hover});
    pickups.push_back({boost, &pickup});
}

// Playing

void PlatformJumpMode::RealStart() {
    // Touches play no part, but a layer that takes none would not show that the game is ready.
    ActionMode::RealStart();
    scheduleOnce(&PlatformJumpMode::gameAutoStart, 1);
}

void PlatformJumpMode::gameAutoStart() {
    setAccelerometerEnabled(true);
    schedule(&PlatformJumpMode::jump);
    whileUnderWay(&PlatformJumpMode::gameLogic);
    whileUnderWay(&PlatformJumpMode::AutoMoved);
    helpFinger->run(act::after(0.5f, act::fadeOut(1)));
    start();
}

void PlatformJumpMode::onRun() {
    // The ball falls on for a while after a loss, so its bounce stops later than the rest.
    schedule(&PlatformJumpMode::jump);
}

void PlatformJumpMode::onAcceleration(const Acceleration& acceleration) {
    tilt.feel(acceleration);
}

void PlatformJumpMode::jump() {
    ball_->shift({0, flight_.step()});
    if (rockets->isVisible())
        for (const int side : {-50, 50})
            world->add<ParticleSystem>({.at = ball_->position() + Vec2{side, 30}, .z = 11, .scale = 1.1f},
                                       "particle_bullet2.plist",
                                       ParticleOptions{.positions = ParticlePositions::Relative});
}

void PlatformJumpMode::gameLogic() {
    steer();
    if (flight_.isFalling)
        land();
    // A landing ends the fall, so the platform under the ball's feet can score in the same frame.
    if (!flight_.isFalling)
        passPlatforms();
    if (ball_->y() + ball_->height() / 2 < platforms_.front()->y())
        fallOut();
}

void PlatformJumpMode::steer() {
    tilt.steer(*ball_, *eye, winSize.width);
}

void PlatformJumpMode::passPlatforms() {
    for (Platform* platform : platforms_)
        if (!platform->hasScored && platform->boundingBox().centre().y < ball_->y()) {
            platform->hasScored = true;
            scoreAt(ball_->worldBox().centre());
            scoreLabel->run(act::sequence(act::scaleTo(0.05f, 1.4f), act::scaleTo(0.15f, 0.8f),
                                          act::scaleTo(0.05f, 1.1f), act::scaleTo(0.05f, 1)));
        }
}

void PlatformJumpMode::land() {
    if (std::ranges::any_of(platforms_, [this](const Platform* platform) { return landsOn(*platform); })) {
        musicManager->autoPlayMusic();
        return flight_.launch(normalJump);
    }
    for (const Boost boost : rules.boosts)
        for (const Pickup& pickup : pickups)
            if (pickup.boost == boost && landsOn(*pickup.node))
                return take(boost, *pickup.node);
}

bool PlatformJumpMode::landsOn(const Node& ledge) const {
    // A pickup is measured like a platform, whatever its own size.
    const Rect surface{ledge.position(), Platform::usualSize};
    const Rect box = ball_->boundingBox();
    return box.intersects(ledge.boundingBox()) && ball_->x() > surface.x - landingTolerance &&
           ball_->x() < surface.right() + landingTolerance && box.y >= surface.top() - landingTolerance;
}

void PlatformJumpMode::take(Boost boost, Node& pickup) {
    const BoostKind& kind = kindOf(boost);
    // GCC 12's sanitizer checks an unset pointer when a member stands on the left of `->*`.
    std::invoke(kind.sound, musicManager);
    flight_.launch(kind.speed);
    if (!kind.flies)
        return;
    pickup.setVisible(false);
    showGear(boost);
    flight_.damping = 1;
    scheduleOnce(&PlatformJumpMode::restartOverFly, flightSeconds);
}

void PlatformJumpMode::showGear(std::optional<Boost> gear) {
    wings->setVisible(gear == Boost::wings);
    rockets->setVisible(gear == Boost::rocket);
}

void PlatformJumpMode::restartOverFly() {
    showGear({});
    flight_ = bounce;
}

void PlatformJumpMode::AutoMoved() {
    if (world->y() + ball_->y() >= winSize.height / 2)
        world->shift({0, -flight_.riseSpeed});
    for (Platform* platform : platforms_) {
        platform->shift({platform->velocity, 0});
        if (platform->x() < 0 || platform->x() > winSize.width - platform->width())
            platform->velocity = -platform->velocity;
    }

    const auto hasSunk = [this](const Node& node) { return world->y() + node.boundingBox().top() <= baseHeight; };
    while (hasSunk(*platforms_.front())) {
        platforms_.front()->remove();
        platforms_.erase(platforms_.begin());
        CreateTiles();
    }
    while (!pickups.empty() && hasSunk(*pickups.front().node)) {
        pickups.front().node->remove();
        pickups.erase(pickups.begin());
    }
}

void PlatformJumpMode::fallOut() {
    halt();
    CameraShockBig();
    onLoss(Loss::fall);
    scheduleOnce("loss", 0.3f, [this] {
        // The ball is out of sight by now, and its speed would grow without end.
        unschedule(&PlatformJumpMode::jump);
        settleLoss(Loss::fall);
    });
}

Node* PlatformJumpMode::prepareResume() {
    const Rect ledge = platforms_.front()->boundingBox();
    if (restartsUnderLedge)
        placeUnderLedge();
    else
        ball_->setPosition({ledge.centre().x, ledge.top() + ball_->boundingBox().height / 2});
    flight_ = bounce;
    bringBack(*ball_, ballScale);
    return ball_;
}

void PlatformJumpMode::placeUnderLedge() {
    constexpr float lowestLedge = 300;
    constexpr Vec2 underLedge{50, -85};
    const auto isHighAndStill = [this](const Platform* platform) {
        return platform->kind == 0 && world->y() + platform->y() > lowestLedge;
    };
    const auto ledge = std::ranges::find_if(platforms_, isHighAndStill);
    ball_->setPosition(ledge != platforms_.end() ? (*ledge)->position() + underLedge
                                                 : world->toLocal({winSize.width / 2, lowestLedge}));
}

} // namespace nivaro
