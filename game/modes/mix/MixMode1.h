#pragma once

#include "game/modes/mix/Storm.h"
#include "game/modes/tilelane/RaceTileMode.h"

namespace nivaro {

/// The race over fifty tiles, in darkness and an earthquake by turns.
class MixMode1 final : public MixBase<RaceTileMode> {
    void initBaseModeStruct() override;
    void onStart() override;
    void onHalt() override;
    void shakeStart();
    void Shake();
    int earnedDiamonds() const override { return isWon() ? resultDiamonds : failDiamonds; }

    Storm* storm = nullptr;
};

} // namespace nivaro
