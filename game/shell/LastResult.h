#pragma once

#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

/// A game that was left before its end leaves none.
bool hasLastResult();
/// Whether a player who comes from this screen has left a game's result behind.
bool showsResult(Screen screen);
/// Back to the result of the last game.
void goToLastResult();
/// Starts the game of the last result again: a mix as a mix, and any other game as this `kind`.
void replayLastGame(Screen kind = Screen::game);

} // namespace nivaro
