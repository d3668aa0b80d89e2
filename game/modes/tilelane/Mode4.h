#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// A fast scrolling board that is rated in tiles per second.
class Mode4 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void readBest() override;
    Shortfall shortfall() const override;
    void GameOver() override;
    int earnedDiamonds() const override;

    void updateTTF();
    void showRate();

    /// Seconds.
    float elapsed = 0.1f;
    /// Tiles per second. The best and the result hold it in thousandths.
    float rate = 0;
};

} // namespace nivaro
