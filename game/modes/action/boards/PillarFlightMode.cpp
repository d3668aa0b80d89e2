#include "game/modes/action/boards/PillarFlightMode.h"

#include "engine/action/Actions.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/LightningMask.h"

#include <fmt/core.h>

#include <algorithm>

namespace nivaro {
namespace {

constexpr Size capSize{118, 54};
constexpr Color passedColor{150, 150, 150};
constexpr int bobTag = 1001;
constexpr float deathFallGrowth = 1.13f;
/// Seconds after the continue screen opens at which the pairs glide on.
constexpr float glidesOnAfter = 0.15f;
constexpr float burstReach = 80;
constexpr int burstZ = 10;
/// Frames from a continue until the ball, back at its size, can flap clear of a pillar.
constexpr float clearFrames = 30;
constexpr float firstFlapRise = 110;

} // namespace

PillarPair::PillarPair(Color color, float gap) : gap(gap) {
    const float overhang = (capSize.width - pillarSize.width) / 2;
    const auto addStone = [&](Vec2 corner, Size size, const char* carving) {
        add<Block>({.at = corner}, color, size).add<Sprite>({.at = size.centre()}, carving);
    };
    for (const float y : {0.0f, -gap - pillarSize.height})
        addStone({0, y}, pillarSize, "image/universal/pillarFlutes.png");
    for (const float y : {0.0f, -gap - capSize.height})
        addStone({-overhang, y}, capSize, "image/universal/pillarFrieze.png");
}

bool PillarPair::touches(const Rect& box, int framesAhead) const {
    if (!isVisible())
        return false;
    const Vec2 at = position() + Vec2{0, glideOffset(glideFrame + framesAhead) - glideOffset(glideFrame)};
    return box.intersects({at, pillarSize}) || box.intersects({at - Vec2{0, gap + pillarSize.height}, pillarSize});
}

void PillarPair::startGliding(float way) {
    restingY = y();
    glideWay = way;
    glideFrame = 0;
}

float PillarPair::glideOffset(int frame) const {
    const int phase = frame % (2 * glideFrames);
    return glideWay * static_cast<float>(std::min(phase, 2 * glideFrames - phase)) / glideFrames;
}

void PillarPair::glide() {
    ++glideFrame;
    setY(restingY + glideOffset(glideFrame));
}

void PillarPair::burst() {
    setVisible(false);
    const Color color = children().front()->color();
    Node& mode = *parent();
    for (const float y : {pillarSize.height / 2, -gap - pillarSize.height / 2})
        for (const float way : {burstReach, -burstReach})
            ModeBase::monsterDieFunc(mode, mode.toLocal(toWorld({pillarSize.width / 2, y + way})), burstZ, color, 1);
}

void PillarPair::markPassed() {
    passed = true;
    for (Node* part : children())
        part->setColor(passedColor);
}

void PillarFlightMode::buildBoard() {
    const bool isPhone = winSize.height > 1024;
    ground = &add<GroundStrip>({.at = {0, winSize.height / 2 - 380 - (isPhone ? 80 : 40)}, .z = pillars.groundZ});
    ground->setVisible(pillars.showsGround);
    if (pillars.showsGround && pillars.showsHills)
        addHills(*this, ground->top() - 20);

    ball_ = &add<Sprite>({.z = 8, .scale = ballScale},
                         fmt::format("image/universal/ball0{}.png", getRandomNumber(0, 4) + 1));
    home = winSize.centre() + Vec2{-110, ball_->height() / 4};
    ball_->setPosition(home);
    bob();
    showHint("helpFinger.png", ball_->position() + Vec2{110, -20});
    // The ground rolls before the first flap too.
    schedule(&PillarFlightMode::BgPosUpate);
    whileUnderWay(&PillarFlightMode::BgPosUpate);
    whileUnderWay(&PillarFlightMode::CreateZhuzi, pillars.interval);
    whileUnderWay(&PillarFlightMode::fly);
}

void PillarFlightMode::bob() {
    ball_->run(act::forever(act::thereAndBack(act::moveBy(0.3f, {0, 20}))), bobTag);
}

bool PillarFlightMode::onTouchBegan(const Touch&) {
    // The note comes first, since the first pillars read their pictures.
    musicManager->autoPlayMusic();
    // A game without the pad that takes the first touch after a continue flaps with that touch too.
    if (!gameStarted || resumeOnTouch())
        takeOff();
    flight_.launch(flapSpeed);
    return true;
}

void PillarFlightMode::flap() {
    musicManager->autoPlayMusic();
    flight_.launch(flapSpeed);
}

void PillarFlightMode::takeOff() {
    helpFinger->dismiss();
    ball_->stopAction(bobTag);
    CreateZhuzi();
    // Before the flight, which tests what the pairs touch where they have glided to.
    if (pillars.glide != 0)
        schedule(&PillarFlightMode::glidePairs);
    start();
}

void PillarFlightMode::CreateZhuzi() {
    const Color color = pillars.color ? *pillars.color : colorManage->nextTileColor();
    const int lift = (getRandomNumber(0, 10) - 2) * pillars.liftSteps / pillars.liftParts;
    const Vec2 at = winSize.at({1.4f, pillars.openingShare}) + Vec2{0, static_cast<float>(lift)};
    auto& pair = add<PillarPair>({.at = at, .z = 1}, color, pillars.gap);
    if (pillars.glide != 0)
        pair.startGliding(at.y > winSize.height / 2 + pillars.gap ? -pillars.glide : pillars.glide);
    pairs_.push_back(&pair);
}

void PillarFlightMode::glidePairs() {
    for (PillarPair* pair : pairs_)
        pair->glide();
}

void PillarFlightMode::BgPosUpate() {
    ground->roll(pillars.scrollSpeed);
}

void PillarFlightMode::fly() {
    AutoMoved();
    Score();
    if (hasCrashed())
        crash();
    else
        HoresDown();
}

void PillarFlightMode::AutoMoved() {
    for (PillarPair* pair : pairs_)
        pair->shift({-pillars.scrollSpeed, 0});
    if (!pairs_.empty() && pairs_.front()->x() <= -winSize.width / 4) {
        if (pairs_.front() == hitPair)
            hitPair = nullptr;
        pairs_.front()->remove();
        pairs_.erase(pairs_.begin());
    }
}

void PillarFlightMode::Score() {
    for (PillarPair* pair : pairs_)
        if (!pair->isPassed() && pair->opening().centre().x < ball_->x()) {
            pair->markPassed();
            scoreAt(ball_->worldBox().centre());
            musicManager->coinSound();
        }
}

void PillarFlightMode::HoresDown() {
    ball_->setY(std::min(ball_->y() + flight_.step(), winSize.height));
}

bool PillarFlightMode::hasCrashed() const {
    return ball_->y() <= ball_->height() / 4 ||
           std::ranges::any_of(pairs_, [this](const PillarPair* pair) { return pair->touches(ball_->boundingBox()); });
}

void PillarFlightMode::crash() {
    const auto hit =
        std::ranges::find_if(pairs_, [this](const PillarPair* pair) { return pair->touches(ball_->boundingBox()); });
    hitPair = hit == pairs_.end() ? nullptr : *hit;
    unschedule(&PillarFlightMode::glidePairs);
    halt();
    onLoss(Loss::crash);
    if (ball_->y() > ball_->height() / 2) {
        flashWhite(*this);
        CameraShockBig(pillars.crashShake);
    }
    flight_.launch(0);
    schedule(&PillarFlightMode::HoresDie);
}

void PillarFlightMode::HoresDie() {
    if (ball_->y() > ground->top()) {
        flight_.fallSpeed *= deathFallGrowth;
        return ball_->shift({0, -flight_.fallSpeed});
    }
    unschedule(&PillarFlightMode::HoresDie);
    ball_->setY(ground->top());
    onLanded();
    if (pillars.dimsAtEnd)
        add<ColorLayer>({.z = 11}, colors::black.withAlpha(150));
    settleLoss(Loss::crash);
    if (reliveOffered && pillars.glide != 0)
        scheduleOnce("glideOn", glidesOnAfter, [this] { schedule(&PillarFlightMode::glidePairs); });
}

void PillarFlightMode::funcOK() {
    if (!pillars.flapsOnAfterContinue)
        return ActionMode::funcOK();
    halted = false;
    // Also a pair that the ball, back at its start, would meet before it can flap clear of it, as after a fall
    // beside one: the ball pops up larger than it is, and its first flap lifts it.
    const Size popped = ball_->size() * (ballScale + 0.2f);
    const Rect start{home - popped.centre(),
                     {popped.width + pillars.scrollSpeed * clearFrames, popped.height + firstFlapRise}};
    for (PillarPair* pair : pairs_)
        if (pair == hitPair || pair->touches(start))
            pair->burst();
    hitPair = nullptr;
    ball_->run(act::sequence(act::scaleTo(0.15f, 0), act::call([this](Node&) { flapOn(); })));
}

void PillarFlightMode::flapOn() {
    ball_->setPosition(home);
    bringBack(*ball_, ballScale);
    resumeRun();
    flap();
}

Node* PillarFlightMode::prepareResume() {
    for (PillarPair* pair : pairs_)
        pair->remove();
    pairs_.clear();
    ball_->setPosition(home);
    flight_.launch(0);
    bringBack(*ball_, ballScale);
    return ball_;
}

} // namespace nivaro
