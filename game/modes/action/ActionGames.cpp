#include "game/modes/action/puzzle/Mode27.h"
#include "game/modes/action/reflex/Mode117.h"
#include "game/modes/action/reflex/Mode46.h"
#include "game/modes/action/reflex/Mode7.h"
#include "game/modes/action/reflex/Mode85.h"
#include "game/modes/action/tower/Mode91.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable actionGames() {
    return {
        {10016, {makeMode<Mode7>}},   {10023, {makeMode<Mode27>, makeMode<Mode27b>}},
        {10048, {makeMode<Mode46>}},  {10079, {makeMode<Mode85>}},
        {10096, {makeMode<Mode117>}}, {97900, {makeMode<Mode91>}},
    };
}

} // namespace nivaro
