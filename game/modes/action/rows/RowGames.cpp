/*
 * Builds the table that ties each numeric game id to the functions that make its mode.
 */
#include "game/modes/action/ActionGames.h"
#include "game/modes/action/rows/Mode100.h"
#include "game/modes/action/rows/Mode16.h"
#include "game/modes/action/rows/Mode31.h"
#include "game/modes/action/rows/Mode48.h"
#include "game/modes/action/rows/Mode53.h"
#include "game/modes/action/rows/Mode55.h"
#include "game/modes/action/rows/Mode61.h"
#include "game/modes/action/rows/Mode67.h"
#include "game/modes/action/rows/Mode81.h"

namespace nivaro {

// An id can list the same maker several times, as 10053 does twice and 10062 five times; those
// entries build the same class. A mode added here also needs its header included above.
GameTable rowGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10011, {makeMode<Mode16>}},
        {10029, {makeMode<Mode31>}},
        {10044, {makeMode<Mode48>}},
        {10050, {makeMode<Mode53>}},
        {10053, {makeMode<Mode55>, makeMode<Mode55>}},
        {10058, {makeMode<Mode61>}},
        {10062, {makeMode<Mode67>, makeMode<Mode67>, makeMode<Mode67>, makeMode<Mode67>, makeMode<Mode67>}},
        {10077, {makeMode<Mode81>}},
        {10087, {makeMode<Mode100>}},
    };
    // clang-format on
}

} // namespace nivaro
