#pragma once

#include "game/modes/action/puzzle/Mode27.h"

namespace nivaro {

class GameTest;

/// One swipe over a row of the lower grid, counted from the bottom: to the right for 1, to the left for -1.
void swipeRow(GameTest& player, const Mode27& game, int row, int direction);
/// Makes the moves that the game answers until the rows are in place, and waits for the next level.
void alignRows(GameTest& player, const Mode27& game);

} // namespace nivaro
