#pragma once

#include "game/festivals/newyear/NewYearModeBase.h"
#include "game/modes/tilelane/RaceTileMode.h"

namespace nivaro {

/// The New Year race: red packets in place of tiles on a still red ground, against a red clock. Each packet bursts
/// as it is tapped. A wrong tap always ends it.
class NewYearMode1 final : public NewYearModeBase<RaceTileMode> {
public:
    void onAgainGame() override;

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void addLines() override {}
    void markTapped(Tile& tile) override;
    bool mayContinue(Loss) const override { return false; }
    int earnedDiamonds() const override { return isWon() ? festivalRaceDiamonds(time()) : 0; }
};

} // namespace nivaro
