#pragma once

#include "game/modes/action/boards/BrickTowerMode.h"

namespace nivaro {

/// A brick slides to and fro above the tower; a tap sets it down and what hangs over falls off. A miss ends the game,
/// with no continue.
class Mode38 final : public BrickTowerMode {
    void initBaseModeStruct() override;
    bool mayContinue(Loss) const override { return false; }
    void onAgainGame() override { restart(); }
};

} // namespace nivaro
