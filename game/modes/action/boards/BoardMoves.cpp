// How a good player plays the boards: no faster than a thumb can tap, and no steeper than the arrow keys tilt.

#include "game/modes/action/boards/BrickTowerMode.h"
#include "game/modes/action/boards/PillarFlightMode.h"
#include "game/modes/action/boards/PlatformJumpMode.h"
#include "game/modes/action/boards/RoadCrossingMode.h"
#include "game/modes/action/boards/SquareLane.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

Move tapIf(bool wanted, Vec2 share = {0.5f, 0.2f}) {
    return wanted ? Move{{windowSize().at(share)}} : Move{};
}

// The road. Lanes count from the ball's, and frames from now.

constexpr int hopFrames = 12;

bool isClear(const RoadCrossingMode& game, int lane, int from, int to) {
    Rect spot = game.ball().boundingBox().expanded(2);
    spot.y += RoadCrossingMode::laneHeight * static_cast<float>(lane);
    return std::ranges::none_of(game.cars(), [&](const RoadCar* car) {
        Rect swept = car->boundingBox();
        swept.x += car->velocity() * static_cast<float>(car->velocity() > 0 ? from : to);
        swept.width += std::abs(car->velocity()) * static_cast<float>(to - from);
        // It comes round again after a lap that is 180 to 260 longer than the window is wide.
        Rect nextLap = swept;
        nextLap.x -= std::copysign(windowSize().width + 220, car->velocity()) + 48;
        nextLap.width += 96;
        return swept.intersects(spot) || nextLap.intersects(spot);
    });
}

/// Whether there is a way forward after a hop by that many lanes, which may be none.
bool survives(const RoadCrossingMode& game, int lane, int frame, int hop) {
    constexpr int horizon = 96;
    const int end = frame + (hop == 0 ? framesPerMove : hopFrames);
    if (!isClear(game, lane, frame, frame + framesPerMove + 2) || !isClear(game, lane + hop, frame, end))
        return false;
    return end >= horizon ||
           std::ranges::any_of(std::array{1, 0}, [&](int next) { return survives(game, lane + hop, end, next); });
}

// The pillars

/// Whether there is a way on if the ball does not flap before the next move.
bool fliesOn(const PillarFlightMode& game, Rect ball, Flight flight, int frame) {
    constexpr int horizon = 100;
    constexpr float aboveGround = 220;
    // A flap has slowed to this after twelve frames, which makes five taps a second.
    constexpr float spentRise = 3;
    for (int i = 0; i < framesPerMove; ++i) {
        ball.x += game.scrollSpeed();
        const int ahead = frame + i + 1;
        const auto isInTheWay = [&](const PillarPair* pair) { return pair->touches(ball.expanded(1), ahead); };
        if (ball.y < aboveGround || std::ranges::any_of(game.pairs(), isInTheWay))
            return false;
        ball.y += flight.step();
    }
    frame += framesPerMove;
    if (frame >= horizon || fliesOn(game, ball, flight, frame))
        return true;
    if (flight.riseSpeed > spentRise)
        return false;
    flight.launch(PillarFlightMode::flapSpeed);
    return fliesOn(game, ball, flight, frame);
}

// The platforms

constexpr float steepestTilt = 0.4f;
/// Points a frame at 1 g.
constexpr float tiltSpeed = 30;

/// Until the ball comes down on that height; nothing when it will not get there or will be too fast to land.
std::optional<int> framesToLand(Flight flight, float height) {
    constexpr int horizon = 120;
    for (int frame = 1; frame < horizon; ++frame) {
        const float step = flight.step();
        if (height < 0 && height - step >= 0)
            return step > -20 ? std::optional(frame) : std::nullopt;
        height -= step;
    }
    return {};
}

float middleAfter(const Platform& platform, int frames) {
    const float room = windowSize().width - platform.width();
    const float travelled = platform.x() + platform.velocity * static_cast<float>(frames);
    return std::abs(std::remainder(travelled, 2 * room)) + platform.width() / 2;
}

} // namespace

Move BrickTowerMode::moveOnBoard() const {
    const BrickTowerMode& tower = *this;
    return tapIf(tower.isTouchEnabled() && std::abs(tower.movingBrick()->x() - tower.topBrick().x()) <= 10);
}

Move PillarFlightMode::moveOnBoard() const {
    const PillarFlightMode& game = *this;
    if (!game.isUnderWay())
        return tapIf(game.isTouchEnabled());
    return tapIf(!fliesOn(game, game.ball().boundingBox(), game.flight(), 0));
}

Move PlatformJumpMode::moveOnBoard() const {
    const PlatformJumpMode& game = *this;
    if (!game.isUnderWay())
        return {};
    Move move{.tilt = 0.0f};
    // The highest platform within reach wins.
    for (const Platform* platform : game.platforms()) {
        const auto frames = framesToLand(game.flight(), platform->boundingBox().top() - game.ball().boundingBox().y);
        if (!frames)
            continue;
        const float way = middleAfter(*platform, *frames) - game.ball().x();
        const float reach = steepestTilt * tiltSpeed * static_cast<float>(std::max(*frames - framesPerMove, 0));
        if (std::abs(way) <= reach + platform->width() / 2)
            move.tilt = std::clamp(way / (2 * framesPerMove * tiltSpeed), -steepestTilt, steepestTilt);
    }
    return move;
}

Move RoadCrossingMode::moveOnBoard() const {
    const RoadCrossingMode& game = *this;
    if (!game.isTouchEnabled() || game.ball().actionCount() > 0)
        return {};
    if (survives(game, 0, 0, 1))
        return tapIf(true);
    const bool retreats = !survives(game, 0, 0, 0) && isClear(game, -1, 0, hopFrames);
    return retreats ? Move{{windowSize().centre()}, {0, -40}} : Move{};
}

Move SquareLane::nextMove() const {
    // The big square stands highest about 16 frames into its jump, and stays clear of a stone for about 25.
    constexpr float earliest = 13;
    constexpr float latest = 18;
    constexpr float aboveGround = 40;
    const SquareLane& lane = *this;
    const Rect left = lane.square(SquareLane::left).boundingBox();
    const Rect right = lane.square(SquareLane::right).boundingBox();
    const float framesToMeet = (right.centre().x - left.centre().x) / (2 * lane.speed());
    if (framesToMeet <= earliest || framesToMeet >= latest)
        return {};
    const float x = (left.width > right.width ? 0.25f : 0.75f) * windowSize().width;
    return {{lane.toWorld({x, aboveGround})}};
}

} // namespace nivaro
