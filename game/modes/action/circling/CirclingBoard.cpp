/*
 * Builds a big ball with boxes round it and a small ball on a separate holder, and moves the boxes
 * between three rings. Turning the holder carries the small ball round while the boxes keep their
 * places. A box goes from in to chosen, through moving to out, and after a knock through moving
 * back to in; the queries and the cleanup read that state. The caller turns the ball, springs out
 * chosen boxes and tests for a hit. Boxes and ball have different parents, so they are compared in
 * world space.
 */
#include "game/modes/action/circling/CirclingBoard.h"

#include "engine/action/Actions.h"
#include "engine/draw/FrameCache.h"
#include "game/modes/framework/ModeBase.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace nivaro {
namespace {

constexpr float boxStep = 360.0f / CirclingBoard::boxCount;
constexpr float springSeconds = 0.05f;
constexpr float knockSeconds = 0.5f;
constexpr int burstKind = 1;

// Sine for x and cosine for y put 0 degrees at the top and count clockwise: 90 degrees at radius
// 150 lies 150 to the right of the picture's centre.
Vec2 onRing(Size picture, double degrees, float radius) {
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(picture.width / 2 + radius * std::sin(radians)),
            static_cast<float>(picture.height / 2 + radius * std::cos(radians))};
}

} // namespace

CirclingBoard::CirclingBoard(Node& parent, Vec2 centre, const Measures& measures, int ballLook) : measures(measures) {
    bigBall_ = &parent.add<Sprite>({.at = centre, .z = measures.z, .scale = measures.bigScale},
                                   "image/universal/superBigBall.png");
    holder = &parent.add<Node>({.at = centre, .z = measures.z});
    // The sheet has to be loaded before the ball asks for one of its frames by name.
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    ball_ = &holder->add<Ball65>({.z = 1, .scale = measures.ballScale}, fmt::format("sBall_{}.png", ballLook));
    // The holder is not scaled, so the big ball's half height is scaled here by hand.
    const float lift = bigBall_->height() / 2 * measures.bigScale + ball_->height() / 2 * measures.ballLift;
    ball_->setPosition({0, lift});
    const Size picture = bigBall_->size();
    // A box's index is its position, which choose relies on: index 6 stands at 90 degrees.
    for (int i = 0; i < boxCount; ++i) {
        const float angle = boxStep * static_cast<float>(i);
        auto& box =
            bigBall_->add<Box65>({.z = measures.boxesBehind ? -1 : 0, .rotation = angle}, "image/universal/box65.png");
        box.angle = angle;
        box.innerPoint = onRing(picture, angle, innerRadius);
        box.middlePoint = onRing(picture, angle, middleRadius);
        box.outerPoint = onRing(picture, angle, outerRadius);
        box.coinPoint = onRing(picture, angle, coinRadius);
        box.setPosition(box.innerPoint);
        boxes_.push_back(&box);
    }
}

void CirclingBoard::turnTo(float degrees) {
    turn_ = degrees;
    holder->setRotation(degrees);
}

Vec2 CirclingBoard::centreInWorld() const {
    return holder->toWorld({});
}

float CirclingBoard::ahead(const Box65& box) const {
    const Vec2 centre = centreInWorld();
    // With the ball at 350 degrees and a box at 15, the signed angle is 25, so passing the top
    // needs no special case. A box just passed gives a negative angle.
    const Vec2 toBox = bigBall_->toWorld(box.position()) - centre;
    const Vec2 toBall = holder->toWorld(ball_->position()) - centre;
    return toBox.angleTo(toBall) * 57.29578f;
}

Box65* CirclingBoard::boxInTheWay() const {
    // Measured between the pictures' corners, which turn with them, as the boxes and the ball are of a size.
    const Vec2 ballCorner = ball_->toWorld({});
    const auto found = std::ranges::find_if(boxes_, [&](const Box65* box) {
        // A moving box counts too, so one that was knocked can still stop the ball on its way out
        // or back.
        return box->state != Box65::in && box->toWorld({}).distanceTo(ballCorner) < measures.hitDistance;
    });
    return found == boxes_.end() ? nullptr : *found;
}

Box65* CirclingBoard::nearestOutAhead() const {
    Box65* nearest = nullptr;
    float nearestAngle = 0;
    for (Box65* box : boxes_) {
        const float angle = ahead(*box);
        // A box still springing out is not yet a candidate, as its state is moving until it
        // arrives.
        if (box->state == Box65::out && angle > 0 && (!nearest || angle <= nearestAngle)) {
            nearest = box;
            nearestAngle = angle;
        }
    }
    return nearest;
}

Box65* CirclingBoard::firstOut() const {
    const auto found = std::ranges::find(boxes_, static_cast<int>(Box65::out), &Box65::state);
    return found == boxes_.end() ? nullptr : *found;
}

int CirclingBoard::nextWaveSize(int positions) {
    // Starting from 3, the waves run 3, 4, 4, 5, 5, 6 and so on, until the size reaches
    // `positions`.
    if (waves % 2 == 1)
        waveSize = std::min(waveSize + 1, positions);
    ++waves;
    return waveSize;
}

std::vector<int> CirclingBoard::choose(int count, const std::function<int()>& draw) {
    std::vector<int> picks;
    // Repeated draws are thrown away, so `draw` must be able to give at least `count` different
    // values, or this never ends. Each value must be a valid index into the boxes.
    while (std::ssize(picks) < count) {
        const int pick = draw();
        if (std::ranges::find(picks, pick) != picks.end())
            continue;
        picks.push_back(pick);
        boxes_[static_cast<std::size_t>(pick)]->state = Box65::chosen;
    }
    return picks;
}

void CirclingBoard::springOut(Box65& box) {
    box.state = Box65::moving;
    box.run(act::sequence(act::moveTo(springSeconds, box.middlePoint),
                          act::call([&box](Node&) { box.state = Box65::out; })));
}

void CirclingBoard::knock(Box65& box, std::function<void()> scored) {
    box.state = Box65::moving;
    box.run(act::sequence(act::sineOut(act::moveTo(knockSeconds, box.outerPoint)),
                          act::sineIn(act::moveTo(knockSeconds, box.innerPoint)),
                          act::call([&box, scored = std::move(scored)](Node&) {
                              // The state is set before the callback, so `scored` finds the box
                              // in, a second after the knock. If the box's actions are stopped
                              // earlier, `scored` is not called.
                              box.state = Box65::in;
                              scored();
                          })));
}

void CirclingBoard::tint(Color colour, float seconds) {
    bigBall_->run(act::tintTo(seconds, colour));
    for (Box65* box : boxes_)
        box->run(act::tintTo(seconds, colour));
}

void CirclingBoard::clear(Node& burstParent, int burstZ) {
    for (Box65* box : boxes_) {
        // Stopping comes first, so that no unfinished spring or knock can change the state or
        // score afterwards.
        box->stopAllActions();
        // The burst takes its place from the box's present position, so it has to come before the
        // box is put back. The wave count and size are left as they are.
        if (box->state == Box65::out || box->state == Box65::moving)
            ModeBase::monsterDieFunc(burstParent, burstParent.toLocal(bigBall_->toWorld(box->position())), burstZ,
                                     box->color(), burstKind);
        box->setPosition(box->innerPoint);
        box->state = Box65::in;
    }
    turnTo(0);
}

} // namespace nivaro
