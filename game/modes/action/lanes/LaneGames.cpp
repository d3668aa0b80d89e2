#include "game/modes/action/ActionGames.h"
#include "game/modes/action/lanes/Mode102.h"
#include "game/modes/action/lanes/Mode23a.h"
#include "game/modes/action/lanes/Mode37.h"

namespace nivaro {

GameTable laneGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10012, {makeMode<Mode23a>, makeMode<Mode23b>, makeMode<Mode23c>, makeMode<Mode23d>}},
        {10036, {makeMode<Mode37>}},
        {300004, {makeMode<Mode102>}},
    };
    // clang-format on
}

} // namespace nivaro
