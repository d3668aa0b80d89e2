#include "game/modes/action/bricks/Mode113.h"
#include "game/modes/action/dodge/Mode54.h"
#include "game/modes/action/dodge/Mode72.h"
#include "game/modes/action/dodge/Mode73.h"
#include "game/modes/action/flight/Mode17.h"
#include "game/modes/action/flight/Mode39.h"
#include "game/modes/action/flight/Mode90.h"
#include "game/modes/action/grid/Mode83.h"
#include "game/modes/action/in_out/Mode105.h"
#include "game/modes/action/in_out/Mode105b.h"
#include "game/modes/action/lanes/Mode23a.h"
#include "game/modes/action/locks/Mode75.h"
#include "game/modes/action/locks/Mode75b.h"
#include "game/modes/action/match/Mode104.h"
#include "game/modes/action/match/Mode68.h"
#include "game/modes/action/match/Mode69.h"
#include "game/modes/action/physics/Mode106.h"
#include "game/modes/action/physics/Mode116.h"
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
#include "game/modes/action/physics/Mode160.h"
#include "game/modes/action/physics/ModeBottleFlip3D125.h"
#include "game/modes/action/puzzle/Mode103.h"
#include "game/modes/action/puzzle/Mode111.h"
#include "game/modes/action/puzzle/Mode131.h"
#include "game/modes/action/puzzle/Mode132.h"
#include "game/modes/action/puzzle/Mode27.h"
#include "game/modes/action/puzzle/Mode49.h"
#include "game/modes/action/puzzle/Mode86.h"
#include "game/modes/action/puzzle/Mode95.h"
#include "game/modes/action/puzzle/ModeConnect120.h"
#include "game/modes/action/reflex/EighthMainGame.h"
#include "game/modes/action/reflex/MBSortingLayer.h"
#include "game/modes/action/reflex/Mode100.h"
#include "game/modes/action/reflex/Mode107.h"
#include "game/modes/action/reflex/Mode108.h"
#include "game/modes/action/reflex/Mode109.h"
#include "game/modes/action/reflex/Mode115.h"
#include "game/modes/action/reflex/Mode117.h"
#include "game/modes/action/reflex/Mode128.h"
#include "game/modes/action/reflex/Mode129.h"
#include "game/modes/action/reflex/Mode130.h"
#include "game/modes/action/reflex/Mode135.h"
#include "game/modes/action/reflex/Mode158.h"
#include "game/modes/action/reflex/Mode159.h"
#include "game/modes/action/reflex/Mode36.h"
#include "game/modes/action/reflex/Mode37.h"
#include "game/modes/action/reflex/Mode41.h"
#include "game/modes/action/reflex/Mode43.h"
#include "game/modes/action/reflex/Mode46.h"
#include "game/modes/action/reflex/Mode50.h"
#include "game/modes/action/reflex/Mode60.h"
#include "game/modes/action/reflex/Mode61.h"
#include "game/modes/action/reflex/Mode63.h"
#include "game/modes/action/reflex/Mode7.h"
#include "game/modes/action/reflex/Mode70.h"
#include "game/modes/action/reflex/Mode77.h"
#include "game/modes/action/reflex/Mode80.h"
#include "game/modes/action/reflex/Mode85.h"
#include "game/modes/action/reflex/Mode89.h"
#include "game/modes/action/reflex/Mode92.h"
#include "game/modes/action/reflex/Mode93.h"
#include "game/modes/action/reflex/Mode94.h"
#include "game/modes/action/reflex/Mode96.h"
#include "game/modes/action/reflex/Mode97.h"
#include "game/modes/action/reflex/Mode98.h"
#include "game/modes/action/reflex/ModeBricks118.h"
#include "game/modes/action/reflex/ModeBubblePopMode121.h"
#include "game/modes/action/reflex/ModeFidgetSpinner136.h"
#include "game/modes/action/rows/Mode16.h"
#include "game/modes/action/rows/Mode67.h"
#include "game/modes/action/slice/Mode64.h"
#include "game/modes/action/stage3d/ModeFinalShift127.h"
#include "game/modes/action/stage3d/ModeGeometry134.h"
#include "game/modes/action/stage3d/ModeHop123.h"
#include "game/modes/action/stage3d/ModeJustRolling124.h"
#include "game/modes/action/tower/Mode91.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

