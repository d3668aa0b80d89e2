#pragma once

#include "game/modes/tilelane/CannonTileMode.h"
#include "tests/support/TileBot.h"

namespace nivaro {

/// The touch that sends a ball to where the tile will be by then.
Vec2 aimAt(const CannonTileMode& game, const Tile& tile);
/// Shoots at the tiles from the lowest up, no faster than a person can and never past a bomb, until the condition holds
/// or the game is lost.
void shootUntil(TileBot& bot, const CannonTileMode& game, const std::function<bool()>& condition);

} // namespace nivaro
