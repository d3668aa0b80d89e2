/*
 * Slides pairs of squares past each other and lets them jump. The owner calls slide once a frame,
 * asks collides and hasPassed, and answers with smash or markCounted. When a pair has crossed the
 * window, slide replaces it, which also resets the stone's side and the counted mark.
 */
#include "game/modes/action/boards/SquareLane.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/ModeBase.h"

namespace nivaro {
namespace {

constexpr float bigJump = 150;
constexpr float smallJump = 70;
constexpr float riseSeconds = 0.25f;
constexpr float fallSeconds = 0.3f;
constexpr float spinDegrees = 540;
constexpr float framesPerSecond = 60;

const char* lockOf(SquareLane::Side side) {
    return side == SquareLane::left ? "left jump" : "right jump";
}

} // namespace

SquareLane::SquareLane(SquareLaneRules rules) : rules(std::move(rules)) {
    add<Sprite>({.at = {windowSize().width / 2, 0}, .anchor = anchor::top}, groundPicture);
    createStone(bigSize);
}

// Places a new pair outside the window, headStart points further out than the edge requires. It
// calls rules.nextColor, which must be set before the lane is built, since an empty std::function
// throws.
void SquareLane::createStone(float headStart) {
    const Color color = rules.nextColor();
    stoneSide = ModeBase::getRandomNumber(0, 2) == 0 ? right : left;
    counted = false;
    for (const Side side : {left, right}) {
        const bool isStone = side == stoneSide;
        const float size = isStone ? smallSize : bigSize;
        const float x = side == left ? -bigSize - headStart : windowSize().width + headStart;
        squares[side] = &add<Block>({.at = {x, 0}}, isStone ? rules.stoneColor : color, Size{size, size});
        // One eye, since a jump leaves the square on its head.
        squares[side]->add<Sprite>({.at = {size / 2, size / 2}, .scale = size / bigSize},
                                   "image/universal/squareEye.png");
    }
}

bool SquareLane::tileJump(Side side) {
    const char* lock = lockOf(side);
    if (isScheduled(lock))
        return false;
    // An empty timer serves as the lock: while it is pending, 0.55 seconds, that side cannot jump
    // again. releaseJumps cancels it.
    scheduleOnce(lock, riseSeconds + fallSeconds, [] {});
    // The way down is exactly -rise, so a square lands at the height from which it jumped.
    const Vec2 rise{0, side == stoneSide ? smallJump : bigJump};
    squares[side]->run(act::spawn(
        act::sequence(act::sineOut(act::moveBy(riseSeconds, rise)), act::sineIn(act::moveBy(fallSeconds, -rise))),
        act::rotateBy(riseSeconds + fallSeconds, side == left ? spinDegrees : -spinDegrees)));
    return true;
}

void SquareLane::releaseJumps() {
    for (const Side side : {left, right})
        unschedule(lockOf(side));
}

void SquareLane::slide() {
    squares[left]->shift({rules.speed, 0});
    squares[right]->shift({-rules.speed, 0});
    // One test is enough for both: at equal speed, the right square is at -70 when the left one
    // reaches the window's right edge.
    if (squares[left]->x() <= windowSize().width)
        return;
    for (Node* square : squares)
        square->remove();
    createStone(0);
}

bool SquareLane::collides() const {
    // A smashed stone is only hidden and slides on until its pair is replaced, so it must not
    // count as a hit.
    return squares[stoneSide]->isVisible() && squares[left]->boundingBox().intersects(squares[right]->boundingBox());
}

void SquareLane::smash() {
    Node& stone = *squares[stoneSide];
    stone.setVisible(false);
    counted = true;
    // The burst is a child of the lane's parent, so the lane's own position has to be added.
    parent()->add<ParticleSystem>({.at = position() + stone.boundingBox().centre(), .z = 8, .scale = 1.3f},
                                  rules.burst);
}

float SquareLane::secondsToLeave() const {
    // At speed 10 in a window 640 wide: (70 + 320) / 600 = 0.65 seconds.
    return (bigSize + windowSize().width / 2) / (rules.speed * framesPerSecond);
}

} // namespace nivaro
