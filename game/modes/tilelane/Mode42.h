#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which every few rows a tile slides from side to side, each faster than the last.
class Mode42 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void onTileMade(Tile& tile) override;

    void Moving();

    /// Points a frame to the right. All sliding tiles share it, so one that reaches an edge turns them all.
    float slideSpeed = 12;
};

} // namespace nivaro
