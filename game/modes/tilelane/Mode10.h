#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// The scrolling board on two to ten lanes, as the sub-mode has it.
class Mode10 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void onRandomGame() {}
};

} // namespace nivaro
