#include "game/modes/action/ActionGames.h"
#include "game/modes/action/zigzag/Mode117.h"
#include "game/modes/action/zigzag/Mode78.h"

namespace nivaro {

GameTable zigzagGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10074, {makeMode<Mode78>}},
        {10096, {makeMode<Mode117>}},
    };
    // clang-format on
}

} // namespace nivaro
