#include "game/modes/action/ActionGames.h"
#include "game/modes/action/strike/Mode77.h"

namespace nivaro {

GameTable strikeGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10073, {makeMode<Mode77>}},
    };
    // clang-format on
}

} // namespace nivaro
