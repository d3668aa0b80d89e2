#pragma once

#include "game/festivals/newyear/NewYearModeBase.h"
#include "game/modes/tilelane/RaceTileMode.h"

namespace nivaro {

/// The New Year race: red packets in place of tiles on a still red ground, against a red clock. Each packet bursts
/// as it is tapped. A wrong tap always ends it.
class NewYearMode1 final : public NewYearModeBase<FestivalRace> {
public:
    void onAgainGame() override;

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void markTapped(Tile& tile) override;
};

} // namespace nivaro
