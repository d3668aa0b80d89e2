#pragma once

#include "game/modes/tilelane/CannonTileMode.h"
#include "tests/support/TileBot.h"

namespace nivaro {

/// Makes the shots that the game answers for a good player, each frame, until the condition holds or the game is lost.
void shootUntil(TileBot& bot, const CannonTileMode& game, const std::function<bool()>& condition);

} // namespace nivaro
