#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// The scrolling board on its side. Each game draws whether the tiles run left or right.
class Mode18 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
};

} // namespace nivaro
