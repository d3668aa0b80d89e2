/*
 * Asks the screen for each cell's centre just before the touch that needs it, so a chain of one
 * cell becomes a press and a lift on the same spot.
 */
#include "tests/support/ConnectBot.h"

namespace nivaro {

void dragChain(GameTest& player, const ConnectScreen& game, const std::vector<ConnectBoard::Cell>& chain, int finger) {
    ASSERT_FALSE(chain.empty());
    player.fingerDown(game.cellCentre(chain.front()), finger);
    player.step();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        player.fingerMove(game.cellCentre(chain[i]), finger);
        player.step();
    }
    player.fingerUp(game.cellCentre(chain.back()), finger);
    player.step();
}

} // namespace nivaro
