/*
 * Flies a plane up over scrolling obstacles, with its size standing for its height. Each frame,
 * update counts the frame, lowers the world, lifts the plane within it by as much, renews the
 * obstacles, changes the size and only then looks for a crash. obstacles_ and shadows run side by
 * side, lowest first, with an obstacle and its shadow at the same index. A crash hides the plane,
 * and funcOK clears the road and lets it grow back. The bot in moveOnBoard flies the same rules
 * ahead, so a change to them must be made there too.
 */
#include "game/modes/action/flight/ModeUpUnder119.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSlice.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace nivaro {
namespace {

constexpr const char* flamePicture = "image/ModeUpUnder119/upunder_fj_huoyan_02.png";
constexpr Color groundColour{246, 242, 234};
constexpr float planeHeight = 300;
constexpr float topSpeed = 16;
constexpr float scaleStep = 0.035f;
constexpr float lowest = 0.6f;
constexpr int lowBlock = 1;
constexpr int bridge = 2;
constexpr int planeZ = 7;
constexpr int frontZ = 15;
constexpr int obstaclesKept = 5;
/// Where the next obstacle waits after a continue, above the plane, and how fast the world brings it there.
constexpr float clearAhead = 500;
constexpr float pushSpeed = 600;

struct PlaneLook {
    Color main;
    Color flame;
};
constexpr std::array<PlaneLook, 4> planeLooks{{{{255, 192, 0}, {236, 133, 0}},
                                               {{35, 184, 87}, {30, 155, 88}},
                                               {{21, 75, 230}, {26, 134, 255}},
                                               {{224, 50, 37}, {254, 131, 41}}}};

struct ObstacleLook {
    int z;
    Vec2 shadowOffset;
    int shadowOpacity;
};
constexpr std::array<ObstacleLook, 2> obstacleLooks{{{5, {20, -20}, 150}, {10, {50, -150}, 30}}};
constexpr float bridgeWidth = 379;
constexpr float bridgeShadowWidth = 479;

std::string obstaclePicture(int kind, bool isShadow) {
    return "image/ModeUpUnder119/upunder_zhangai" + std::to_string(kind) + (isShadow ? "_ty" : "") + ".png";
}

} // namespace

bool Mode119Plane::initFile(std::string_view file, Color colour) {
    if (size().width <= 0)
        return false;
    add<Sprite>({.at = size().centre(), .z = 3}, file);
    addTail(colour);
    return true;
}

void Mode119Plane::addTail(Color colour) {
    const auto flicker = [](float from, float to) {
        return act::forever(act::sequence(act::scaleTo(0.1f, 1.2f, to), act::scaleTo(0.1f, 1.2f, from)));
    };
    for (const auto& [x, from, to] : {std::tuple{46.0f, 0.5f, 3.0f}, {66.0f, 3.0f, 0.5f}}) {
        auto& flame = add<Sprite>({.at = {x, 10}, .anchor = {0.5f, 1}, .z = 0, .color = colour}, flamePicture);
        flame.setScale(1.2f, from);
        flame.run(flicker(from, to));
    }
}

float ModeUpUnder119::speedAfter(int frames, float speed) {
    // Nothing is added up to frame 79. After that each frame adds 0.2 / 60, about 0.0033, so the
    // climb from 13 to 16 takes about 900 frames.
    if (frames <= 79)
        return speed;
    return static_cast<float>(std::min(static_cast<double>(speed) + 0.2 / 60, static_cast<double>(topSpeed)));
}

float ModeUpUnder119::scaleAfter(float scale, bool holding) {
    const double step = holding ? -static_cast<double>(scaleStep) : static_cast<double>(scaleStep);
    return static_cast<float>(std::clamp(static_cast<double>(scale) + step, static_cast<double>(lowest), 1.0));
}

bool ModeUpUnder119::crashesInto(int kind, float scale) {
    // Sizes from 0.7 to 0.9 crash into both kinds. A plane at 1 that dives needs nine frames, to
    // 0.685, before it fits under a bridge, and one at 0.6 needs nine, to 0.915, before it clears
    // a block.
    return kind == lowBlock ? scale <= 0.9f : scale >= 0.7f;
}

