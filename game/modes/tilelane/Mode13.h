#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// The scrolling board on its head: the tiles rise from the bottom.
class Mode13 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
};

} // namespace nivaro
