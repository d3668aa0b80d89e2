/*
 * Lists the physics games by numeric id, each with the makers of the modes it is built from. It
 * holds no state: the table is built afresh on each call. An id may list several makers, and one
 * mode class may serve several ids.
 */
#include "game/modes/action/ActionGames.h"
#include "game/modes/action/physics/Mode106.h"
#include "game/modes/action/physics/Mode114.h"
#include "game/modes/action/physics/Mode116.h"
#include "game/modes/action/physics/Mode128.h"
#include "game/modes/action/physics/Mode137.h"
#include "game/modes/action/physics/Mode145.h"
#include "game/modes/action/physics/Mode147.h"
#include "game/modes/action/physics/Mode148.h"
#include "game/modes/action/physics/Mode150.h"
#include "game/modes/action/physics/Mode151.h"
#include "game/modes/action/physics/Mode152.h"
#include "game/modes/action/physics/Mode153.h"
#include "game/modes/action/physics/Mode154.h"
#include "game/modes/action/physics/Mode155.h"
#include "game/modes/action/physics/Mode156.h"
#include "game/modes/action/physics/Mode157.h"
#include "game/modes/action/physics/Mode158.h"
#include "game/modes/action/physics/Mode159.h"
#include "game/modes/action/physics/Mode160.h"
#include "game/modes/action/physics/ModeBottleFlip3D125.h"

namespace nivaro {

// Mode128, Mode151, Mode153, Mode156 and Mode158 each stand under two ids, one in the 10000s and
// one in the 300000s, so a change to one of these classes reaches both games. Id 10097 lists the
// same maker four times, so its list has four entries although they all build Mode114. A new game
// needs its mode's header above and a line here at the place its id gives it.
GameTable physicsGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10092, {makeMode<Mode106>}},
        {10095, {makeMode<Mode116>}},
        {10097, {makeMode<Mode114>, makeMode<Mode114>, makeMode<Mode114>, makeMode<Mode114>}},
        {10104, {makeMode<Mode128>}},
        {10108, {makeMode<Mode137>}},
        {10109, {makeMode<Mode145>}},
        {10111, {makeMode<Mode147>}},
        {10112, {makeMode<Mode148>}},
        {10113, {makeMode<Mode153>}},
        {10114, {makeMode<Mode151>}},
        {10115, {makeMode<Mode156>}},
        {10116, {makeMode<Mode158>}},
        {300015, {makeMode<ModeBottleFlip3D125>}},
        {300019, {makeMode<Mode128>}},
        {300024, {makeMode<Mode150>}},
        {300025, {makeMode<Mode151>}},
        {300026, {makeMode<Mode152>}},
        {300027, {makeMode<Mode153>}},
        {300028, {makeMode<Mode154>}},
        {300029, {makeMode<Mode155>}},
        {300030, {makeMode<Mode156>}},
        {300031, {makeMode<Mode157>}},
        {300032, {makeMode<Mode158>}},
        {300033, {makeMode<Mode159>}},
        {300034, {makeMode<Mode160>}},
    };
    // clang-format on
}

} // namespace nivaro
