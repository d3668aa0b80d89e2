#include "game/modes/action/ActionGames.h"
#include "game/modes/action/slice/Mode64.h"

namespace nivaro {

GameTable sliceGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10071, {makeMode<Mode64>, makeMode<Mode64>, makeMode<Mode64>}},
    };
    // clang-format on
}

} // namespace nivaro
