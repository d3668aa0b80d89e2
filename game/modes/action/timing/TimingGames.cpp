/*
 * Pairs each game's id with the function that makes its mode.
 */
#include "game/modes/action/ActionGames.h"
#include "game/modes/action/timing/Mode115.h"
#include "game/modes/action/timing/Mode41.h"
#include "game/modes/action/timing/Mode80.h"
#include "game/modes/action/timing/Mode85.h"
#include "game/modes/action/timing/Mode94.h"
#include "game/modes/action/timing/Mode96.h"
#include "game/modes/action/timing/ModeBubblePopMode121.h"
#include "game/modes/action/timing/ModeFidgetSpinner136.h"

namespace nivaro {

// A new game needs its header included above and a line here. The ids do not follow the numbers in
// the class names (10075 makes Mode80), so neither can be worked out from the other.
GameTable timingGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10039, {makeMode<Mode41>}},
        {10075, {makeMode<Mode80>}},
        {10079, {makeMode<Mode85>}},
        {10084, {makeMode<Mode94>}},
        {10089, {makeMode<Mode96>}},
        {10093, {makeMode<Mode115>}},
        {10102, {makeMode<ModeBubblePopMode121>}},
        {97955, {makeMode<ModeFidgetSpinner136>}},
    };
    // clang-format on
}

} // namespace nivaro
