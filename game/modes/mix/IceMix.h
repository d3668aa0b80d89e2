#pragma once

#include "game/modes/mix/MixBase.h"
#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes that stand on their head at times, and on which ice takes a tap of its own.
class IceMix : public MixBase<ScrollingTileMode> {
protected:
    IceMix();

    void onGuardTapped(Tile& tile) override;
    void GameOver() override;
};

} // namespace nivaro
