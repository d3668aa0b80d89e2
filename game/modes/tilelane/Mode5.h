#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which some rows hold a bomb in place of a tile.
class Mode5 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void onTileMade(Tile& tile) override;
    Tap onPieceTouched(Tile& piece, Vec2 point) override;
    bool mayContinue(Loss cause) const override { return cause != Loss::trap || hasTargetInSight(); }

    int firstBombRow = 0;
};

} // namespace nivaro
