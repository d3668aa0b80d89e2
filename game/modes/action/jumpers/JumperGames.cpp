#include "game/modes/action/ActionGames.h"
#include "game/modes/action/jumpers/Mode108.h"
#include "game/modes/action/jumpers/Mode36.h"

namespace nivaro {

GameTable jumperGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10034, {makeMode<Mode36>}},
        {10098, {makeMode<Mode108>}},
        {300009, {makeMode<Mode108>}},
    };
    // clang-format on
}

} // namespace nivaro
