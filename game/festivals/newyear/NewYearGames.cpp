#include "game/festivals/newyear/NewYearMode4.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable newYearGames() {
    return {
        {600003, {makeMode<NewYearMode4>}},
    };
}

} // namespace nivaro
