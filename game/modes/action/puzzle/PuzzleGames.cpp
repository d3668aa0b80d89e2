/*
 * Builds the table that leads from a game's id to the makers of its modes. An id may list several
 * makers, the same mode may stand twice under one id, as Mode49 does, and two ids may share a
 * mode, as with Mode103. A new mode needs its header here as well as its entry.
 */
#include "game/modes/action/ActionGames.h"
#include "game/modes/action/puzzle/Mode103.h"
#include "game/modes/action/puzzle/Mode111.h"
#include "game/modes/action/puzzle/Mode27.h"
#include "game/modes/action/puzzle/Mode49.h"
#include "game/modes/action/puzzle/Mode86.h"
#include "game/modes/action/puzzle/Mode88.h"
#include "game/modes/action/puzzle/Mode95.h"
#include "game/modes/action/puzzle/Mode99.h"
#include "game/modes/action/puzzle/ModeConnect120.h"

namespace nivaro {

GameTable puzzleGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10023, {makeMode<Mode27>, makeMode<Mode27b>}},
        {10047, {makeMode<Mode49>, makeMode<Mode49>}},
        {10085, {makeMode<Mode99>}},
        {20001, {makeMode<Mode86>}},
        {20004, {makeMode<Mode88>}},
        {20005, {makeMode<Mode95>}},
        {20006, {makeMode<Mode103>, makeMode<Mode103>}},
        {20007, {makeMode<ModeConnect120>}},
        {300006, {makeMode<Mode103>, makeMode<Mode103>}},
        {300010, {makeMode<Mode111>}},
    };
    // clang-format on
}

} // namespace nivaro
