/*
 * Joins the lane road to the game around it. A touch layer holds the field, starts the spawning on
 * the first tap and hands each tap on to the cars, while pick-ups and losses come back through
 * callbacks as score and defeat. A loss turns touches off and stops the road, and a continue turns
 * both on again over the cleared field. To suggest moves, a simulation steps the road ahead frame
 * by frame, and a lane change is proposed only if making it now lasts at least as long as staying
 * or waiting.
 */
#include "game/modes/action/lanes/Mode102.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/HelpPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace nivaro {
namespace {

constexpr int carsLayerTag = 1010;
constexpr int hintLabelTag = 101;
constexpr Color panelColor{42, 42, 42};
constexpr Color plainBackdropColor{33, 33, 33};
constexpr int overPictureOpacity = 200;
constexpr float fieldShake = 5;
constexpr float hintFade = 0.5f;

} // namespace

namespace carsRoad {

/// Frames that the bot looks ahead.
constexpr int horizon = 50;

/// How many frames a car stays clear of squares and misses no circle of its lanes, when it changes lanes that many
/// frames from now, or never.
int framesSafe(const cars::Box56& road, bool left, std::optional<int> changeAt) {
    // The simulation follows the field's rules with its own copies of the numbers: car speed 500,
    // 60 frames a second, 10 points of road a frame, the miss line at 60 and a square's half side
    // of 0.2 car sizes. A change to these in the field has to be repeated here.
    const Sprite& car = road.car(left);
    const Vec2 from = car.position();
    const Vec2 to = road.lanePoint(left ? 1 - road.carLane(left) : 5 - road.carLane(left));
    // Chosen by the lane that the car leaves, whereas the field chooses by the lane it heads for,
    // so the two angles appear the other way round: leaving an outer lane gives -20.
    const float lean = road.carLane(left) == 0 || road.carLane(left) == 3 ? -20.f : -160.f;
    const float moveFrames = std::hypot(to.x - from.x, to.y - from.y) / 500 * 60;
    const Size picture = car.size();
    // A copy, so that circles picked up in the simulation can be dropped without touching the
    // road's own list.
    std::vector<const Sprite*> circles(road.circleList().begin(), road.circleList().end());
    cars::Polygon body = road.carPolygon(left);
    cars::Polygon square;
    const float m = 0.2f * road.carSize();
    const std::array squareCorners{Vec2{-m, -m}, Vec2{m, -m}, Vec2{m, m}, Vec2{-m, m}};
    square.initPolygon(squareCorners);
    for (int frame = 1; frame <= horizon; ++frame) {
        // If the change comes at frame 1 and takes 17.28 frames, frame 1 gives 1 / 17.28 = 0.058
        // and frame 18 is clamped to 1. Frames before the change are clamped to 0.
        const float moved =
            changeAt ? std::clamp((static_cast<float>(frame - *changeAt) + 1) / moveFrames, 0.f, 1.f) : 0;
        // Leans out during the first half of the move and back during the second: with a lean of
        // -20, a quarter and three quarters of the way both give -55.
        const float turn = moved < 0.5f ? -90 + (lean + 90) * moved * 2 : lean + (-90 - lean) * (moved - 0.5f) * 2;
        const Vec2 at = from + (to - from) * moved;
        body.updatePolygon(at, turn);
        const float a = turn * std::numbers::pi_v<float> / 180;
        // The upright box around the turned picture, for the same test as the field's bounding
        // boxes; at -90 degrees width and height change places.
        const Size box{std::abs(picture.width * std::cos(a)) + std::abs(picture.height * std::sin(a)),
                       std::abs(picture.width * std::sin(a)) + std::abs(picture.height * std::cos(a))};
        const Rect carBox{at - Vec2{box.width / 2, box.height / 2}, box};
        const float drop = 10.f * static_cast<float>(frame);
        for (const Sprite* enemy : road.squareList()) {
            // Lane 2 is the first of the right half. The one point of slack keeps an enemy that
            // stands exactly on it from counting as left.
            const bool inLanes = left == (enemy->x() < road.lanePoint(2).x - 1);
            square.updatePolygon({enemy->x(), enemy->y() - drop - enemy->boundingBox().height / 2}, 0);
            if (inLanes && square.isCollidePolygonAndPolygon(body))
                return frame - 1;
        }
        for (auto circle = circles.begin(); circle != circles.end();) {
            Rect box = (*circle)->boundingBox();
            box.y -= drop;
            const bool inLanes = left == ((*circle)->x() < road.lanePoint(2).x - 1);
            // The same order as in the field, the miss before the pick-up. Circles already picked
            // up are gone from the copy, so they cannot count as missed further down.
            if (inLanes && box.y + box.height / 2 <= box.height / 2 + 60)
                return frame - 1;
            circle = inLanes && box.intersects(carBox) ? circles.erase(circle) : circle + 1;
        }
    }
    return horizon;
}

} // namespace carsRoad

// The touch layer

std::unique_ptr<Scene> CarsLayer::scene(int) {
    return Scene::with(std::make_unique<CarsLayer>());
}

CarsLayer::CarsLayer() {
    Wbody();
    createBox(1);
}

void CarsLayer::Wbody() {
    started = false;
    setTouchEnabled(true);
}

void CarsLayer::createBox(int) {
    box = &add<cars::Box56>({.tag = fieldTag});
    box->init();
    box->setGameOver([this] { GameOver(); });
    // Runs as soon as the loss is detected, before the blink, so no tap moves a car until
    // gameReStart turns touches on again.
    box->setShakeScreen([this] {
        setTouchEnabled(false);
        CameraShockBig(fieldShake);
        unscheduleUpdate();
    });
    box->setCollideScore([this] {
        ++pickedUp;
        if (scoreCallback)
            scoreCallback(1);
        if (scoreSoundCallback)
            scoreSoundCallback();
    });
}

