/*
 * Runs a board of stacked lanes on which a ball hops and cars drive. Each frame carAutoMoved
 * drives the cars, tests them against the ball and then replaces the lanes left far below; the
 * finger's last move picks the hop when it lifts. Ball, lanes and cars are children of one world
 * node, and a hop moves ball and world by opposite amounts. A hit goes through runOver, and a
 * continue through prepareResume or, with clearsHitCar, through clearTheRoad and then funcOK.
 */
#include "game/modes/action/boards/RoadCrossingMode.h"

#include "engine/action/Actions.h"
#include "engine/draw/FrameCache.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ScorePop.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace nivaro {
namespace {

constexpr Color lightGrassColor{189, 244, 102};
constexpr Color darkGrassColor{181, 236, 94};
constexpr Color roadColor{82, 88, 101};
constexpr Color dashColor{124, 133, 152};
constexpr float stripeThickness = 10;
constexpr int safeLanes = 7;
constexpr int laneCount = 22;
constexpr int meadowPictures = 3;

/// How far beyond the window's edge a car turns round.
constexpr float carMargin = 90;
/// Points a frame, for each picture.
constexpr std::array carSpeeds{4.0f, 4.8f, 6.4f, 8.0f, 3.2f};
/// The fastest comes half as often as the others.
constexpr std::array carDraw{0, 0, 1, 1, 2, 2, 3, 4, 4};

constexpr float ballScale = 0.7f;
constexpr float squashedScale = 0.5f;
constexpr float hopTime = 0.15f;
constexpr float settleTime = 0.05f;
constexpr int mostBackSteps = 3;
constexpr float blinkSeconds = 1.2f;
/// After the continue screen opens, the hit car is moved off the ball.
constexpr float clearingDelay = 0.15f;
constexpr float hitCarClearance = 110;
constexpr float driveOffSeconds = 2;
constexpr int reliveGlowZ = 10;
/// The cars that drive to the left pass in front of those that drive to the right.
constexpr int rightwardCarZ = 222;
constexpr int leftwardCarZ = 333;
constexpr float reliveGlowScale = 0.5f;

} // namespace

// Sideways needs more than 3 points and must outweigh the vertical part; back needs more than 5
// points down. What is left over is a hop forward: {-4, 2} gives left, {1, -6} back, and the even
// diagonal {6, -6} forward.
Hop hopFor(Vec2 lastMove) {
    const float across = std::abs(lastMove.x);
    const float along = std::abs(lastMove.y);
    if (across > 3 && across > along)
        return lastMove.x < 0 ? Hop::left : Hop::right;
    return lastMove.y < -5 && across < along ? Hop::back : Hop::forward;
}

RoadCar::RoadCar(float y) {
    const int kind = ModeBase::anyOf(carDraw);
    speed = carSpeeds[kind];
    setPicture(fmt::format("image/universal/roadCar_{}.png", kind));
    const int headStart = 100 * ModeBase::getRandomNumber(0, 5) - 200;
    // The direction must be set before setProgress, which reads it to choose the edge to measure
    // from.
    setFlippedX(ModeBase::getRandomNumber(0, 2) == 0);
    setProgress(static_cast<float>(headStart) - carMargin);
    setY(y);
}

// Measuring from the car's own starting edge lets one comparison in drive() serve both directions.
// In a window 640 wide, a flipped car at x = 600 has come 40 points.
float RoadCar::progress() const {
    return isFlippedX() ? windowSize().width - x() : x();
}

void RoadCar::setProgress(float distance) {
    setX(isFlippedX() ? windowSize().width - distance : distance);
}

void RoadCar::drive() {
    shift({velocity(), 0});
    // The new start is drawn again on each lap, so that a car's rhythm varies: a draw of 0 puts it
    // at -80 - 90 = -170.
    if (progress() >= windowSize().width + carMargin)
        setProgress(static_cast<float>(20 * ModeBase::getRandomNumber(0, 5) - 80) - carMargin);
}

void RoadCar::sendBack() {
    setProgress(-carMargin);
}

void RoadCrossingMode::buildBoard() {
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    world = &add<Node>();
    ball_ = &world->add<Sprite>({.anchor = anchor::bottom, .z = 8, .scale = ballScale},
                                fmt::format("sBall_{}.png", getRandomNumber(0, 4)));
    // Lane 5 reaches from 400 to 480, so 5.5 lanes is its middle, 440. The ball is anchored at its
    // bottom, hence the half height taken off.
    ball_->setPosition({winSize.width / 2, 5.5f * laneHeight - ball_->boundingBox().height / 2});
    ball_->add<Sprite>({.at = ball_->size().at({0.5f, 0.55f}), .scale = 1.4f}, "ball_eye.png");
    // A continue puts the ball at hopEnd, so it needs a value even before the first hop.
    hopEnd = ball_->position();
    // CreateRoads raises lanesMade, which ends the loop. Lanes 0 to 6 are grass, so from lane 5
    // the first hop forward is free of cars.
    while (lanesMade < laneCount)
        CreateRoads(lanesMade < safeLanes);
    // The cars drive before the first hop too.
    schedule(&RoadCrossingMode::carAutoMoved);
    whileUnderWay(&RoadCrossingMode::carAutoMoved);
}

