/*
 * Ties each Halloween game ID to a list of mode makers, with one maker for each sub-mode.
 */
#include "game/festivals/halloween/HallowMode1.h"
#include "game/festivals/halloween/HallowMode2.h"
#include "game/festivals/halloween/HallowMode3.h"
#include "game/festivals/halloween/HallowMode4.h"
#include "game/festivals/halloween/HallowMode5.h"
#include "game/festivals/halloween/HallowMode6.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable halloweenGames() {
    // The bounce has four sub-modes, though its entry lists one.
    const auto bounce = makeMode<HallowMode3>;
    const auto race = makeMode<HallowMode1>;
    // A class that serves several sub-modes is repeated once for each of them, so 400002017 has
    // four makers and 400002021 has three.
    return {
        {400002017, {race, race, race, race}},
        {400002018, {makeMode<HallowMode2>}},
        {400002019, {bounce, bounce, bounce, bounce}},
        {400002020, {makeMode<HallowMode4>}},
        {400002021, {makeMode<HallowMode5>, makeMode<HallowMode5>, makeMode<HallowMode5>}},
        {400002022, {makeMode<HallowMode6>}},
    };
}

} // namespace nivaro
