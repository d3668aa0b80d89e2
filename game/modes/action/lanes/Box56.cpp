/*
 * Runs a road of four lanes: each frame shifts two stacked road tiles and the enemies down by one
 * common step, then tests the circles and squares against the two cars. Spawning is an action on
 * the field that starts itself again after each pair of enemies, and a tap sends one car to the
 * other lane of its half. A missed circle or a hit square freezes the field, blinks the circle or
 * the car, reports the loss through a callback and then clears the board. The road has to be built
 * by init first, and frames do nothing until the start flag is set.
 */
#include "game/modes/action/lanes/Box56.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro::cars {
namespace {

constexpr Color roadColor{82, 88, 101};
constexpr Color dashColor{124, 133, 15};
constexpr Color edgeColor{189, 244, 102};
/// The pictures point right; on the road they point up.
constexpr float upright = -90;
constexpr float outerLean = -160;
constexpr float innerLean = -20;
constexpr float stripWidth = 30;
constexpr float dashWidth = 30;
/// The road reaches this far above the window, so that a wrapped tile never shows its edge.
constexpr float tileOverhang = 200;
constexpr float dashGap = 60;
/// A circle lower than this above its own half height has slipped past the cars.
constexpr float missLine = 60;
constexpr float missBlinkSeconds = 0.6f;
constexpr float crashBlinkSeconds = 1.5f;
constexpr int blinks = 5;
constexpr float framesPerSecond = 60;

} // namespace

// The outline

void Polygon::initPolygon(std::span<const Vec2> corners) {
    if (corners.size() > maxCorners)
        return;
    // Only the local corners change here; placed() keeps its old positions until updatePolygon is
    // next called.
    count = static_cast<int>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        local[i] = corners[i];
        const Vec2 next = corners[(i + 1) % corners.size()];
        // Points to the left of the way from this corner to the next, so it faces outward only
        // when the corners run clockwise. The car's first edge runs right along its top, (c, 0),
        // and gives (0, c), which is up and out.
        const Vec2 normal{corners[i].y - next.y, -(corners[i].x - next.x)};
        const float length = std::hypot(normal.x, normal.y);
        normals[i] = length > 0 ? normal / length : Vec2{};
    }
}

void Polygon::updatePolygon(Vec2 at, float degrees) {
    position = at;
    const float a = degrees * std::numbers::pi_v<float> / 180;
    for (int i = 0; i < count; ++i) {
        const Vec2 p = local[static_cast<std::size_t>(i)];
        // At -90 degrees the cosine is 0 and the sine -1, so (x, y) becomes (-y, x): the car's
        // corner (c/2, c/4) lands at (-c/4, c/2), and the outline that lies flat in the picture
        // stands upright.
        world[static_cast<std::size_t>(i)] =
            at + Vec2{std::cos(a) * p.x + std::sin(a) * p.y, -std::sin(a) * p.x + std::cos(a) * p.y};
    }
}

bool Polygon::isCollidePolygonAndPoint(Vec2 point) const {
    // The namespace has to be written out, because this member hides the free function of the same
    // name.
    return nivaro::isCollidePolygonAndPoint(point, placed());
}

bool Polygon::isCollidePolygonAndPolygon(const Polygon& other) const {
    return std::ranges::any_of(other.placed(), [&](Vec2 corner) { return isCollidePolygonAndPoint(corner); }) ||
           std::ranges::any_of(placed(), [&](Vec2 corner) { return other.isCollidePolygonAndPoint(corner); });
}

bool Polygon::isCollidePolygonAndCircle(Vec2 centre, float radius) const {
    const std::span<const Vec2> corners = placed();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        Vec2 normal{a.y - b.y, -(a.x - b.x)};
        if (const float length = std::hypot(normal.x, normal.y); length > 0)
            normal = normal / length;
        const Vec2 offset = centre - a;
        if (radius < normal.x * offset.x + normal.y * offset.y)
            return false;
    }
    return true;
}

