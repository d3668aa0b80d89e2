/*
 * Times a storm's flashes: one after firstFlash seconds, then one per period.
 */
#include "game/modes/mix/Storm.h"

namespace nivaro {

Storm::Storm(StormTimes times) : times(times), mask(add<LightningMask>()) {
    scheduleOnce(&Storm::lightningStart, times.firstFlash);
}

void Storm::lightningStart() {
    // The repeating timer waits a full period first, so the first flash is called directly. The
    // defaults give flashes at 5, 10 and 15 seconds.
    lightingAni();
    schedule(&Storm::lightingAni, times.period);
}

} // namespace nivaro
