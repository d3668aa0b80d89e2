#include "game/modes/action/puzzle/Mode111.h"
#include "game/modes/action/puzzle/Mode27.h"
#include "game/modes/action/puzzle/Mode86.h"
#include "game/modes/action/reflex/Mode46.h"
#include "game/modes/action/reflex/Mode7.h"
#include "game/modes/action/reflex/Mode70.h"
#include "game/modes/action/reflex/ModeFidgetSpinner136.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable actionGames() {
    return {
        {10016, {makeMode<Mode7>}},    {10023, {makeMode<Mode27>, makeMode<Mode27b>}},
        {10048, {makeMode<Mode46>}},   {10064, {makeMode<Mode70>}},
        {20001, {makeMode<Mode86>}},   {97955, {makeMode<ModeFidgetSpinner136>}},
        {300010, {makeMode<Mode111>}},
    };
}

} // namespace nivaro
