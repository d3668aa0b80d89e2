#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes by candlelight: each fault burns the candle down, and only a fault in full darkness loses.
class Mode33 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void wrongTap(Vec2 point) override;
    void missTile(Tile& tile) override;
    void onHalt() override;

    void addCandleMeter();
    void burnCandle();
    void updateDark();
    bool isPitchDark() const;

    int penalties = 0;
    Node* darkLayer = nullptr;
    Node* darknessLabel = nullptr;
    Sprite* candleBar = nullptr;
};

} // namespace nivaro
