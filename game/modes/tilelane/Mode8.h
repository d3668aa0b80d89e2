#pragma once

#include "game/modes/tilelane/RaceTileMode.h"

namespace nivaro {

/// The race to 50 in four bright colours.
class Mode8 final : public RaceTileMode {
    void initBaseModeStruct() override;
    Color nextTileColor() override;
    int reliveProgress() const override { return score; }
};

} // namespace nivaro
