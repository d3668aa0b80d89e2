#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace nivaro {

struct DataKORVARate;

/// The rules of the brick breaker that know no node: block numbers, tints, aims, nudges, rows and the aim preview.
namespace bricks {

/// Window points in one metre of the brick breaker's world.
inline constexpr float pixelsPerMetre = 100;
inline constexpr int columns = 7;
inline constexpr int rows = 9;
inline constexpr float boardWidth = 640;
inline constexpr float boardHeight = 822.86f;
inline constexpr float cellSize = boardWidth / columns;
/// Between the board's top edge and the window's.
inline constexpr float topBarHeight = 100;

/// What a slot of a new row holds; the values are the unit kinds.
enum class Slot { empty = 0, triangle = 1, square = 2, ball = 3, extraBall = 4, coin = 5, blocker = 6 };

/// The hits a block still needs. A tenth level doubles the number and shows the doubled art until half is gone.
struct BlockCount {
    int number = 0;
    int maxNumber = 0;
    bool doubled = false;

    static BlockCount forLevel(int level);
    /// One hit. Answers whether it ended the doubled art; a block already at 0 takes no hit.
    bool hit();
    /// From 1 at the block's full number at its own level down to 0; a doubled block counts half its number.
    float share(int level) const;
};

/// The blend from `low` at number 0 to `high` at the block's full number at this level.
Color blockTint(const BlockCount& block, int level, Color low, Color high);

/// The aim, in whole degrees clockwise from straight up, of a drag from `start` to `now`; none while the drag is 25
/// points long or shorter. Downward drags lean to the side they lean to, and at most 80 degrees.
std::optional<int> aimForDrag(Vec2 start, Vec2 now);
/// Whole degrees clockwise from straight up of the way from one point to the other.
int SumAngle(Vec2 from, Vec2 to);

/// The push, in metres a second, that a ball flying at this angle (degrees anticlockwise from the right, -180 to 180)
/// takes when it meets a wall, so that it cannot bounce flat or straight up and down for ever.
std::optional<Vec2> wallNudge(float degrees);

/// The rate row that fills the row of this level: the first in ascending id whose `max` reaches it; null when none.
const DataKORVARate* rateFor(const std::map<int, DataKORVARate>& rates, int level);
/// What a drawn slot holds for a draw `u` from 0 up to 1. The coin band stays empty.
Slot slotFor(const DataKORVARate& rate, float u);
/// A new row in column order: a square, a +1 ball and five drawn slots, shuffled on the shared generator.
std::array<Slot, columns> drawRow(const DataKORVARate* rate);

/// How far the aim line reaches along the probe's path before its first bend, and where the path goes on from.
struct AimReach {
    /// Points from the launch point.
    float length = 0;
    /// The last point on the straight path.
    int index = 0;
};
/// Reads the probe's path from the launch point: `points` are where it stood after each step. Reading stops after so
/// many points off the straight rising path.
AimReach readAimPath(Vec2 launch, const std::vector<Vec2>& points, int bendLimit);

} // namespace bricks
} // namespace nivaro
