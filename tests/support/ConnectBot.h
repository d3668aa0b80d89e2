#pragma once

#include "game/modes/action/puzzle/ConnectScreen.h"
#include "tests/support/GameTest.h"

namespace nivaro {

/// Drags one finger through the cells, a frame on each, and lifts it on the last.
void dragChain(GameTest& player, const ConnectScreen& game, const std::vector<ConnectBoard::Cell>& chain,
               int finger = 0);

} // namespace nivaro
