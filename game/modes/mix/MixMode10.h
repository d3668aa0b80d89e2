#pragma once

#include "game/modes/action/boards/RoadCrossingMode.h"
#include "game/modes/mix/Storm.h"

namespace nivaro {

/// The road crossing, under a storm that does not wait for the first hop.
class MixMode10 final : public StormMix<RoadCrossingMode> {
    void initBaseModeStruct() override;
    void buildBoard() override;
};

} // namespace nivaro
