#include "game/modes/action/ActionGames.h"
#include "game/modes/action/stage3d/ModeFinalShift127.h"
#include "game/modes/action/stage3d/ModeGeometry134.h"
#include "game/modes/action/stage3d/ModeHop123.h"
#include "game/modes/action/stage3d/ModeJustRolling124.h"
#include "game/modes/action/stage3d/ModeTwist126.h"

namespace nivaro {

GameTable stage3DGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10103, {makeMode<ModeTwist126>}},
        {10106, {makeMode<ModeFinalShift127>}},
        {300013, {makeMode<ModeHop123>}},
        {300014, {makeMode<ModeJustRolling124>}},
        {300016, {makeMode<ModeTwist126>}},
        {300017, {makeMode<ModeFinalShift127>}},
        {300018, {makeMode<ModeGeometry134>}},
    };
    // clang-format on
}

} // namespace nivaro
