#include "game/festivals/halloween/HallowMode2.h"
#include "game/festivals/halloween/HallowMode3.h"
#include "game/festivals/halloween/HallowMode4.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable halloweenGames() {
    return {
        {400002018, {makeMode<HallowMode2>}},
        // The bounce has four sub-modes, though its built-in entry lists one.
        {400002019, {makeMode<HallowMode3>}, 4},
        {400002020, {makeMode<HallowMode4>}},
    };
}

} // namespace nivaro
