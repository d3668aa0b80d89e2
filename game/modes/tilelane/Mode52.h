#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Tiles that fade away as they come down, so that the player must remember their lanes.
class Mode52 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void onTileMade(Tile& tile) override;
    void markTapped(Tile& tile) override;
    void missTile(Tile& tile) override;
    Tile* prepareResume() override;
};

} // namespace nivaro
