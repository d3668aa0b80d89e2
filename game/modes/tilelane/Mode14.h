#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Six scrolling lanes with three tiles in every row, for several fingers at once.
class Mode14 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
};

} // namespace nivaro