// The field's lists

void BaseBox::addEnemyToVector(int kind, Sprite& enemy) {
    if (kind == 0)
        circles.push_back(&enemy);
    else if (kind == 1)
        squares.push_back(&enemy);
}

void BaseBox::OnRemoveSprite(int kind, Sprite& enemy) {
    std::vector<Sprite*>* list = kind == 0 ? &circles : kind == 1 ? &squares : nullptr;
    if (list)
        if (const auto found = std::ranges::find(*list, &enemy); found != list->end())
            list->erase(found);
    // Comes after the erasure, so that the list never keeps a pointer to an enemy that has left
    // the field.
    enemy.remove();
}

// The road

void Box56::init() {
    // Has to be first: it works out c, m and the lane points, from which the cars and outlines
    // below are made.
    drawBackground();
    leftCar = &add<Sprite>({.at = lanePoints[0], .z = 2, .rotation = upright}, "image/universal/roadCar_0.png");
    rightCar = &add<Sprite>({.at = lanePoints[3], .z = 2, .rotation = upright}, "image/universal/roadCar_1.png");
    // Stands for the crashed car until there is one, and is never shown.
    crashedCar = &add<Sprite>({.rotation = upright, .visible = false}, "image/universal/roadCar_1.png");
    leftCarNextLane = 1;
    rightCarNextLane = 2;
    const std::array carCorners{Vec2{-c / 2, c / 4}, Vec2{c / 2, c / 4}, Vec2{c / 2, -c / 4}, Vec2{-c / 2, -c / 4}};
    leftPolygon.initPolygon(carCorners);
    rightPolygon.initPolygon(carCorners);
    const std::array squareCorners{Vec2{-m, -m}, Vec2{m, -m}, Vec2{m, m}, Vec2{-m, m}};
    squarePolygon.initPolygon(squareCorners);
    scheduleUpdate();
}

void Box56::drawBackground() {
    const float w = winSize.width;
    // On a window 640 wide c is (576 - 120) / 4 = 114 and m is 22.8. The lanes then stand at 87,
    // 231, 409 and 553, mirrored about the middle, and the cars at a height of 229.8.
    c = (0.9f * w - 120) / 4;
    m = 0.2f * c;
    const std::array xs{c / 2 + 30, c * 1.5f + 60, w - (c * 1.5f + 60), w - (c / 2 + 30)};
    for (std::size_t lane = 0; lane < xs.size(); ++lane) {
        lanePoints[lane] = {xs[lane], 0.7f * c + 150};
        laneTops[lane] = {xs[lane], winSize.height};
        laneBottoms[lane] = {xs[lane], 0};
    }
    addBg();
}

ColorLayer& Box56::createBg() {
    const Size panel{winSize.width, winSize.height + tileOverhang};
    auto& tile = add<ColorLayer>({.z = 0}, roadColor, panel);
    tile.add<ColorLayer>({.at = {0, 0}}, edgeColor, Size{stripWidth, panel.height});
    tile.add<ColorLayer>({.at = {panel.width - stripWidth, 0}}, edgeColor, Size{stripWidth, panel.height});
    // Each dash ends 60 short of its quarter of the tile, so the gap at the top meets the first
    // dash of the tile above and the pattern runs on across the seam.
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j < 4; ++j)
            tile.add<ColorLayer>({.at = {static_cast<float>(i) * panel.width / 4 - dashWidth / 2,
                                         static_cast<float>(j) * panel.height / 4}},
                                 dashColor, Size{dashWidth, panel.height / 4 - dashGap});
    return tile;
}

void Box56::addBg() {
    tiles[0] = &createBg();
    tiles[1] = &createBg();
    tiles[1]->setY(tiles[0]->height());
}

