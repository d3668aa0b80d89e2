/*
 * Moves a ball cell by cell over a square grid by swipes, towards a diamond that jumps elsewhere
 * when reached, while obstacles cross in straight lanes. `placeAt` fills the lane ends, so it has
 * to run before the first launch. Each `update` steps the pace, which decides on launches and
 * pauses, then tests the obstacles in `flying` against the ball. `target_` is the cell the ball is
 * heading for and `settled_` the one to fall back to. A hit halts updates and holds the other
 * obstacles until `reLive` sets them going again.
 */
#include "game/modes/action/dodge/Box71.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/FrameCache.h"
#include "game/modes/framework/ModeBase.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace nivaro {
namespace {

constexpr int boardOpacity = 80;
/// Of a cell, for the ball and for the obstacles.
constexpr float ballShare = 0.6f;
constexpr float shortestSwipe = 30;
constexpr int moveTag = 777;
constexpr int firstStepTag = 999;
constexpr int growTag = 666;
constexpr float firstStepSeconds = 0.03f;
constexpr float lastStepSeconds = 0.01f;
constexpr float coinScale = 0.7f;
constexpr float coinBob = 5;
constexpr float bobSeconds = 0.5f;
constexpr float growSeconds = 0.5f;
constexpr Color sparkColour{195, 92, 0};
constexpr int sparkZ = 8;
constexpr int obstacleZ = 10;
/// The least pause at 10 and 20 diamonds, in seconds.
constexpr float pauseSeconds = 0.2f;
// Thresholds step by `pauseEvery`, so 20 is the last one under this limit; 30 would index past the
// three entries of a row in `paces`.
constexpr int lastPause = 29;
constexpr int pauseEvery = 10;
constexpr float blinkSeconds = 0.4f;
constexpr float resumeAfter = 0.25f;

struct Pace {
    float interval;
    float speed;
};

/// From the start, and after the pauses at 10 and 20 diamonds, for each variant.
constexpr Pace paces[2][3] = {{{1.5f, 300}, {0.8f, 300}, {0.6f, 320}}, {{1.2f, 300}, {1.6f, 300}, {1.6f, 350}}};

} // namespace

ObstaclePace::ObstaclePace(int variant) : variant(variant) {
    setPaceAfter(0);
}

// The integer division picks the entry: 0 gives the first, 10 the second, 20 the third.
void ObstaclePace::setPaceAfter(int threshold) {
    const Pace pace = paces[variant][threshold / pauseEvery];
    interval = pace.interval;
    speed = pace.speed;
}

ObstaclePace::Tick ObstaclePace::step(float seconds, int taken) {
    Tick tick;
    timer += seconds;
    if (spawning) {
        if (timer > interval) {
            timer = 0;
            tick.launches = true;
        }
        // Tested by equality, so `taken` has to be seen at exactly the threshold; it rises by one
        // per diamond. The same tick may both launch and pause.
        if (nextPause <= lastPause && nextPause == taken) {
            spawning = false;
            pausedAt = nextPause;
            nextPause += pauseEvery;
            timer = 0;
            tick.pauses = true;
        }
    } else if (pausedAt != 0 && timer > pauseSeconds) {
        // The pause ends whatever has been taken meanwhile, at the pace of the count that began it.
        spawning = true;
        timer = 0;
        // Clears `pausedAt` while passing on its old value, so one pause changes the pace once.
        setPaceAfter(std::exchange(pausedAt, 0));
    }
    return tick;
}

// After a hit outside a pause `pausedAt` is 0 and `step` would never start spawning again by
// itself. If the hit fell within a pause, that pause ends here and its new pace is applied.
void ObstaclePace::resume() {
    spawning = true;
    if (pausedAt != 0)
        setPaceAfter(std::exchange(pausedAt, 0));
}

Box71::Box71() {
    frameCache().addSheet("image/spriteFrame/xuejian_yuansu01.plist");
    setPicture("fangkuai_yuan10.png");
    setColor(colors::black);
    setOpacity(boardOpacity);
    side = width();
    cell = side / grid;
    ballSize = ballShare * cell;
    ball_ = &add<Sprite>({.at = {side / 2, side / 2}, .z = obstacleZ + 1},
                         fmt::format("image/universal/sBall0{}.png", rand31() % 4 + 1));
    ball_->setScale(ballSize / ball_->width());
    diamond = &add<Sprite>({.scale = coinScale}, "image/universal/coin.png");
    diamond->setPosition(getRandGridPos());
    diamond->run(act::forever(act::thereAndBack(act::moveBy(bobSeconds, {0, coinBob}))));
    scheduleUpdate();
}

// Any value but `hard` becomes `simple`. The whole pace is replaced, so its timer and pauses start
// over too.
void Box71::setMode(int value) {
    pace_ = ObstaclePace(value == hard ? hard : simple);
}