bool CarsLayer::onTouchBegan(const Touch& touch) {
    // A loss does not clear this flag, so a tap after a continue starts no second spawn loop. The
    // first tap both starts the road and moves a car.
    if (!started) {
        started = true;
        box->createEnemy();
        box->setIsGameStart(true);
        if (startCallback)
            startCallback();
    }
    box->changeCarPosition(touch.location);
    if (tapCallback)
        tapCallback();
    return true;
}

void CarsLayer::CameraShockBig(float strength) {
    BaseLayer::CameraShockBig(strength);
}

void CarsLayer::GameOver() {
    box->setIsGameStart(false);
    box->unscheduleUpdate();
    for (Node* child : children())
        child->stopAllActions();
    if (failCallback)
        failCallback();
}

void CarsLayer::gameReStart() {
    setTouchEnabled(true);
    // Still true from the first tap, so the road scrolls again without waiting for another.
    box->setIsGameStart(started);
    box->reliveFunc();
}

void CarsLayer::recoveryGame() {
    for (Node* child : children())
        child->setPaused(false);
    // The loop above reaches the field itself but not what stands on it; this goes on to the cars
    // and enemies.
    box->recoveryGame1(false);
}

int CarsLayer::getRandomNumber(int low, int high) {
    return low + static_cast<int>(static_cast<float>(high - low) * rand31Unit());
}

// The game

void Mode102::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode102_1";
    // After a continue the road runs again at once, and the next tap already moves a car.
    playsOnAfterContinue = 0;
}

void Mode102::buildBoard() {
    roadPanel = &add<ColorLayer>({}, panelColor);
    if (background && background->name() == "is_not_picture")
        roadPanel->setColor(plainBackdropColor);
    else
        roadPanel->setColor(colors::black), roadPanel->setOpacity(overPictureOpacity);

    carsLayer = &roadPanel->add<CarsLayer>({.tag = carsLayerTag});
    carsLayer->startCallback = [this] { gameStart(); };
    carsLayer->scoreCallback = [this](int points) { rushScore(points); };
    carsLayer->failCallback = [this] { lose(Loss::crash); };
    carsLayer->tapCallback = [this] { musicManager->autoPlayMusic(); };
    carsLayer->scoreSoundCallback = [this] { musicManager->getScoreSound(); };

    GestureHint& hint = showWrittenHint(winSize.at({0.5f, 0.65f}));
    addTitleText(hint, {.at = hint.size().centre(), .tag = hintLabelTag}, {"Tap a side to move its car", 30},
                 {"点击一侧移动小车", 34});
    // Kept from an earlier look of the road, and never shown.
    roadPanel->add<Sprite>(
        {.at = winSize.centre(), .scale = 1.2f, .color = colors::red, .opacity = 60, .visible = false},
        "image/universal/bigBallWhite.png");
}

void Mode102::gameStart() {
    if (started)
        return;
    start();
    helpFinger->run(act::fadeTo(hintFade, 0));
    if (Node* label = helpFinger->child<Node>(hintLabelTag))
        label->run(act::fadeTo(hintFade, 0));
}

void Mode102::rushScore(int delta) {
    // A delta of -1 counts as one point and 0 clears the score: at 7 it adds -7. Other values,
    // such as the 1 of a pick-up, are added as they are.
    addScore(delta == -1 ? 1 : delta == 0 ? -score : delta);
}

void Mode102::onLoss(Loss cause) {
    ActionMode::onLoss(cause);
    CameraShockBig(2.5f);
}

void Mode102::funcOK() {
    // Lifts the shield that GameOver put up, before the road starts again.
    shieldTouches(false);
    ActionMode::funcOK();
    carsLayer->gameReStart();
}

void Mode102::GameOver() {
    shieldTouches(true);
    if (helpPanel)
        helpPanel->setVisible(false);
    ActionMode::GameOver();
}

int Mode102::earnedDiamonds() const {
    return score < 0 ? 1 : scoreShare(score, 0.3, 300);
}

Move Mode102::moveOnBoard() const {
    const cars::Box56& road = carsLayer->field();
    if (!carsLayer->isTouchEnabled())
        return {};
    // This tap starts the road and, being in the left half, also moves the left car to lane 1.
    if (!carsLayer->isStarted())
        return {{{winSize.width / 4, winSize.height / 2}}};
    if (!road.gameIsStarted())
        return {};
    for (const bool left : {true, false}) {
        const Sprite& car = road.car(left);
        // The simulation assumes a car at rest on its lane, so one that is still moving is passed
        // over.
        if (car.actionCount() > 0)
            continue;
        // Changing lanes now against every later moment, and against staying.
        const int staying = carsRoad::framesSafe(road, left, std::nullopt);
        if (staying >= carsRoad::horizon)
            continue;
        const int now = carsRoad::framesSafe(road, left, 1);
        int later = staying;
        // Stops at the first wait that beats changing now, since that already decides against a
        // tap. With staying at 30 and now at 50 no wait can do better, so the tap is made; with
        // now at 20 the loop does not even begin.
        for (int wait = 2; wait < carsRoad::horizon && later <= now; ++wait)
            later = std::max(later, carsRoad::framesSafe(road, left, wait));
        if (now >= later)
            return {{{winSize.width * (left ? 0.25f : 0.75f), winSize.height / 2}}};
    }
    return {};
}

} // namespace nivaro
