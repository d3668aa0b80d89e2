#include "game/modes/action/physics/Mode160.h"
#include "game/modes/action/puzzle/Mode27.h"
#include "game/modes/action/puzzle/Mode49.h"
#include "game/modes/action/reflex/Mode46.h"
#include "game/modes/action/reflex/Mode7.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable actionGames() {
    return {
        {10016, {makeMode<Mode7>}},
        {10023, {makeMode<Mode27>, makeMode<Mode27b>}},
        {10047, {makeMode<Mode49>, makeMode<Mode49>}},
        {10048, {makeMode<Mode46>}},
        {300034, {makeMode<Mode160>}},
    };
}

} // namespace nivaro
