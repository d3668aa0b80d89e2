#include "game/modes/action/ActionGames.h"
#include "game/modes/action/tiles/Mode46.h"
#include "game/modes/action/tiles/Mode7.h"

namespace nivaro {

GameTable tileGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10016, {makeMode<Mode7>}},
        {10048, {makeMode<Mode46>}},
    };
    // clang-format on
}

} // namespace nivaro
