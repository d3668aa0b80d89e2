#pragma once

#include "game/modes/tilelane/RaceTileMode.h"

namespace nivaro {

/// The Christmas race: gifts in place of tiles on a snowy strip that steps down with them, against a red clock.
/// A wrong tap always ends it.
class ChristmasMode1 final : public FestivalRace {
public:
    void onAgainGame() override;

private:
    void initBaseModeStruct() override;
    void Wbody() override;
};

} // namespace nivaro
