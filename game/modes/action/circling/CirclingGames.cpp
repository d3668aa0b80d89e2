#include "game/modes/action/ActionGames.h"
#include "game/modes/action/circling/Mode65.h"
#include "game/modes/action/circling/Mode65B.h"
#include "game/modes/action/circling/Mode89.h"
#include "game/modes/action/circling/Mode97.h"

namespace nivaro {

GameTable circlingGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        // Any sub-mode beyond the two has no game.
        {10061, {makeMode<Mode65>, makeMode<Mode65B>, nullptr}},
        {10082, {makeMode<Mode89>}},
        // Only the first of the two drains its time bar.
        {300001, {makeMode<Mode97>, makeMode<Mode97>, makeMode<Mode97>}},
    };
    // clang-format on
}

} // namespace nivaro
