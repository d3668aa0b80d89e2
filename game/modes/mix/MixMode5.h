#pragma once

#include "game/modes/action/boards/PillarFlightMode.h"
#include "game/modes/mix/MixBase.h"

namespace nivaro {

/// The flight between the pillars, upside down.
class MixMode5 final : public MixBase<PillarFlightMode> {
    void initBaseModeStruct() override;
    void buildBoard() override;
    void GameOver() override;
};

} // namespace nivaro
