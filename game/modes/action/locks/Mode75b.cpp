/*
 * Runs a lock whose runner follows a square track one segment at a time. trackStep, scheduled
 * while the runner moves, asks moveByData for the next segment whenever `canAct` is set, and the
 * end of each movement sets it again. The runner's position picks the segment, and `active` tells
 * whether that one has just been run. The same step watches the overlap with the ball: once they
 * have met, parting without a hit is a loss. A hit therefore clears `overlapSeen`, moves the ball
 * and calls move to start afresh the other way.
 */
#include "game/modes/action/locks/Mode75b.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/shell/CircleTo.h"

#include <cmath>
#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr float targetScale = 0.6f;
constexpr float lineSpeed = 354;
constexpr float arcSpeed = 270;
constexpr Vec2 runnerStart{SquareTrack::middle, SquareTrack::high};
/// The bot taps when the runner's middle is this close to the ball's: it looks every fourth frame, in which the
/// runner goes about 24.
constexpr float botAim = 20;

bool isUpright(int segment) {
    return segment == 2 || segment == 6;
}

} // namespace

// clang-format off
const std::array<SquareTrack::RoteData, 8> SquareTrack::segments{{
    {true, 0, 7, 1, {96, 336}, {273, 336}, 0, {}},
    {false, 1, 0, 2, {273, 336}, {336, 273}, 90, {273, 273}},
    {true, 2, 1, 3, {336, 273}, {336, 96}, 0, {}},
    {false, 3, 2, 4, {336, 96}, {273, 33}, 90, {273, 96}},
    {true, 4, 3, 5, {273, 33}, {96, 33}, 0, {}},
    {false, 5, 4, 6, {96, 33}, {33, 96}, 90, {96, 96}},
    {true, 6, 5, 7, {33, 96}, {33, 273}, 0, {}},
    {false, 7, 6, 0, {33, 273}, {96, 336}, 90, {96, 273}},
}};
// clang-format on

int SquareTrack::getRandBoxIndex(Vec2 point) {
    // Points on a border go to the lower side, so a segment's end can still count as its own
    // region: (273, 336) ends the top edge and yields 0, while (336, 273) ends the next arc and
    // yields 2.
    constexpr float near = 96;
    constexpr float far = 273;
    if (point.x <= near)
        return point.y <= near ? 5 : point.y <= far ? 6 : 7;
    if (point.x <= far)
        return point.y <= near ? 4 : 0;
    return point.y <= near ? 3 : point.y <= far ? 2 : 1;
}

Vec2 SquareTrack::getRandPosition(int edge, int runnerSegment, Vec2 oldTarget, float u) {
    const bool isLevel = !isUpright(edge);
    const float across = edge == 0 || edge == 2 ? high : low;
    const auto at = [&](float along) { return isLevel ? Vec2{along, across} : Vec2{across, along}; };
    // Away from the runner's edge the whole span from 121 to 248 is open, which keeps the ball 25
    // clear of both ends of the straight.
    if (runnerSegment != edge)
        return at(121 + 127 * u);
    const float old = isLevel ? oldTarget.x : oldTarget.y;
    // An old target exactly in the middle has no far half, so the opposite edge is used. The -1
    // matches no edge, which ends the recursion after one step.
    if (old == middle)
        return getRandPosition((edge + 2) % 8, -1, oldTarget, u);
    struct Halves {
        float lowSpan;
        float highFrom;
    };
    constexpr std::array<Halves, 4> halves{{{19, 210}, {19, 210}, {29, 220}, {59, 210}}};
    const Halves& half = halves[static_cast<std::size_t>(edge / 2)];
    // On the top edge an old x of 200 gives a new one from 121 to 140, and an old x of 150 gives
    // one from 210 to 248.
    return old > middle ? at(121 + half.lowSpan * u) : at(half.highFrom + (248 - half.highFrom) * u);
}

Mode75b::Mode75b()
    : LockMode({.levelKey = "Mode75b_max_number",
                .scoreBoardId = "com.quillmere.NV4_running_two",
                .body = "image/ModeLock75/lock03.png",
                .shackle = "image/ModeLock75/lock04.png"}) {}

Vec2 Mode75b::runnerPosition() const {
    return runner->position();
}

Vec2 Mode75b::targetPosition() const {
    return target->position();
}

bool Mode75b::isCollide() const {
    return runner->boundingBox().intersects(target->boundingBox());
}

