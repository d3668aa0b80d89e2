#include "game/modes/action/ActionGames.h"
#include "game/modes/action/brickstack/Mode112.h"
#include "game/modes/action/brickstack/ModeBricks118.h"

namespace nivaro {

GameTable brickStackGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10100, {makeMode<ModeBricks118>}},
        {300002, {makeMode<Mode112>}},
    };
    // clang-format on
}

} // namespace nivaro
