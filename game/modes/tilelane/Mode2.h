#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// The arcade board: four lanes that scroll faster and faster.
class Mode2 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
};

} // namespace nivaro
