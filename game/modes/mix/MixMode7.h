#pragma once

#include "game/modes/action/boards/PlatformJumpMode.h"
#include "game/modes/mix/Storm.h"

namespace nivaro {

/// The tilt-steered climb with all its platforms and boosts, under a storm.
class MixMode7 final : public StormMix<PlatformJumpMode> {
    void initBaseModeStruct() override;
    void addBackdrop() override;
};

} // namespace nivaro
