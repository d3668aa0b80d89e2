#include "game/modes/action/ActionGames.h"
#include "game/modes/action/locks/Mode75.h"
#include "game/modes/action/locks/Mode75b.h"
#include "game/modes/action/locks/Mode87.h"

namespace nivaro {

GameTable lockGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10069, {makeMode<Mode75>, makeMode<Mode75b>}},
        {10081, {makeMode<Mode87>}},
    };
    // clang-format on
}

} // namespace nivaro
