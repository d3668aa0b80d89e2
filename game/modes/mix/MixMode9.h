#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/SquareLane.h"
#include "game/modes/mix/Storm.h"

namespace nivaro {

/// Under a storm, a big square must jump over the stone that slides towards it. Each half of the window has its square.
class MixMode9 final : public StormMix<ActionMode> {
    void initBaseModeStruct() override;
    void buildBoard() override;
    void onTouchesBegan(const Touches& touches) override;
    Move moveOnBoard() const override { return lane->nextMove(); }
    void AutoMoved();
    void Over();

    SquareLane* lane = nullptr;
};

} // namespace nivaro
