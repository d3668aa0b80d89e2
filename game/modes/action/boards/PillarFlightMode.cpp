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

bool PillarPair::touches(const Rect& box) const {
    return box.intersects({position(), pillarSize}) ||
           box.intersects({position() - Vec2{0, gap + pillarSize.height}, pillarSize});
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
    if (pillars.showsGround)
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

void PillarFlightMode::takeOff() {
    helpFinger->dismiss();
    ball_->stopAction(bobTag);
    CreateZhuzi();
    start();
}

void PillarFlightMode::CreateZhuzi() {
    const Color color = colorManage->nextTileColor();
    const int lift = (getRandomNumber(0, 10) - 2) * 960 / 25;
    pairs_.push_back(&add<PillarPair>({.at = winSize.at({1.4f, 0.6f}) + Vec2{0, lift}, .z = 1}, color, pillars.gap));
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
