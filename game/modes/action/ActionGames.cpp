#include "game/modes/action/puzzle/Mode27.h"
#include "game/modes/action/puzzle/ModeConnect120.h"
#include "game/modes/action/reflex/EighthMainGame.h"
#include "game/modes/action/reflex/Mode46.h"
#include "game/modes/action/reflex/Mode7.h"
#include "game/modes/action/reflex/Mode70.h"
#include "game/modes/action/reflex/ModeFidgetSpinner136.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable actionGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10016, {makeMode<Mode7>}},
        {10023, {makeMode<Mode27>, makeMode<Mode27b>}},
        {10048, {makeMode<Mode46>}},
        {10064, {makeMode<Mode70>}},
        {20007, {makeMode<ModeConnect120>}},
        {97955, {makeMode<ModeFidgetSpinner136>}},
        {97960, {makeMode<EighthMainGame>}},
    };
    // clang-format on
}

} // namespace nivaro