float ModeUpUnder119::bottomOf(const Node& obstacle) {
    return obstacle.y() - obstacle.boundingBox().height / 2;
}

// Building

void ModeUpUnder119::initBaseModeStruct() {
    whileUnderWay(&ModeUpUnder119::update);
}

void ModeUpUnder119::addBackdrop() {
    add<ColorLayer>({}, groundColour, winSize);
}

void ModeUpUnder119::buildBoard() {
    world = &add<Node>({});
    addPlane();
    hint = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.6f}), .z = 9},
                          {{{"Hold to Fly Under.", 29}, {"按住向下飞", 30}, {0, 20}},
                           {{"Release to Fly Above.", 29}, {"松开往上飞", 30}, {0, -20}}},
                          fonts::title());
    keepBelowHelp(*hint);
    updateShadow();
    schedule("shadow", 0, [this] { updateShadow(); });
}

void ModeUpUnder119::addPlane() {
    // One number picks the picture and both colours, so the pictures and planeLooks must stay in
    // the same order. The main colour is kept for the burst.
    const int number = randomInt(1, 4);
    mainColor = planeLooks[number - 1].main;
    const std::string file = "image/ModeUpUnder119/upunder_fj_0" + std::to_string(number) + ".png";
    plane_ = &world->add<Mode119Plane>({.at = {winSize.width / 2, planeHeight}, .z = planeZ}, file);
    plane_->initFile(file, planeLooks[number - 1].flame);
    plane_->run(act::forever(act::sequence(act::rotateBy(0.05f, 2), act::rotateBy(0.05f, -2))));
    plane_->run(act::forever(act::sequence(act::moveBy(0.1f, Vec2{0, 2}), act::moveBy(0.1f, Vec2{0, -2}))));
    shadow = &world->add<Sprite>({.at = plane_->position() + Vec2{100, -80}, .z = 6},
                                 "image/ModeUpUnder119/upunder_fj_ty_01.png");
}

// Flight

bool ModeUpUnder119::onTouchBegan(const Touch&) {
    holding = true;
    musicManager->playMusicRandom();
    if (hint) {
        fadeFingerHint(*hint);
        hint = nullptr;
    }
    start();
    return true;
}

void ModeUpUnder119::onTouchEnded(const Touch&) {
    holding = false;
}

void ModeUpUnder119::update(float dt) {
    rushScore(dt);
    // The plane gains in the world what the world loses in the window: with the world at -13 it
    // stands at 313, which is still 300 on screen. The obstacles' boxes are in the same world
    // points.
    world->setY(world->y() - speed_);
    plane_->setY(planeHeight - world->y());
    calcAddCollide();
    plane_->setScale(scaleAfter(plane_->scale(), holding));
    checkCollision();
}

void ModeUpUnder119::rushScore(float) {
    ++frames;
    if (frames % 10 == 0)
        addScore();
    logDebug("str : {}   {}   speed : {}", score, score, speed_);
    speed_ = speedAfter(frames, speed_);
    if (isNewBestDue())
        markNewBest(toLocal(plane_->worldBox().centre()));
}

void ModeUpUnder119::updateShadow() {
    const float s = plane_->scale();
    shadow->setVisible(plane_->isVisible() && static_cast<double>(s) >= 0.6);
    if (!shadow->isVisible())
        return;
    // k runs from 0 at the bottom of a dive to 0.4 in full flight. At 0 the shadow lies 5 points
    // below the plane, at scale 0.675 and opacity 180; at 0.4 it is off by 100 and -85, grown to
    // 1.275 and faded to 60.
    const float k = s - lowest;
    shadow->setPosition(plane_->position() + Vec2{250 * k, -200 * k - 5});
    shadow->setScale((k + 0.05f) * 1.5f + lowest);
    shadow->setOpacity(static_cast<int>(180 - 300 * k));
}