// Turns the window's edges into board coordinates and puts the lane ends one ball size beyond
// them, out of sight. With a window 640 wide, the centre at 320, a side of 300 and a ball of 60,
// lanes run from x = -230 to 530.
void Box71::placeAt(Vec2 centre, Size window) {
    setPosition(centre);
    const float g = ballSize;
    tops.clear();
    bottoms.clear();
    lefts.clear();
    rights.clear();
    for (int k = 0; k < grid; ++k) {
        const float middle = cell * (static_cast<float>(k) + 0.5f);
        tops.push_back({middle, window.height - centre.y + height() / 2 + g});
        bottoms.push_back({middle, height() / 2 - centre.y - g});
        lefts.push_back({side / 2 - centre.x - g, middle});
        rights.push_back({window.width - centre.x + side / 2 + g, middle});
    }
}

Vec2 Box71::centreOf(Cell at) const {
    return {cell * (static_cast<float>(at.column) + 0.5f), cell * (static_cast<float>(at.row) + 0.5f)};
}

bool Box71::isSteppingOut() const {
    return ball_->hasAction(firstStepTag);
}

// A swipe along the exact diagonal counts as vertical. One that would leave the board is clamped
// to the same cell and returns before `moving` is set or `onMoved` is called.
void Box71::changeBallPostion(Vec2 swipe) {
    if (moving || swipe.length() <= shortestSwipe || isSteppingOut())
        return;
    settled_ = target_;
    Cell next = target_;
    if (std::abs(swipe.x) > std::abs(swipe.y))
        next.column = std::clamp(next.column + (swipe.x > 0 ? 1 : -1), 0, grid - 1);
    else
        next.row = std::clamp(next.row + (swipe.y > 0 ? 1 : -1), 0, grid - 1);
    if (next == target_)
        return;
    target_ = next;
    moving = true;
    if (onMoved)
        onMoved();
    const Vec2 to = centreOf(target_);
    // With a cell of 100 and a ball of 60 the overshoot is 20, which takes the ball's edge just to
    // the cell's edge.
    const Vec2 way = (to - ball_->position()).normalized();
    // The ball overshoots to the far side of the cell and settles back at its middle.
    const Vec2 far = to + way * (cell - ballSize) * 0.5f;
    // This delay moves nothing; it is there for its tag, which `isSteppingOut` looks up.
    ball_->run(act::delay(firstStepSeconds), firstStepTag);
    ball_->run(act::sequence(act::jumpTo(firstStepSeconds, far, 0, 1), act::jumpTo(lastStepSeconds, to, 0, 1),
                             act::call([this](Node&) {
                                 // Runs only on arrival. A hit in mid-hop stops the sequence
                                 // first, so the diamond isn't taken and `settled_` keeps the cell
                                 // the ball left.
                                 if (target_ == diamond_)
                                     OnDiamondScore();
                                 settled_ = target_;
                             })),
               moveTag);
}

// Avoids the cell in `target_`, not the ball's drawn position. Only the row is drawn again on a
// clash, so the grid needs more than one row for the loop to end.
Vec2 Box71::getRandGridPos() {
    diamond_.column = rand31() % grid;
    diamond_.row = rand31() % grid;
    while (diamond_.column == target_.column && diamond_.row == target_.row)
        diamond_.row = rand31() % grid;
    return centreOf(diamond_);
}

void Box71::OnDiamondScore() {
    add<ParticleSystem>({.at = diamond->position(), .z = sparkZ, .scale = 0.3f}, "tileparticleWhite.plist",
                        ParticleOptions{.color = sparkColour});
    // The handler runs before `taken` goes up and before the diamond moves.
    if (onDiamond)
        onDiamond();
    diamond->setPosition(getRandGridPos());
    // Stops only a growth still under way; the endless bob has no part in this tag and goes on.
    diamond->stopAction(growTag);
    diamond->setScale(0.2f);
    diamond->setOpacity(0);
    diamond->run(act::spawn(act::fadeIn(growSeconds), act::scaleTo(growSeconds, coinScale)), growTag);
    ++taken;
}

std::pair<Vec2, Vec2> Box71::lane(int direction, int k) const {
    const auto at = static_cast<std::size_t>(k);
    switch (direction) {
    case 0:
        return {tops[at], bottoms[at]};
    case 1:
        return {bottoms[at], tops[at]};
    case 2:
        return {lefts[at], rights[at]};
    default:
        return {rights[at], lefts[at]};
    }
}