bool Mode75b::isDueToTap() const {
    return isScheduled(&Mode75b::trackStep) &&
           (runner->boundingBox().centre() - target->boundingBox().centre()).length() < botAim;
}

void Mode75b::addPieces(Node& face) {
    target = &face.add<Sprite>({.at = Vec2{40, 292}, .scale = targetScale},
                               fmt::format("image/universal/sBall0{}.png", randomInt(1, 4)));
    runner = &face.add<Sprite>({.at = runnerStart, .color = colors::red}, "image/ModeLock75/lock05.png");
}

void Mode75b::placePieces() {
    stopPointer();
    runner->setPosition(runnerStart);
    runner->setRotation(0);
    randBallPosition();
}

void Mode75b::randBallPosition() {
    clockwise = randomInt(-10, 10) >= 0;
    // The runner starts in the middle of the top edge, so in either direction it covers half an
    // edge and one arc before the ball's edge.
    target->setPosition({clockwise ? SquareTrack::high : SquareTrack::low, 121 + 127 * randomReal()});
}

void Mode75b::startPointer() {
    schedule(&Mode75b::trackStep);
    move();
    musicManager->autoPlayMusic();
}

void Mode75b::move() {
    runner->stopAllActions();
    setCanAct(true);
    // A turn in mid-segment has to run the same segment backwards. With its flag still set,
    // moveByData would take it as finished and skip to the neighbour.
    active.fill(false);
}

void Mode75b::trackStep() {
    if (canAct)
        moveByData();
    // The loss falls on the first step without overlap after one with it, so a runner that has yet
    // to reach the ball is not at fault.
    if (isCollide())
        overlapSeen = true;
    else if (overlapSeen)
        failAni(Loss::missedTile);
}

void Mode75b::moveByData() {
    runner->stopAllActions();
    setCanAct(false);
    const int region = SquareTrack::getRandBoxIndex(runner->position());
    const SquareTrack::RoteData& current = SquareTrack::segments[static_cast<std::size_t>(region)];
    active[static_cast<std::size_t>(current.prevId)] = false;
    active[static_cast<std::size_t>(current.nextId)] = false;
    // The runner may have ended its last move a hair inside that segment or already in the next one.
    int next = region;
    // Clockwise at (273, 336) the region is 0 and still active, so segment 1 follows. At (336,
    // 273) the region is already 2 and not active, so 2 itself is run.
    if (active[static_cast<std::size_t>(region)]) {
        active[static_cast<std::size_t>(region)] = false;
        next = clockwise ? current.nextId : current.prevId;
    }
    active[static_cast<std::size_t>(next)] = true;
    const SquareTrack::RoteData& way = SquareTrack::segments[static_cast<std::size_t>(next)];
    Action travel;
    if (way.isLine) {
        const Vec2 end = clockwise ? way.to : way.from;
        runner->setRotation(isUpright(way.id) ? 90 : 0);
        // Only the distance left counts, so a start in mid-edge keeps the speed: from x 184.5 to
        // 273 is 88.5, or 0.25 s.
        const float distance = isUpright(way.id) ? std::abs(runner->y() - end.y) : std::abs(runner->x() - end.x);
        travel = act::moveTo(distance / lineSpeed, end);
    } else
        travel = CircleTo::create(way.angle / arcSpeed, way.centre, clockwise ? way.angle : -way.angle);
    runner->run(act::sequence(std::move(travel), [this] { setCanAct(true); }));
}

void Mode75b::nextTarget() {
    // The ball's jump ends the overlap, and with this still set the next step would count that as
    // a loss.
    overlapSeen = false;
    clockwise = !clockwise;
    // Edges have even ids and arcs odd ones, so a runner on an arc leaves the whole of the drawn
    // edge open.
    const int edge = 2 * (randomInt(1, 4) - 1);
    target->setPosition(SquareTrack::getRandPosition(edge, SquareTrack::getRandBoxIndex(runner->position()),
                                                     target->position(), randomReal()));
    target->setScale(0.01f, targetScale);
    target->run(act::scaleTo(0.1f, targetScale));
    move();
}

void Mode75b::stopPointer() {
    // A reset and a won level stop the runner as a loss does, and forget that it has met the ball.
    unschedule(&Mode75b::trackStep);
    runner->stopAllActions();
    overlapSeen = false;
}

} // namespace nivaro
