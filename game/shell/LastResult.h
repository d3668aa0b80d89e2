#pragma once

#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

/// Whether a player who comes from this screen has left a game's result behind.
bool showsResult(Screen screen);
/// Back to the result of the last game.
void goToLastResult();

} // namespace nivaro
