#include "game/modes/action/ActionGames.h"
#include "game/modes/action/stairs/StairsMode.h"

namespace nivaro {

GameTable stairsGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        // Every sub-mode beyond the four climbs as the first does.
        {10076, {makeMode<Mode79a>, makeMode<Mode79b>, makeMode<Mode79c>, makeMode<Mode79d>, makeMode<Mode79a>}},
    };
    // clang-format on
}

} // namespace nivaro
