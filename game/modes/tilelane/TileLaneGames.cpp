#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable tileLaneGames() {
    return {};
}

} // namespace nivaro