// Puts one lane on top of the stack. lanesMade sets its height and is raised before addGrass uses
// it to pick the picture.
void RoadCrossingMode::CreateRoads(bool grassOnly) {
    auto& lane = world->add<ColorLayer>({.at = {0, laneHeight * static_cast<float>(lanesMade++)}, .z = 1}, roadColor,
                                        Size{winSize.width, laneHeight});
    lanes.push_back(&lane);
    if (grassOnly || getRandomNumber(0, 4) == 0)
        addGrass(lane);
    else
        addRoad(lane);
}

void RoadCrossingMode::addGrass(Node& lane) {
    // Only a lane directly above light grass turns dark, so neighbouring meadows alternate; after
    // a road the grass starts light again.
    const bool isDark = lastSurface == Surface::lightGrass;
    lastSurface = isDark ? Surface::darkGrass : Surface::lightGrass;
    lane.setColor(isDark ? darkGrassColor : lightGrassColor);
    lane.add<Sprite>({.at = lane.size().centre()},
                     fmt::format("image/universal/meadow{}.png", lanesMade % meadowPictures))
        .setFlippedX(lanesMade % 2 == 0);
}

void RoadCrossingMode::addRoad(Node& lane) {
    const Size dash{winSize.width / 6, stripeThickness};
    // Dashes mark the border between two roads, so there are none above grass. At width 600 they
    // are 100 wide and start at 50, 250 and 450. The test reads the surface of the lane below, so
    // lastSurface may change only after the loop.
    for (int i = 0; i < 3 && lastSurface == Surface::road; ++i)
        lane.add<ColorLayer>({.at = {dash.width * (0.5 + 2 * i), -dash.height / 2}}, dashColor, dash);
    lastSurface = Surface::road;
    RoadCar& car = world->add<RoadCar>({.z = rightwardCarZ}, lane.y() + laneHeight / 2);
    // The car draws its direction in its constructor, so its z can be corrected only once it
    // exists.
    if (car.isFlippedX())
        car.setZ(leftwardCarZ);
    cars_.push_back(&car);
}

void RoadCrossingMode::carAutoMoved() {
    for (RoadCar* car : cars_) {
        car->drive();
        // The first hit ends the frame's work: the remaining cars do not move and no lane is
        // renewed.
        if (car->boundingBox().intersects(ball_->boundingBox()))
            return runOver(*car);
    }
    renewLanes();
}

void RoadCrossingMode::renewLanes() {
    const auto dropIfLeftBehind = [this](auto& nodes) {
        // Drops the lowest node once it lies four lanes, 320 points, below the window's bottom.
        // Three hops back raise a lane from -320 to -80, with its top edge just at 0, so a dropped
        // lane would not have come into view again.
        if (nodes.empty() || world->y() + nodes.front()->y() > -(mostBackSteps + 1) * laneHeight)
            return false;
        nodes.front()->remove();
        nodes.erase(nodes.begin());
        return true;
    };
    // One new lane for each one dropped keeps their number at laneCount.
    while (dropIfLeftBehind(lanes))
        CreateRoads(false);
    dropIfLeftBehind(cars_);
}

void RoadCrossingMode::runOver(RoadCar& car) {
    hitCar = &car;
    // The hop breaks off where the car met the ball, while the world's own move is not stopped
    // here. hopEnd still holds the place where the ball belongs.
    ball_->stopAllActions();
    car.run(act::blink(blinkSeconds, 8));
    lose(Loss::crash, blinkSeconds);
    CameraShockBig();
    // Waits until the blink is over, 1.35 seconds in all. Whether a continue is offered is asked
    // only then.
    if (clearsHitCar)
        scheduleOnce("clear the road", blinkSeconds + clearingDelay, [this] {
            if (reliveOffered)
                clearTheRoad();
        });
}

// The ball goes to hopEnd before driveHitCarOff, which places the car by the ball's x. Resetting
// the scale undoes a squash from a touch, so that funcOK finds the right road by the middle of the
// ball's box.
void RoadCrossingMode::clearTheRoad() {
    ball_->setScaleY(ballScale);
    ball_->setPosition(hopEnd);
    driveHitCarOff();
    ball_->setVisible(false);
}