void Box71::launch(Vec2 start, Vec2 end, float seconds) {
    auto& obstacle = add<Sprite>({.at = start, .z = obstacleZ, .color = colors::black}, "image/universal/ball63.png");
    // As wide as the player's ball, which is drawn larger.
    obstacle.setScale(ballSize / obstacle.width());
    // The velocity, in points a second, is kept for `isClear`, which predicts where the obstacle
    // will be.
    flying.push_back({&obstacle, (end - start) / seconds});
    obstacle.run(act::sequence(act::moveTo(seconds, end),
                               act::call([this](Node& node) { OnMoveFunc(static_cast<Sprite&>(node)); })));
}

void Box71::createRandSimple() {
    const int direction = rand31() % 4;
    const auto [start, end] = lane(direction, rand31() % grid);
    launch(start, end, start.distanceTo(end) / pace_.speed);
}

// Sends two obstacles from opposite sides, in lanes drawn separately that may coincide. Opposite
// lanes are equally long, so one duration gives both the same speed.
void Box71::createRandDiff() {
    const int a = rand31();
    const int k1 = rand31() % grid;
    const int k2 = rand31() % grid;
    const bool across = a % 2 == 1;
    const auto [start1, end1] = lane(across ? 2 : 0, k1);
    const auto [start2, end2] = lane(across ? 3 : 1, k2);
    const float seconds = start1.distanceTo(end1) / pace_.speed;
    launch(start1, end1, seconds);
    launch(start2, end2, seconds);
}

void Box71::OnMoveFunc(Sprite& obstacle) {
    // Dropped from the list before the node is removed, so `flying` never holds a pointer to a
    // removed obstacle.
    std::erase_if(flying, [&](const Obstacle& one) { return one.ball == &obstacle; });
    obstacle.remove();
}

void Box71::update(float seconds) {
    const ObstaclePace::Tick tick = pace_.step(seconds, taken);
    if (tick.launches) {
        // The paired launches begin with the tenth diamond.
        if (pace_.variant == hard && taken > 9)
            createRandDiff();
        else
            createRandSimple();
    }
    if (!tick.pauses)
        hitTest();
}

// Both balls are `ballSize` wide, so centres that far apart mean they touch.
void Box71::hitTest() {
    const auto hit = std::ranges::find_if(
        flying, [&](const Obstacle& one) { return one.ball->position().distanceTo(ball_->position()) <= ballSize; });
    if (hit == flying.end())
        return;
    ball_->stopAction(moveTag);
    if (onHit)
        onHit();
    Sprite& obstacle = *hit->ball;
    obstacle.stopAllActions();
    obstacle.run(act::sequence(act::blink(blinkSeconds, 5), act::call([this](Node&) {
                                   if (onHitShown)
                                       onHitShown();
                               })));
    pace_.spawning = false;
    unscheduleUpdate();
    // Copied before the erase, which invalidates `hit`. Once out of `flying`, the obstacle escapes
    // the pausing below and can blink; `reLive` removes it later.
    hitter = *hit;
    flying.erase(hit);
    for (const Obstacle& other : flying)
        other.ball->setPaused(true);
}

// Takes seconds from now and knows only obstacles already flying. With a cell of 100 and a ball of
// 60 the reach is 80, so an obstacle 300 away at speed 300 endangers the cell from 0.73 to 1.27 s;
// a stay from 0 to 0.5 is clear.
bool Box71::isClear(Cell at, float from, float until) const {
    const Vec2 middle = centreOf(at);
    return std::ranges::none_of(flying, [&](const Obstacle& one) {
        const float pace = one.velocity.length();
        const Vec2 way = one.velocity / pace;
        const Vec2 apart = middle - one.ball->position();
        // The cross product with the unit direction is the sideways distance from the obstacle's
        // line; beyond a ball's size it passes by.
        if (std::abs(apart.cross(way)) > ballSize)
            return false;
        // It meets a ball in the cell while it is less than a ball's size from the middle, or from where the ball
        // overshoots as it comes in.
        const float reach = ballSize + (cell - ballSize) / 2;
        const float along = apart.dot(way);
        return (along + reach) / pace >= from && (along - reach) / pace <= until;
    });
}

void Box71::reLive(Node& burstParent) {
    if (hitter) {
        Sprite& obstacle = *hitter->ball;
        ModeBase::monsterDieFunc(burstParent, burstParent.toLocal(obstacle.worldBox().centre()), obstacleZ,
                                 obstacle.color(), 1);
        obstacle.remove();
        hitter.reset();
    }
    scheduleOnce("resume", resumeAfter, [this] {
        pace_.resume();
        // The hit cut the hop short, so swipes would stay blocked without this.
        moving = false;
        scheduleUpdate();
        for (const Obstacle& other : flying)
            other.ball->setPaused(false);
    });
}

// Undoes a hop that a hit cut short. Resetting `target_` too makes the next swipe count from the
// cell where the ball really stands.
void Box71::resetPosition() {
    target_ = settled_;
    ball_->setPosition(centreOf(target_));
}

} // namespace nivaro
