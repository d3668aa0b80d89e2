#include "game/modes/framework/ModeFactory.h"
#include "game/modes/tilelane/Mode1.h"
#include "game/modes/tilelane/Mode2.h"
#include "game/modes/tilelane/Mode51.h"
#include "game/modes/tilelane/Mode8.h"

namespace nivaro {

GameTable tileLaneGames() {
    return {
        {10001, {makeMode<Mode1>}},
        {10003, {makeMode<Mode2>}},
        {10028, {makeMode<Mode8>}},
        {10051, {makeMode<Mode51>, makeMode<Mode51b>}},
    };
}

} // namespace nivaro
