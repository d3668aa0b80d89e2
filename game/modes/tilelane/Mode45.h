#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which the tiles in view catch fire every three seconds, and must then be left alone.
class Mode45 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void onStart() override;
    Tap onPieceTouched(Tile& piece, Vec2 point) override;
    bool mayContinue(Loss cause) const override { return cause != Loss::wrongTap || hasTargetInSight(); }
    int earnedDiamonds() const override;

    void Freeze();
    void SetNewTag(Tile& tile);
    void getBurnt(Tile& tile);
};

} // namespace nivaro
