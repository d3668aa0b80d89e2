#pragma once

#include "game/modes/mix/IceMix.h"

namespace nivaro {

/// Eight lanes that run upwards, with every eighth tile frozen.
class MixMode3 final : public IceMix {
    void initBaseModeStruct() override;
    void onTileMade(Tile& tile) override;
    void onGuardTapped(Tile& tile) override;

    int firstIceRow = 0;
};

} // namespace nivaro
