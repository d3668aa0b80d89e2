/*
 * Pairs the id of each matching game with the factories that build its variants.
 */
#include "game/modes/action/ActionGames.h"
#include "game/modes/action/match/MBSortingLayer.h"
#include "game/modes/action/match/Mode104.h"
#include "game/modes/action/match/Mode107.h"
#include "game/modes/action/match/Mode109.h"
#include "game/modes/action/match/Mode68.h"
#include "game/modes/action/match/Mode69.h"
#include "game/modes/action/match/Mode82.h"
#include "game/modes/action/match/Mode92.h"

namespace nivaro {

// The list behind an id has one factory for each variant. Mode104 stands twice under 10090 and
// tells its two styles apart by modeID, while 10094 names a class for each, Mode109 and Mode109b.
GameTable matchGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10065, {makeMode<Mode68>}},
        {10072, {makeMode<Mode69>, makeMode<Mode69>, makeMode<Mode69>}},
        {10078, {makeMode<Mode82>, makeMode<Mode82>, makeMode<Mode82>}},
        {10090, {makeMode<Mode104>, makeMode<Mode104>}},
        {10091, {makeMode<Mode107>}},
        {10094, {makeMode<Mode109>, makeMode<Mode109b>}},
        {300003, {makeMode<Mode92>, makeMode<Mode92>}},
        {300012, {makeMode<MBSortingLayer>}},
    };
    // clang-format on
}

} // namespace nivaro
