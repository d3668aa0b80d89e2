#pragma once

#include "game/modes/action/puzzle/BlockPuzzleMode.h"

namespace nivaro {

/// Drag blocks from the tray onto a 10 x 10 board; full rows and columns clear for points. Its three sub-modes keep
/// one game between visits and differ only in the score board.
class Mode86 final : public BlockPuzzleMode {
public:
    Mode86();

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void addButtons();
    void addHint();
    void backToModeSelect();
};

} // namespace nivaro