GameTable actionGames() {
    // One game a line, in the order of their ids.
    // clang-format off
    return {
        {10002, {makeMode<Mode17>, makeMode<Mode17b>, makeMode<Mode17c>, makeMode<Mode17d>}},
        {10011, {makeMode<Mode16>}},
        {10012, {makeMode<Mode23a>, makeMode<Mode23b>, makeMode<Mode23c>, makeMode<Mode23d>}},
        {10016, {makeMode<Mode7>}},
        {10023, {makeMode<Mode27>, makeMode<Mode27b>}},
        {10034, {makeMode<Mode36>}},
        {10036, {makeMode<Mode37>}},
        {10039, {makeMode<Mode41>}},
        {10042, {makeMode<Mode43>}},
        {10045, {makeMode<Mode39>, makeMode<Mode39>, makeMode<Mode39>, makeMode<Mode39>}},
        {10047, {makeMode<Mode49>, makeMode<Mode49>}},
        {10048, {makeMode<Mode46>}},
        {10052, {makeMode<Mode50>}},
        {10055, {makeMode<Mode54>}},
        {10058, {makeMode<Mode61>}},
        {10059, {makeMode<Mode60>}},
        {10060, {makeMode<Mode63>}},
        {10062, {makeMode<Mode67>, makeMode<Mode67>, makeMode<Mode67>, makeMode<Mode67>, makeMode<Mode67>}},
        {10063, {makeMode<Mode73>}},
        {10064, {makeMode<Mode70>}},
        {10065, {makeMode<Mode68>}},
        // The ring, and the square track for every other sub-mode.
        {10066, {makeMode<Mode72>}},
        {10069, {makeMode<Mode75>, makeMode<Mode75b>}},
        {10071, {makeMode<Mode64>, makeMode<Mode64>, makeMode<Mode64>}},
        {10072, {makeMode<Mode69>, makeMode<Mode69>, makeMode<Mode69>}},
        {10073, {makeMode<Mode77>}},
        {10075, {makeMode<Mode80>}},
        {10079, {makeMode<Mode85>}},
        {10082, {makeMode<Mode89>}},
        {10080, {makeMode<Mode83>}},
        {10083, {makeMode<Mode90>, makeMode<Mode90>, makeMode<Mode90>}},
        {10084, {makeMode<Mode94>}},
        {10087, {makeMode<Mode100>}},
        {10088, {makeMode<Mode98>}},
        {10089, {makeMode<Mode96>}},
        {10090, {makeMode<Mode104>, makeMode<Mode104>}},
        {10091, {makeMode<Mode107>}},
        {10092, {makeMode<Mode106>}},
        {10093, {makeMode<Mode115>}},
        {10094, {makeMode<Mode109>, makeMode<Mode109b>}},
        {10095, {makeMode<Mode116>}},
        {10096, {makeMode<Mode117>}},
        {10098, {makeMode<Mode108>}},
        {10099, {makeMode<Mode105>, makeMode<Mode105>, makeMode<Mode105b>}},
        {10100, {makeMode<ModeBricks118>}},
        {10102, {makeMode<ModeBubblePopMode121>}},
        {10104, {makeMode<Mode128>}},
        {10105, {makeMode<Mode130>}},
        {10106, {makeMode<ModeFinalShift127>}},
        {10108, {makeMode<Mode137>}},
        {10109, {makeMode<Mode145>}},
        {10111, {makeMode<Mode147>}},
        {10112, {makeMode<Mode148>}},
        {10113, {makeMode<Mode153>}},
        {10114, {makeMode<Mode151>}},
        {10115, {makeMode<Mode156>}},
        {10116, {makeMode<Mode158>}},
        {20001, {makeMode<Mode86>}},
        {20002, {makeMode<Mode83>}},
        {20005, {makeMode<Mode95>}},
        {20006, {makeMode<Mode103>, makeMode<Mode103>}},
        {20007, {makeMode<ModeConnect120>}},
        {97900, {makeMode<Mode91>}},
        {97950, {makeMode<Mode93>}},
        {97953, {makeMode<Mode135>}},
        {97955, {makeMode<ModeFidgetSpinner136>}},
        {97960, {makeMode<EighthMainGame>}},
        // Only the first of the two drains its time bar.
        {300001, {makeMode<Mode97>, makeMode<Mode97>, makeMode<Mode97>}},
        {300003, {makeMode<Mode92>, makeMode<Mode92>}},
        {300005, {makeMode<Mode105>, makeMode<Mode105>, makeMode<Mode105b>}},
        {300006, {makeMode<Mode103>, makeMode<Mode103>}},
        {300008, {makeMode<Mode113>}},
        {300009, {makeMode<Mode108>}},
        {300010, {makeMode<Mode111>}},
        {300012, {makeMode<MBSortingLayer>}},
        {300013, {makeMode<ModeHop123>}},
        {300014, {makeMode<ModeJustRolling124>}},
        {300015, {makeMode<ModeBottleFlip3D125>}},
        {300017, {makeMode<ModeFinalShift127>}},
        {300018, {makeMode<ModeGeometry134>}},
        {300019, {makeMode<Mode128>}},
        {300020, {makeMode<Mode130>}},
        {300021, {makeMode<Mode129>}},
        {300022, {makeMode<Mode131>}},
        {300023, {makeMode<Mode132>}},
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
