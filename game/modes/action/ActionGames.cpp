#include "game/modes/action/puzzle/Mode27.h"
#include "game/modes/action/reflex/Mode109.h"
#include "game/modes/action/reflex/Mode36.h"
#include "game/modes/action/reflex/Mode46.h"
#include "game/modes/action/reflex/Mode60.h"
#include "game/modes/action/reflex/Mode7.h"
#include "game/modes/action/reflex/Mode80.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable actionGames() {
    return {
        {10016, {makeMode<Mode7>}},
        {10023, {makeMode<Mode27>, makeMode<Mode27b>}},
        {10034, {makeMode<Mode36>}},
        {10048, {makeMode<Mode46>}},
        {10059, {makeMode<Mode60>}},
        {10075, {makeMode<Mode80>}},
        {10094, {makeMode<Mode109>, makeMode<Mode109b>}},
    };
}

} // namespace nivaro
