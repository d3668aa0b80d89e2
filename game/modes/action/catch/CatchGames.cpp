#include "game/modes/action/ActionGames.h"
#include "game/modes/action/catch/Mode84.h"

namespace nivaro {

GameTable catchGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {20003, {makeMode<Mode84>, makeMode<Mode84>, makeMode<Mode84>}},
    };
    // clang-format on
}

} // namespace nivaro