// Drops what has sunk 50 points below the window and fills up to five again. On the first frame
// the list is empty, so all five are made at once.
void ModeUpUnder119::calcAddCollide() {
    for (std::size_t i = 0; i < obstacles_.size();) {
        const Sprite& obstacle = *obstacles_[i];
        if (world->toWorld({winSize.width / 2, obstacle.y() + obstacle.height() / 2}).y <= -50)
            removeObstacle(i);
        else
            ++i;
    }
    if (obstacles_.size() < obstaclesKept)
        for (std::size_t n = obstacles_.size(); n < obstaclesKept; ++n)
            addObstacle();
}

void ModeUpUnder119::addObstacle() {
    const int kind = randomInt(lowBlock, bridge);
    const ObstacleLook& look = obstacleLooks[kind - 1];
    Sprite* obstacle = nullptr;
    Sprite* under = nullptr;
    if (kind == lowBlock) {
        obstacle =
            &world->add<Sprite>({.z = look.z, .tag = kind, .color = Color{30, 30, 30}}, obstaclePicture(kind, false));
        under = &world->add<Sprite>({.z = 4, .opacity = look.shadowOpacity}, obstaclePicture(kind, true));
    } else {
        const std::string picture = obstaclePicture(kind, false);
        // The loose sprite serves to read the picture's height; a bridge is that plus 200 to 800
        // points, in steps of 100.
        const float height = Sprite(picture).height() + 100.0f * static_cast<float>(randomInt(2, 8));
        if (colorManage->colorMode == ColorManage::perTileMode)
            colorManage->getRandomTileColors(colorManage->colorNum);
        obstacle = &world->add<NineSlice>({.z = look.z, .tag = kind, .color = colorManage->currentTileColor}, picture,
                                          Size{bridgeWidth, height});
        under = &world->add<NineSlice>({.z = 4, .opacity = look.shadowOpacity}, obstaclePicture(kind, true),
                                       Size{bridgeShadowWidth, height + 100});
    }
    // The first obstacle starts with its lower edge half its height above the window. Later ones
    // sit above the last one's top with a gap of 210 to 280 points, so the list stays sorted from
    // the bottom up, as funcOK needs.
    float y = world->toLocal(Vec2{0, winSize.height + obstacle->height()}).y;
    if (!obstacles_.empty()) {
        const Sprite& last = *obstacles_.back();
        const float gap = static_cast<float>((rand31() % 8 + 1) * 10 + 200);
        y = last.y() + last.height() / 2 + obstacle->height() / 2 + gap;
    }
    obstacle->setPosition({winSize.width / 2, y});
    under->setPosition(obstacle->position() + look.shadowOffset);
    shadows.push_back(under);
    obstacles_.push_back(obstacle);
}

// Erases from both lists to keep their indexes matched. What followed moves down to index, so a
// loop that removes must not step on.
void ModeUpUnder119::removeObstacle(std::size_t index) {
    obstacles_[index]->remove();
    shadows[index]->remove();
    obstacles_.erase(obstacles_.begin() + static_cast<std::ptrdiff_t>(index));
    shadows.erase(shadows.begin() + static_cast<std::ptrdiff_t>(index));
}

void ModeUpUnder119::checkCollision() {
    const Rect box = plane_->boundingBox();
    for (const Sprite* obstacle : obstacles_) {
        const Rect other = obstacle->boundingBox();
        if (!box.intersects(other))
            continue;
        logDebug("curscale : {}", plane_->scale());
        if (!crashesInto(obstacle->tag(), plane_->scale()))
            continue;
        // A plane whose centre is beyond the bridge's end has hit its edge, so the burst goes in
        // front; one that rose beneath it bursts under it. For a bridge 800 long centred at 1000,
        // in front means a plane at 600 or lower, or 1400 or higher.
        const bool atBridgeEnd = obstacle->tag() == bridge && std::abs(plane_->y() - obstacle->y()) >= other.height / 2;
        return crash(atBridgeEnd ? frontZ : planeZ);
    }
}

void ModeUpUnder119::crash(int z) {
    lose(Loss::crash, 0.5f);
    CameraShockBig(2.5f);
    BridgeAd::vibrate();
    plane_->setVisible(false);
    playBoomPartical(*world, plane_->position(), mainColor, 1.25f, z);
}

