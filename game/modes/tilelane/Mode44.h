#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes, tapped in order, on which a pulsing tile dodges to the far side and must be tapped again.
class Mode44 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void onTileMade(Tile& tile) override;
    Tap onPieceTouched(Tile& piece, Vec2 point) override;
    void forgive(Tile& tile) override;
    void dodge(Tile& tile);
};

} // namespace nivaro
