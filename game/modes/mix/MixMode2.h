#pragma once

#include "game/modes/mix/IceMix.h"

namespace nivaro {

/// Four lanes in a snowfall, which turn over and freeze by turns.
class MixMode2 final : public IceMix {
    void initBaseModeStruct() override;
    void Wbody() override;
    void onStart() override;
    void onHalt() override;
    void TurnStart();
    void Turn();
    void FreezeStart();
    void Freeze();
    void GameOver() override;
};

} // namespace nivaro
