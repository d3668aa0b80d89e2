#pragma once

#include "game/modes/tilelane/CoinTileMode.h"

namespace nivaro {

/// Scrolling lanes under a cloud that sweeps down and up. Tapped tiles may leave a coin.
class Mode59 final : public CoinTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void onRun() override;
    void onHalt() override;

    void startCloudMove() { schedule(&Mode59::cloudMoving); }
    void cloudMoving();
    /// Where the cloud's middle is when all of it is above the window.
    float cloudTop() const { return winSize.height + 1.5f * cloud->height(); }

    Node* cloud = nullptr;
    /// Points a frame, downwards.
    float cloudSpeed = 10;
    bool isFirstRun = true;
};

} // namespace nivaro
