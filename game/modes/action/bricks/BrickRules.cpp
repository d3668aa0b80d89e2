/*
 * Works out the brick breaker's numbers: the hits and tint of a block, the aim of a drag, the push
 * for a ball, the contents of a new row and the straight part of the aim line. Results depend on
 * the arguments alone, except in drawRow(), which advances the shared generator; BlockCount::hit()
 * counts its own block down.
 */
#include "game/modes/action/bricks/BrickRules.h"

#include "engine/core/Random.h"
#include "game/data/Mode113JsonManager.h"

#include <cmath>

namespace nivaro::bricks {
namespace {

constexpr float degreesPerRadian = 57.29578f;
/// A drag this long or shorter does not aim.
constexpr float deadDrag = 25;
constexpr int widestAim = 80;
/// Within this many degrees of flat or upright, a ball at a wall is pushed.
constexpr float nudgeBand = 5;
/// Slopes closer than this are one straight path.
constexpr float sameSlope = 0.1f;

} // namespace

BlockCount BlockCount::forLevel(int level) {
    // Level 10 gives 20 hits, with the doubled art until the tenth hit brings the number to 10;
    // level 11 gives 11.
    const bool doubled = level % 10 == 0;
    const int number = doubled ? 2 * level : level;
    return {number, number, doubled};
}

bool BlockCount::hit() {
    if (number <= 0)
        return false;
    --number;
    if (doubled && number == maxNumber / 2) {
        doubled = false;
        return true;
    }
    return false;
}

float BlockCount::share(int level) const {
    // At level 10, a block made at that level falls from 1 at number 20 to 0.55 at 11, then is
    // back at 1 when the doubled art ends at 10. The level must not be 0.
    return static_cast<float>(number) * (doubled ? 0.5f : 1.0f) / static_cast<float>(level);
}

Color blockTint(const BlockCount& block, int level, Color low, Color high) {
    const float x = block.share(level);
    const auto channel = [x](int from, int to) {
        return static_cast<int>(static_cast<std::uint8_t>(static_cast<int>(from + x * (to - from))));
    };
    return {channel(low.r, high.r), channel(low.g, high.g), channel(low.b, high.b)};
}

std::optional<int> aimForDrag(Vec2 start, Vec2 now) {
    const Vec2 drag = now - start;
    if (drag.length() <= deadDrag)
        return {};
    // Straight up gives 0, right 90, down 180 and left -90, so s runs from -90 to 270. The tests
    // below catch what lies beyond 80 degrees on either side: down and to the left, at 225,
    // becomes -80.
    const float s = 90 - std::atan2(drag.y, drag.x) * degreesPerRadian;
    if (s >= widestAim && s <= 180)
        return widestAim;
    if ((s > 180 && s <= 270) || (s >= -180 && s <= -widestAim))
        return -widestAim;
    return static_cast<int>(s);
}

int SumAngle(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    return static_cast<int>(90 - std::atan2(d.y, d.x) * 180 / 3.14159265358979f);
}

std::optional<Vec2> wallNudge(float a) {
    // Exactly flat to the right is taken by the first band, so it is pushed up.
    if (a >= 0 && a < nudgeBand)
        return Vec2{0, 1};
    if ((a > 180 - nudgeBand && a <= 180) || (a > -nudgeBand && a <= 0))
        return Vec2{0, -1};
    if (a >= -180 && a < -180 + nudgeBand)
        return Vec2{0, 1};
    // Exactly upright is pushed to the right at 90, but to the left at -90.
    if (a >= 90 && a < 90 + nudgeBand)
        return Vec2{1, 0};
    if (a >= 90 - nudgeBand && a < 90)
        return Vec2{-1, 0};
    if (a > -90 && a < -90 + nudgeBand)
        return Vec2{1, 0};
    if (a > -90 - nudgeBand && a <= -90)
        return Vec2{-1, 0};
    return {};
}

const DataKORVARate* rateFor(const std::map<int, DataKORVARate>& rates, int level) {
    // The map runs in ascending id, so `max` has to rise with it: with 10 and 20, level 11 takes
    // the second row.
    for (const auto& [id, rate] : rates)
        if (rate.max >= level)
            return &rate;
    return nullptr;
}

Slot slotFor(const DataKORVARate& rate, float u) {
    // The bounds are running totals, not shares: with empty 0.3, coin 0.35 and triangle 0.6, a
    // draw of 0.5 is a triangle and 0.7 a square.
    if (u < rate.empty || u < rate.coin)
        return Slot::empty;
    return u < rate.triangle ? Slot::triangle : Slot::square;
}

std::array<Slot, columns> drawRow(const DataKORVARate* rate) {
    std::array<Slot, columns> row{Slot::square, Slot::extraBall};
    for (int i = 2; i < columns; ++i)
        row[i] = rate ? slotFor(*rate, randomReal()) : Slot::empty;
    shuffle(row);
    return row;
}

AimReach readAimPath(Vec2 launch, const std::vector<Vec2>& points, int bendLimit) {
    const std::size_t count = points.size();
    const auto slope = [&](std::size_t i) { return (points[i].y - points[0].y) / (points[i].x - points[0].x); };
    const float first = count > 2 ? slope(1) : 0;
    AimReach reach;
    int bends = 0;
    for (std::size_t i = 2; i < count; ++i) {
        // Once the path has bent, no later point lengthens the reach, even one back on the first
        // slope.
        if (bends == 0) {
            // A path straight up has infinite slopes, which compare equal.
            const float w = slope(i);
            if ((w == first || std::abs(w - first) < sameSlope) && points[i].y > points[i - 1].y) {
                if (const float length = launch.distanceTo(points[i]); length > reach.length)
                    reach = {length, static_cast<int>(i)};
                continue;
            }
        }
        if (++bends >= bendLimit)
            break;
    }
    return reach;
}

} // namespace nivaro::bricks
