#include "game/modes/action/ActionGames.h"
#include "game/modes/action/minigames/Mode129.h"
#include "game/modes/action/minigames/Mode130.h"
#include "game/modes/action/minigames/Mode131.h"
#include "game/modes/action/minigames/Mode132.h"
#include "game/modes/action/minigames/Mode135.h"

namespace nivaro {

GameTable miniGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10105, {makeMode<Mode130>}},
        {97953, {makeMode<Mode135>}},
        {300020, {makeMode<Mode130>}},
        {300021, {makeMode<Mode129>}},
        {300022, {makeMode<Mode131>}},
        {300023, {makeMode<Mode132>}},
    };
    // clang-format on
}

} // namespace nivaro
