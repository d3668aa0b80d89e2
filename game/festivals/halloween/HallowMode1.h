#pragma once

#include "game/festivals/halloween/HallowModeBase.h"
#include "game/modes/tilelane/RaceTileMode.h"

namespace nivaro {

/// The race against the clock on a gridded Halloween night: dark tiles carry haunted pictures and burst into bats
/// when tapped. A wrong tap always ends it.
class HallowMode1 final : public HallowModeBase<RaceTileMode> {
private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void addSkin(Tile& tile) override;
    void markTapped(Tile& tile) override;
    Tile& addStartBand() override;
    void addFinishBand(float distance) override;
    bool mayContinue(Loss) const override { return false; }
};

} // namespace nivaro
