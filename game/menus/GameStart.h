#pragma once

#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

class Widget;

void sayComingSoon();

/// Asks the router for a game, and answers whether there is one. If not, the player is told so and the menu is still
/// the router's screen.
bool tryToStart(int gameID, int modeID, Slide transition, Screen kind = Screen::game);

/// What a tap on a game's button in the browser does: a note sounds, and the button cannot start the game twice.
void onEnterGameEvt2(Widget& button, int gameID, int modeID, Slide transition);

/// The side from which a game's row has it come in.
Slide startTransitionOf(int gameID);

} // namespace nivaro
