#include "game/modes/action/ActionGames.h"
#include "game/modes/action/crossing/Mode50.h"

namespace nivaro {

GameTable crossingGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10052, {makeMode<Mode50>}},
    };
    // clang-format on
}

} // namespace nivaro