void RoadCrossingMode::funcOK() {
    if (!clearsHitCar)
        return ActionMode::funcOK();
    halted = false;
    // The pointer is cleared as the car starts, because the car removes itself at the end of its
    // drive.
    if (leavingCar)
        std::exchange(leavingCar, nullptr)->setPaused(false);
    // The ball may have been hit on its way from another road: the car of the road that it ends on turns round too.
    for (RoadCar* car : cars_)
        if (std::abs(car->y() - ball_->boundingBox().centre().y) < laneHeight / 2)
            car->sendBack();
    addReliveAct(*this, reliveGlowZ, toLocal(ball_->worldBox().centre()), reliveGlowScale);
    // Play goes on from the callback, not from here, so the ball is back before the run resumes.
    roleOut(*ball_, ballScale, [this] { resumeRun(); });
}

void RoadCrossingMode::driveHitCarOff() {
    if (!hitCar)
        return;
    // Away from the ball, along its road, towards the nearer edge's far side.
    const float away = ball_->x() < winSize.width / 2 ? 1.0f : -1.0f;
    hitCar->stopAllActions();
    // Stopping the blink may have left the car in a hidden phase.
    hitCar->setVisible(true);
    hitCar->setFlippedX(away < 0);
    // With the ball at x = 200 in a window 640 wide, the car is put at 310 and later drives to
    // 950.
    hitCar->setX(ball_->x() + away * hitCarClearance);
    hitCar->run(act::sequence(act::moveBy(driveOffSeconds, {away * winSize.width, 0}), act::removeSelf()));
    // It waits beside the ball until the continue is taken.
    hitCar->setPaused(true);
    // Out of cars_, it is no longer driven, tested against the ball or dropped by renewLanes while
    // its own action moves and removes it.
    std::erase(cars_, hitCar);
    leavingCar = std::exchange(hitCar, nullptr);
}

Node* RoadCrossingMode::prepareResume() {
    ball_->setPosition(hopEnd);
    // The reach of 120 points covers the ball's lane and the one on either side, whose cars are 80
    // away. funcOK clears only the ball's own lane.
    for (RoadCar* car : cars_)
        if (std::abs(car->y() - ball_->boundingBox().centre().y) < 1.5f * laneHeight)
            car->sendBack();
    bringBack(*ball_, ballScale);
    return ball_;
}

bool RoadCrossingMode::onTouchBegan(const Touch&) {
    // Clearing the move of the touch before is what makes a tap a hop forward.
    lastMove = {};
    ball_->setScaleY(squashedScale);
    return true;
}

void RoadCrossingMode::onTouchEnded(const Touch&) {
    ball_->run(act::scaleTo(hopTime, ballScale));
    switch (hopFor(lastMove)) {
    case Hop::forward:
        return hopForward();
    case Hop::back:
        return hopBack();
    case Hop::left:
        return hopSideways(-1);
    case Hop::right:
        return hopSideways(1);
    }
}

void RoadCrossingMode::hopForward() {
    // Three hops forward without one back between them restore the full allowance of three hops
    // back.
    if (++forwardSinceBack >= mostBackSteps)
        backSteps = 0;
    scoreAt(ball_->worldBox().centre());
    scoreLabel->run(pop::score());
    hopBy({0, laneHeight}, 0.1f);
    musicManager->autoPlayMusic();
}

void RoadCrossingMode::hopBack() {
    // A refused hop costs no point and makes no sound.
    if (backSteps >= mostBackSteps)
        return;
    ++backSteps;
    forwardSinceBack = 0;
    addScore(-1);
    hopBy({0, -laneHeight}, 0.1f);
    musicManager->autoPlayMusic();
}

void RoadCrossingMode::hopSideways(float direction) {
    const Rect box = ball_->boundingBox();
    // The ball needs a full lane height of room on that side: a box whose left edge is at 70 stays
    // put, one at 80 may go. The sound plays either way.
    if ((direction < 0 ? box.x : winSize.width - box.right()) >= laneHeight)
        hopBy({direction * laneHeight, 0}, 0.2f);
    musicManager->autoPlayMusic();
}

void RoadCrossingMode::hopBy(Vec2 way, float overshoot) {
    hopEnd = ball_->position() + way;
    // A hop of 80 with overshoot 0.1 goes 88 points in 0.1 seconds and 8 back in 0.05, so it ends
    // exactly at hopEnd.
    ball_->run(act::sequence(act::moveBy(hopTime - settleTime, way * (1 + overshoot)),
                             act::moveBy(settleTime, way * -overshoot)));
    // The ball keeps its height in the window.
    world->run(act::moveBy(hopTime, {0, -way.y}));
}

} // namespace nivaro
