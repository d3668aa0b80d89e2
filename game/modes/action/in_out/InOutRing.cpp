/*
 * Moves blocks round a ring by their angles and switches a ball between the two tracks beside its
 * line. step changes only angles and tracks, while updateMonsterPosition moves the pictures, so
 * the two take turns: the hit test in step measures between pictures as last placed. A jump runs
 * as an action on the ball, and the ball's track changes only once it has shrunk away.
 */
#include "game/modes/action/in_out/InOutRing.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"

#include <cmath>

namespace nivaro {
namespace {

constexpr float fullTurn = 360;
/// Where a block draws its track anew, half a turn before it reaches the ball.
constexpr float bottom = -180;
constexpr float shrinkSeconds = 0.04f;
/// Degrees past the top in which a block that has just passed the ball may still meet it.
constexpr float passingMargin = 10;

constexpr int ringZ = 3;
constexpr int blockZ = 2;
constexpr int ballZ = 0;

InOutRing::Track other(InOutRing::Track track) {
    return track == InOutRing::inside ? InOutRing::outside : InOutRing::inside;
}

} // namespace

InOutRing::InOutRing(Node& parent, Vec2 centre, const Measures& measures) : ringCenter(centre), measures(measures) {
    createGameObject(parent);
}

void InOutRing::createGameObject(Node& parent) {
    parent.add<Sprite>({.at = ringCenter, .z = ringZ, .scale = measures.ringScale},
                       "image/ModeRingInside105/ringBg001.png");
    // Four blocks stand 90 degrees apart at -45, -135, -225 and -315; the half spacing keeps the
    // top clear of blocks at the start.
    const float spacing = fullTurn / static_cast<float>(measures.blocks);
    for (int i = 0; i < measures.blocks; ++i)
        blocks_.push_back({.block = &parent.add<Sprite>({.z = blockZ}, "image/ModeRingInside105/ringBlock001.png"),
                           .angle = -spacing / 2 - static_cast<float>(i) * spacing});
    updateMonsterPosition();
    ball_ = &parent.add<Sprite>({.z = ballZ, .scale = ballScale}, "image/universal/ball63.png");
    updateRolePosition();
}

Vec2 InOutRing::point(float angle, Track track) const {
    const float radius = track == outside ? measures.outerRadius : measures.innerRadius;
    // Angle 0 is straight up, hence sine for x and cosine for y. On a radius of 238, -90 degrees
    // gives {-238, 0}, the left side.
    const float radians = toRadians(angle);
    return ringCenter + Vec2{radius * std::sin(radians), radius * std::cos(radians)};
}

bool InOutRing::step(float seconds) {
    for (Block& block : blocks_) {
        const bool onBallTrack = block.track == ballOutside_;
        if (onBallTrack && block.block->position().distanceTo(ball_->position()) < measures.hitDistance)
            return true;
        // At 60 frames a second a block turns 3.5 degrees a frame, about 14.5 points at radius
        // 238. Going from -358 to -361.5 it passes the top between two frames.
        const float before = block.angle;
        block.angle -= angularSpeed * seconds;
        // A block moves further in a frame than the hit distance on the outer track, and could skip over the ball.
        if (measures.hitsInPassing && onBallTrack && before > -fullTurn && block.angle <= -fullTurn)
            return true;
        // -361.5 becomes -1.5. One turn added is enough while a frame lasts less than about 1.7
        // seconds.
        if (block.angle < -fullTurn)
            block.angle += fullTurn;
        // The flag allows one draw a turn; without it the block would draw again in every frame of
        // the second half.
        if (block.angle < bottom && block.canFlip) {
            block.canFlip = false;
            block.track = randomInt(0, 1) == 1 ? inside : outside;
        }
        if (block.angle > bottom)
            block.canFlip = true;
    }
    return false;
}

void InOutRing::updateMonsterPosition() {
    for (Block& block : blocks_) {
        block.block->setPosition(point(block.angle, block.track));
        block.block->setRotation(block.angle);
    }
}

void InOutRing::updateRolePosition() {
    ball_->setPosition(point(0, ballOutside_));
    ball_->run(act::sequence(act::scaleTo(0.04f, 0.8f), act::scaleTo(0.02f, ballScale)));
}

void InOutRing::jump() {
    ball_->stopAllActions();
    jumping = true;
    // The action keeps a pointer to this ring, which must stay at its address while the action can
    // run. Until the ball has shrunk it counts on its old track and can be hit there.
    ball_->run(act::sequence(act::scaleTo(shrinkSeconds, 0), act::call([this](Node&) {
                                 jumping = false;
                                 ballOutside_ = other(ballOutside_);
                                 updateRolePosition();
                             })));
}

void InOutRing::crossOver() {
    ball_->stopAllActions();
    // The stopped action can no longer clear this, and isJumpDue would go on reckoning with a jump
    // that never lands.
    jumping = false;
    ballOutside_ = other(ballOutside_);
    ball_->setPosition(point(0, ballOutside_));
}

bool InOutRing::isJumpDue() const {
    // The block that meets the ball next, or one that has only just passed it.
    const Block* next = nullptr;
    float nearest = fullTurn;
    for (const Block& block : blocks_) {
        // Degrees left to the top: 45 for a block at -315. One at -5 gives 355, over the margin of
        // 350, and becomes -5, so it comes before all those still on their way.
        float ahead = fullTurn + block.angle;
        if (ahead > fullTurn - passingMargin)
            ahead -= fullTurn;
        if (ahead < nearest) {
            nearest = ahead;
            next = &block;
        }
    }
    // Counts a jump under way as done, so that no second one is asked for while the ball shrinks.
    const Track landing = jumping ? other(ballOutside_) : ballOutside_;
    return next && landing == next->track;
}

} // namespace nivaro
