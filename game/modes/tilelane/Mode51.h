#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"
#include "game/modes/tilelane/SteppingTileMode.h"

namespace nivaro {

/// Endless tiles at the player's own pace: no clock and no finish.
class Mode51 final : public SteppingTileMode {
    void initBaseModeStruct() override;
};

/// Endless tiles that scroll at one steady speed.
class Mode51b final : public ScrollingTileMode {
    void initBaseModeStruct() override;
};

} // namespace nivaro
