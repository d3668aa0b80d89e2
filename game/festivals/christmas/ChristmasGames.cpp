#include "game/festivals/christmas/ChristmasMode1.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable christmasGames() {
    // One game a line, in the order of their ids. They have no row in the mode table, so each has as many sub-modes
    // as classes here.
    // clang-format off
    return {
        {500000, {makeMode<ChristmasMode1>, makeMode<ChristmasMode1>, makeMode<ChristmasMode1>, makeMode<ChristmasMode1>}},
    };
    // clang-format on
}

} // namespace nivaro
