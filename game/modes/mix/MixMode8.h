#pragma once

#include "game/modes/action/boards/BrickTowerMode.h"
#include "game/modes/mix/Storm.h"

namespace nivaro {

/// The tower of bricks, under a storm.
class MixMode8 final : public StormMix<BrickTowerMode> {
    void initBaseModeStruct() override;
    void addBackdrop() override;
};

} // namespace nivaro
