#pragma once

#include "game/modes/action/boards/PillarFlightMode.h"
#include "game/modes/mix/Storm.h"

namespace nivaro {

/// The flight between the pillars, under a storm.
class MixMode4 final : public StormMix<PillarFlightMode> {
    void initBaseModeStruct() override;
};

} // namespace nivaro
