#pragma once

#include "game/modes/mix/Storm.h"
#include "game/modes/tilelane/TwoBallMode.h"

namespace nivaro {

/// The two balls under a storm. Each pair of tiles that passes plays a note.
class MixMode6 final : public StormMix<TwoBallMode> {
    void initBaseModeStruct() override;
    void onPairPassed() override;
};

} // namespace nivaro
