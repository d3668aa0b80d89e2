#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which half of the tapped tiles leave a coin for a second tap. A tile without a coin takes every
/// touch within its margin, even one that is meant for the tile after it.
class CoinTileMode : public ScrollingTileMode {
public:
    static constexpr TileState withCoin{2, TileRole::spent};

    /// Clear of the margin of the row before, which on a fine grid reaches beyond the tile's middle.
    Vec2 tapPointOf(const Tile& tile) const override;

private:
    Tap onPieceTouched(Tile& piece, Vec2 point) final;
};

} // namespace nivaro
