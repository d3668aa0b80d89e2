#include "game/modes/action/ActionGames.h"
#include "game/modes/action/odd_one/Mode63.h"
#include "game/modes/action/odd_one/Mode70.h"

namespace nivaro {

GameTable oddOneGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10060, {makeMode<Mode63>}},
        {10064, {makeMode<Mode70>}},
    };
    // clang-format on
}

} // namespace nivaro
