/*
 * Ties each New Year game ID to its mode makers, one for each sub-mode: four for 600000, two for
 * 600001, one for 600003.
 */
#include "game/festivals/newyear/NewYearMode1.h"
#include "game/festivals/newyear/NewYearMode2.h"
#include "game/festivals/newyear/NewYearMode4.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable newYearGames() {
    return {
        {600000, {makeMode<NewYearMode1>, makeMode<NewYearMode1>, makeMode<NewYearMode1>, makeMode<NewYearMode1>}},
        {600001, {makeMode<NewYearMode2>, makeMode<NewYearMode2>}},
        {600003, {makeMode<NewYearMode4>}},
    };
}

} // namespace nivaro
