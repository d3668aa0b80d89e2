#include "game/modes/action/ActionGames.h"
#include "game/modes/action/bricks/Mode113.h"

namespace nivaro {

GameTable brickGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {300008, {makeMode<Mode113>}},
    };
    // clang-format on
}

} // namespace nivaro
