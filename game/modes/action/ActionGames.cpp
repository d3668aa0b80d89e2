#include "game/modes/action/puzzle/Mode27.h"
#include "game/modes/action/reflex/Mode158.h"
#include "game/modes/action/reflex/Mode159.h"
#include "game/modes/action/reflex/Mode46.h"
#include "game/modes/action/reflex/Mode7.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable actionGames() {
    return {
        {10016, {makeMode<Mode7>}},
        {10023, {makeMode<Mode27>, makeMode<Mode27b>}},
        {10048, {makeMode<Mode46>}},
        {10116, {makeMode<Mode158>}},
        {300032, {makeMode<Mode158>}},
        {300033, {makeMode<Mode159>}},
    };
}

} // namespace nivaro
