#pragma once

#include "game/modes/tilelane/RaceTileMode.h"

namespace nivaro {

/// The race to 50 in four bright colours.
class Mode8 final : public RaceTileMode {
    void initBaseModeStruct() override;
    Color nextTileColor() override;
    /// A race has no score until it ends, so any threshold above 0 would rule out a continue.
    int reliveProgress() const override { return score; }
};

} // namespace nivaro
