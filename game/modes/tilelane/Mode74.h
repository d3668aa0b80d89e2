#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which some rows come down under a cover, which fades only at the last moment.
class Mode74 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void onTileMade(Tile& tile) override;
    int earnedDiamonds() const override;
    void Mask();

    /// The cover that has not begun to fade.
    Handle<Node> closedCover;
};

} // namespace nivaro
