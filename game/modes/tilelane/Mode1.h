#pragma once

#include "game/modes/tilelane/RaceTileMode.h"

namespace nivaro {

/// The race: 20, 50, 100 or 200 tiles against the clock.
class Mode1 final : public RaceTileMode {
    void initBaseModeStruct() override;
};

} // namespace nivaro
