#pragma once

#include "game/modes/tilelane/RaceTileMode.h"
#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// A race over 50 tiles, seven of them under ice that takes a tap of its own.
class Mode15 final : public RaceTileMode {
    void initBaseModeStruct() override;
    void onTileMade(Tile& tile) override;
    void onGuardTapped(Tile& tile) override;

    std::set<int> frozenRows;
};

/// Scrolling lanes over a sheet of ice. Every tile is a block of ice, of which one tap leaves nothing.
class Mode15b final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void onTileMade(Tile& tile) override;
    void markTapped(Tile& tile) override;
    Tile* prepareResume() override;
};

} // namespace nivaro
