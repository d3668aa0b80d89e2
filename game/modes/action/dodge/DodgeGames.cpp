#include "game/modes/action/ActionGames.h"
#include "game/modes/action/dodge/Mode54.h"
#include "game/modes/action/dodge/Mode60.h"
#include "game/modes/action/dodge/Mode71.h"
#include "game/modes/action/dodge/Mode72.h"
#include "game/modes/action/dodge/Mode73.h"
#include "game/modes/action/dodge/Mode98.h"

namespace nivaro {

GameTable dodgeGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10055, {makeMode<Mode54>}},
        {10059, {makeMode<Mode60>}},
        {10063, {makeMode<Mode73>}},
        // The ring, and the square track for every other sub-mode.
        {10066, {makeMode<Mode72>}},
        {10068, {makeMode<Mode71>}},
        {10088, {makeMode<Mode98>}},
    };
    // clang-format on
}

} // namespace nivaro
