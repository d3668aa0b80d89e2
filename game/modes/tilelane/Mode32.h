#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes in a snowstorm, which freezes the tiles in view every three seconds. Ice takes a tap of its own.
class Mode32 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void onStart() override;
    void Freeze();
    void onGuardTapped(Tile& tile) override;
};

} // namespace nivaro
