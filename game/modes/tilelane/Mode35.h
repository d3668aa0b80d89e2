#pragma once

#include "game/modes/tilelane/RaceTileMode.h"

namespace nivaro {

/// A race over 50 tiles, seven of them under a stone that one tap cracks and the next breaks.
class Mode35 final : public RaceTileMode {
    void initBaseModeStruct() override;
    void onTileMade(Tile& tile) override;
    void onGuardTapped(Tile& stone) override;
    /// There is no score before the finish, so no threshold above 0 is ever reached.
    int reliveProgress() const override { return score; }

    std::set<int> stoneRows;
};

} // namespace nivaro