void Box56::BgScrolling(float) {
    // The cast drops the fraction: 600 / 60 gives 10 points a frame, and a speed of 650 would
    // still give 10. The step does not depend on how long the frame really took.
    roadStep = static_cast<int>(roadSpeed / framesPerSecond);
    const auto step = static_cast<float>(roadStep);
    ColorLayer& first = *tiles[0];
    ColorLayer& second = *tiles[1];
    // This tile is tested before the shift and the second one after it. At either test both tiles
    // have been shifted equally often, so the wrapped one lands exactly one height above the
    // other, without a gap.
    if (first.y() <= -first.height())
        first.setY(second.y() + second.height());
    first.shift({0, -step});
    second.shift({0, -step});
    if (second.y() <= -second.height())
        second.setY(first.y() + first.height());
    for (Sprite* enemy : circles)
        enemy->shift({0, -step});
    for (Sprite* enemy : squares)
        enemy->shift({0, -step});
}

// The cars

void Box56::changeCarPosition(Vec2 touchPoint) {
    const bool left = touchPoint.x < winSize.width / 2;
    Sprite& car = left ? *leftCar : *rightCar;
    int& next = left ? leftCarNextLane : rightCarNextLane;
    const Vec2 target = lanePoints[static_cast<std::size_t>(next)];
    const Vec2 offset = target - car.position();
    // At 500 points a second, the 144 points between two lanes of a 640 wide window take 0.288
    // seconds. A car caught in mid-change needs less, since only the distance still to go counts.
    const float seconds = std::hypot(offset.x, offset.y) / carSpeed;
    // A car still leaning from its last change straightens in one turn instead of leaning again.
    Action tilt = car.hasAction(tiltTag)
                      ? act::rotateTo(seconds, upright)
                      : act::sequence(act::rotateTo(seconds / 2, next == 0 || next == 3 ? outerLean : innerLean),
                                      act::rotateTo(seconds / 2, upright));
    // The tilt is chosen before this line, because afterwards hasAction would no longer find the
    // old one.
    car.stopAllActions();
    car.run(act::moveTo(seconds, target));
    car.run(std::move(tilt), tiltTag);
    // The left car alternates between lanes 0 and 1, the right one between 2 and 3, as 5 - 2 = 3
    // and 5 - 3 = 2.
    next = left ? 1 - next : 5 - next;
}

// The enemies

void Box56::createEnemy() {
    const int a = rand31();
    const int b = rand31();
    const int firstLane = a % 4;
    // Lies in the other half of the road, so each round gives either car one enemy. With a = 7 and
    // b = 5 the first lane is 3 and the second is 1.
    const int secondLane = firstLane <= 1 ? 2 + b % 2 : b % 2;
    // The last call starts the next round, so rounds follow each other every 0.6 seconds until the
    // action under spawnTag is stopped.
    run(act::sequence(act::delay(firstSpawnDelay), act::call([this, firstLane](Node&) { createRandSprite(firstLane); }),
                      act::delay(secondSpawnDelay),
                      act::call([this, secondLane](Node&) { createRandSprite(secondLane); }),
                      act::call([this](Node&) { createEnemy(); })),
        spawnTag);
}

void Box56::createRandSprite(int lane) {
    const int kind = rand31() % 2;
    const auto at = static_cast<std::size_t>(lane);
    auto& enemy = add<Sprite>({.at = laneTops[at], .z = 1, .rotation = upright},
                              kind == 1 ? "image/universal/roadCarSquare.png" : "image/universal/roadCarCircle.png");
    // The path is as long as the window is high: 960 points at 600 a second set the removal 1.6
    // seconds after the spawn.
    const Vec2 path = laneBottoms[at] - laneTops[at];
    // Timed in seconds, while the road counts frames.
    enemy.run(act::sequence(act::delay(std::hypot(path.x, path.y) / roadSpeed),
                            act::call([this, kind](Node& self) { OnRemoveSprite(kind, static_cast<Sprite&>(self)); })));
    addEnemyToVector(kind, enemy);
}

void Box56::reliveFunc() {
    // The former spawn loop must have been stopped by now, or two would run side by side;
    // stopAllEnemyAction does that on a loss.
    createEnemy();
    scheduleUpdate();
}

