#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Eight lanes with four tiles in every row, for as many fingers as the player has.
class Mode34 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void showStartHint(Tile& first) override { showResumeHint(first); }
    void wrongTap(Vec2 point) override;
};

} // namespace nivaro
