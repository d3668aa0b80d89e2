#pragma once

#include "apps/drive/Move.h"

// How the bot plays the action boards: no faster than a thumb can tap, and no steeper than the arrow keys tilt.

namespace nivaro {

class BrickTowerMode;
class PillarFlightMode;
class PlatformJumpMode;
class RoadCrossingMode;
class SquareLane;

Move moveIn(const BrickTowerMode& tower);
Move moveIn(const PillarFlightMode& game);
Move moveIn(const PlatformJumpMode& game);
Move moveIn(const RoadCrossingMode& game);
Move moveIn(const SquareLane& lane);

} // namespace nivaro