void Box56::update(float seconds) {
    if (!isGameStart)
        return;
    BgScrolling(seconds);
    leftPolygon.updatePolygon(leftCar->position(), leftCar->rotation());
    rightPolygon.updatePolygon(rightCar->position(), rightCar->rotation());
    for (Sprite* circle : circles) {
        const Rect box = circle->boundingBox();
        // Tested before the pick-up, so a circle at the line is lost even if it touches a car. The
        // return also skips the squares for this frame.
        if (circle->y() <= box.height / 2 + missLine)
            return OnYuanGameOver(*circle);
        if (box.intersects(leftCar->boundingBox()) || box.intersects(rightCar->boundingBox())) {
            circles.erase(std::ranges::find(circles, circle));
            circle->remove();
            if (onCollideScore)
                onCollideScore();
            // The erasure invalidates the loop's iterators, so the loop has to end here. At most
            // one circle is picked up in a frame; the rest wait for the next one, while the
            // squares are still tested in this one.
            break;
        }
    }
    for (Sprite* square : squares) {
        // The outline is centred half the picture's height below the square's position and is not
        // turned, although the sprite is.
        squarePolygon.updatePolygon({square->x(), square->y() - square->boundingBox().height / 2}, 0);
        if (squarePolygon.isCollidePolygonAndPolygon(leftPolygon))
            crashedCar = leftCar;
        else if (squarePolygon.isCollidePolygonAndPolygon(rightPolygon))
            crashedCar = rightCar;
        else
            continue;
        return OnFangGameOver(*square);
    }
}

void Box56::OnYuanGameOver(Sprite& circle) {
    unscheduleUpdate();
    if (onShakeScreen)
        onShakeScreen();
    // Has to precede the blink: the circle is still in the list, and its blink would be stopped
    // along with the rest.
    stopAllEnemyAction();
    circle.run(act::sequence(act::blink(missBlinkSeconds, blinks), act::call([this](Node&) {
                                 if (onGameOver)
                                     onGameOver();
                                 removeAllEnemy();
                             })));
}

void Box56::OnFangGameOver(Sprite&) {
    // The crashed car is one of the two that are stopped here, so its blink can only be started
    // afterwards.
    stopAllEnemyAction();
    unscheduleUpdate();
    if (onShakeScreen)
        onShakeScreen();
    crashedCar->run(act::sequence(act::blink(crashBlinkSeconds, blinks), act::call([this](Node&) {
                                      if (onGameOver)
                                          onGameOver();
                                      removeAllEnemy();
                                  })));
}

void Box56::stopAllEnemyAction() {
    stopAction(spawnTag);
    leftCar->stopAllActions();
    rightCar->stopAllActions();
    // This also stops the timed removals, so the enemies stand still and stay in their lists until
    // removeAllEnemy.
    for (Sprite* enemy : circles)
        enemy->stopAllActions();
    for (Sprite* enemy : squares)
        enemy->stopAllActions();
}

void Box56::removeAllEnemy() {
    for (Sprite* enemy : circles)
        enemy->remove();
    for (Sprite* enemy : squares)
        enemy->remove();
    circles.clear();
    squares.clear();
    for (Sprite* car : {leftCar, rightCar}) {
        car->setRotation(upright);
        // Shows the crashed car again, whatever state its blink ended in.
        car->setVisible(true);
    }
    // Places and next lanes are reset together, because carLane is derived from the next lane
    // alone.
    leftCar->setPosition(lanePoints[0]);
    rightCar->setPosition(lanePoints[3]);
    leftCarNextLane = 1;
    rightCarNextLane = 2;
}

void Box56::recoveryGame1(bool pause) {
    // Cars and enemies carry actions of their own, while the spawn loop and the frame step belong
    // to the field, so both levels are set.
    for (Node* child : children())
        child->setPaused(pause);
    setPaused(pause);
}

} // namespace nivaro::cars
