#include "game/modes/action/ActionGames.h"
#include "game/modes/action/in_out/Mode105.h"
#include "game/modes/action/in_out/Mode105b.h"

namespace nivaro {

GameTable inOutGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10099, {makeMode<Mode105>, makeMode<Mode105>, makeMode<Mode105b>}},
        {300005, {makeMode<Mode105>, makeMode<Mode105>, makeMode<Mode105b>}},
    };
    // clang-format on
}

} // namespace nivaro
