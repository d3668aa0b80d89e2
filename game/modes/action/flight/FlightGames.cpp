/*
 * Lists the flight games by id, each with the factories that build its variants.
 */
#include "game/modes/action/ActionGames.h"
#include "game/modes/action/flight/EighthMainGame.h"
#include "game/modes/action/flight/Mode110.h"
#include "game/modes/action/flight/Mode17.h"
#include "game/modes/action/flight/Mode39.h"
#include "game/modes/action/flight/Mode43.h"
#include "game/modes/action/flight/Mode90.h"
#include "game/modes/action/flight/Mode93.h"
#include "game/modes/action/flight/ModeUpUnder119.h"

namespace nivaro {

// Variants are either classes of their own, as in the Mode17 family, or one class repeated, as
// with Mode39, which picks its gap by sub-mode itself. Each repeat stands for a variant, so
// dropping one takes that variant away.
GameTable flightGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10002, {makeMode<Mode17>, makeMode<Mode17b>, makeMode<Mode17c>, makeMode<Mode17d>}},
        {10042, {makeMode<Mode43>}},
        {10045, {makeMode<Mode39>, makeMode<Mode39>, makeMode<Mode39>, makeMode<Mode39>}},
        {10083, {makeMode<Mode90>, makeMode<Mode90>, makeMode<Mode90>}},
        {10101, {makeMode<ModeUpUnder119>}},
        {97950, {makeMode<Mode93>}},
        {97960, {makeMode<EighthMainGame>}},
        {300007, {makeMode<Mode110>}},
    };
    // clang-format on
}

} // namespace nivaro
