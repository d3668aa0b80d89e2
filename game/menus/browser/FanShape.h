#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace nivaro {

/// The way that a fan opens from its tile, as the mode table numbers them. The diagonal ones are for four sub-modes.
enum class FanDirection { up = 1, upRight, right, downRight, down, downLeft, left, upLeft };

/// Where each of `count` sub-modes comes to rest, measured from its tile in a grid of such cells. A count that has no
/// shape for the direction forms a ring.
std::vector<Vec2> getPositionWithType(int count, FanDirection direction, Size cell);

} // namespace nivaro