// Continuing

void ModeUpUnder119::funcOK() {
    holding = false;
    // Obstacles that begin at or below the plane's centre go. One hit with the nose may begin
    // above it; that one stays and is moved ahead with the rest.
    for (std::size_t i = 0; i < obstacles_.size();) {
        if (bottomOf(*obstacles_[i]) <= plane_->y())
            removeObstacle(i);
        else
            ++i;
    }
    const float gap = obstacles_.empty() ? clearAhead : bottomOf(*obstacles_.front()) - plane_->y();
    // With the next obstacle 200 ahead, d is 300 and the world rises 300 in half a second, while
    // the plane sinks as much within it and so keeps its place in the window. One already 700
    // ahead gives d = -200 and t = 0, which brings it nearer with no wait.
    const float d = clearAhead - gap;
    const float t = std::max(d / pushSpeed, 0.0f);
    world->run(act::moveBy(t, Vec2{0, d}));
    // The move and the growth take t + 0.5 seconds, which leaves half a second over. It is set
    // before the base class's funcOK runs.
    playsOnAfterContinue = t + 1;
    ActionMode::funcOK();
    plane_->setScale(0);
    plane_->setVisible(true);
    plane_->run(act::sequence(act::moveBy(t, Vec2{0, -d}), act::call([this](Node& plane) {
                                  musicManager->reliveSound(4);
                                  addReliveAct(*world, 10, plane.position(), 0.55f);
                              }),
                              act::scaleTo(0.5f, 1)));
}

// The bot

Move ModeUpUnder119::moveOnBoard() const {
    const Vec2 finger = winSize.at({0.5f, 0.3f});
    if (!isTouchEnabled() || !plane_->isVisible())
        return {};
    if (!isUnderWay())
        return {{finger}};
    // Tries each way of holding or not for the next few moves, and takes the first step of one that flies clear.
    constexpr int moves = 8;
    constexpr float margin = 0.005f;
    const Rect now = plane_->boundingBox();
    const Size unit{now.width / plane_->scale(), now.height / plane_->scale()};
    // One move on from a size and a distance flown, or false when the plane would hit something.
    const auto fly = [&](float& s, float& y, bool hold) {
        // Follows update's order: the distance first, then the size, then the boxes. speed_ is
        // taken as steady over the few frames looked at.
        for (int frame = 0; frame < framesPerMove; ++frame) {
            y += speed_;
            s = scaleAfter(s, hold);
            const Rect box{now.centre().x - unit.width * s / 2, now.centre().y + y - unit.height * s / 2 - 2,
                           unit.width * s, unit.height * s + 4};
            for (const Sprite* obstacle : obstacles_) {
                // The limits repeat those of crashesInto, made stricter by the margin; change them
                // together.
                const bool risky = obstacle->tag() == lowBlock ? s <= 0.9f + margin : s >= 0.7f - margin;
                if (risky && box.intersects(obstacle->boundingBox()))
                    return false;
            }
        }
        return true;
    };
    const std::function<int(int, float, float)> reach = [&](int move, float scale, float flown) {
        int furthest = move;
        for (const bool hold : {false, true}) {
            if (furthest == moves)
                break;
            float s = scale;
            float y = flown;
            if (fly(s, y, hold))
                furthest = std::max(furthest, reach(move + 1, s, y));
        }
        return furthest;
    };
    int bestReach = -1;
    bool bestHold = false;
    // The finger's present state is tried first and the other must reach strictly further, so on a
    // tie nothing changes. A first step that crashes counts as 0, still above -1, so some choice
    // is always made.
    for (const bool hold : {holding, !holding}) {
        float s = plane_->scale();
        float y = 0;
        if (const int got = fly(s, y, hold) ? reach(1, s, y) : 0; got > bestReach) {
            bestReach = got;
            bestHold = hold;
        }
    }
    // A finger that is down slides where it is, and is lifted there to let go.
    if (bestHold == holding && !holding)
        return {};
    return {.points = {finger}, .holds = bestHold, .slides = holding};
}

} // namespace nivaro
