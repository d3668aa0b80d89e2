#include "game/modes/action/ActionGames.h"
#include "game/modes/action/tower/Mode38.h"
#include "game/modes/action/tower/Mode91.h"

namespace nivaro {

GameTable towerGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10037, {makeMode<Mode38>}},
        {97900, {makeMode<Mode91>}},
    };
    // clang-format on
}

} // namespace nivaro
