/*
 * Ties game numbers to the makers of the lane modes, in one table that is built anew and returned
 * by value on each call. The makers are only named here, not called, so building the table creates
 * no mode. Variants with a letter after the number, such as Mode20b, are used without an include
 * of that name, so they come in through the headers listed here. Adding a mode therefore takes an
 * entry in the table and, unless a listed header already declares it, an include.
 */
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/tilelane/Mode1.h"
#include "game/modes/tilelane/Mode10.h"
#include "game/modes/tilelane/Mode101.h"
#include "game/modes/tilelane/Mode11.h"
#include "game/modes/tilelane/Mode12.h"
#include "game/modes/tilelane/Mode13.h"
#include "game/modes/tilelane/Mode139.h"
#include "game/modes/tilelane/Mode14.h"
#include "game/modes/tilelane/Mode144.h"
#include "game/modes/tilelane/Mode15.h"
#include "game/modes/tilelane/Mode18.h"
#include "game/modes/tilelane/Mode19.h"
#include "game/modes/tilelane/Mode2.h"
#include "game/modes/tilelane/Mode20.h"
#include "game/modes/tilelane/Mode21.h"
#include "game/modes/tilelane/Mode22.h"
#include "game/modes/tilelane/Mode24.h"
#include "game/modes/tilelane/Mode25.h"
#include "game/modes/tilelane/Mode26.h"
#include "game/modes/tilelane/Mode28.h"
#include "game/modes/tilelane/Mode29.h"
#include "game/modes/tilelane/Mode3.h"
#include "game/modes/tilelane/Mode30.h"
#include "game/modes/tilelane/Mode32.h"
#include "game/modes/tilelane/Mode33.h"
#include "game/modes/tilelane/Mode34.h"
#include "game/modes/tilelane/Mode35.h"
#include "game/modes/tilelane/Mode4.h"
#include "game/modes/tilelane/Mode40.h"
#include "game/modes/tilelane/Mode42.h"
#include "game/modes/tilelane/Mode44.h"
#include "game/modes/tilelane/Mode45.h"
#include "game/modes/tilelane/Mode47.h"
#include "game/modes/tilelane/Mode5.h"
#include "game/modes/tilelane/Mode51.h"
#include "game/modes/tilelane/Mode52.h"
#include "game/modes/tilelane/Mode58.h"
#include "game/modes/tilelane/Mode59.h"
#include "game/modes/tilelane/Mode6.h"
#include "game/modes/tilelane/Mode74.h"
#include "game/modes/tilelane/Mode76.h"
#include "game/modes/tilelane/Mode8.h"
#include "game/modes/tilelane/Mode9.h"

namespace nivaro {

// The numbers do not follow the class names: 10003 makes Mode2, 10004 makes Mode3 and 10005 makes
// Mode20, so a mode has to be looked up and cannot be worked out from its number. They rise with
// gaps and none occurs twice. Where an entry has several makers, only their position tells them
// apart, and the plain class need not come first: 10010 lists Mode15b before Mode15, while 10005
// lists Mode20 before Mode20b. Sorting the makers by name would thus change which one stands
// first.
GameTable tileLaneGames() {
    return {
        {10001, {makeMode<Mode1>}},
        {10003, {makeMode<Mode2>}},
        {10004, {makeMode<Mode3>}},
        {10005, {makeMode<Mode20>, makeMode<Mode20b>}},
        {10006, {makeMode<Mode4>}},
        {10007, {makeMode<Mode12>}},
        {10008, {makeMode<Mode6>}},
        {10009, {makeMode<Mode5>}},
        {10010, {makeMode<Mode15b>, makeMode<Mode15>}},
        {10013, {makeMode<Mode10>}},
        {10014, {makeMode<Mode9>}},
        {10015, {makeMode<Mode19>}},
        {10017, {makeMode<Mode18>}},
        {10018, {makeMode<Mode25>, makeMode<Mode25b>, makeMode<Mode25c>, makeMode<Mode25d>, makeMode<Mode25e>}},
        {10019, {makeMode<Mode13>}},
        {10020, {makeMode<Mode26>}},
        {10021, {makeMode<Mode24>, makeMode<Mode24b>, makeMode<Mode24c>}},
        {10022, {makeMode<Mode11>, makeMode<Mode11b>}},
        {10024, {makeMode<Mode14>}},
        {10025, {makeMode<Mode33>}},
        {10026, {makeMode<Mode21>, makeMode<Mode21b>}},
        {10027, {makeMode<Mode22>, makeMode<Mode22b>}},
        {10028, {makeMode<Mode8>}},
        {10030, {makeMode<Mode28>}},
        {10031, {makeMode<Mode30>}},
        {10032, {makeMode<Mode32>}},
        {10033, {makeMode<Mode34>}},
        {10035, {makeMode<Mode35>}},
        {10038, {makeMode<Mode40>}},
        {10040, {makeMode<Mode42>}},
        {10041, {makeMode<Mode44>}},
        {10043, {makeMode<Mode47>}},
        {10046, {makeMode<Mode45>}},
        {10049, {makeMode<Mode52>}},
        {10051, {makeMode<Mode51>, makeMode<Mode51b>}},
        {10054, {makeMode<Mode59>}},
        {10056, {makeMode<Mode58>}},
        {10057, {makeMode<Mode29>}},
        {10067, {makeMode<Mode74>}},
        {10070, {makeMode<Mode76>}},
        {10086, {makeMode<Mode101>, makeMode<Mode101b>}},
        {10107, {makeMode<Mode139>}},
        {10110, {makeMode<Mode144>}},
    };
}

} // namespace nivaro
