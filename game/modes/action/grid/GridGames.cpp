#include "game/modes/action/ActionGames.h"
#include "game/modes/action/grid/Mode83.h"

namespace nivaro {

GameTable gridGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10080, {makeMode<Mode83>}},
        {20002, {makeMode<Mode83>}},
    };
    // clang-format on
}

} // namespace nivaro
