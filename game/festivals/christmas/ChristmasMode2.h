#pragma once

#include "game/modes/action/puzzle/BlockPuzzleMode.h"

namespace nivaro {

/// The Christmas block puzzle: snow-capped blocks on a dusky 10 x 10 board. Lines pair up row with column as they
/// clear, there is no continue, and the end drops the kept tray.
class ChristmasMode2 final : public BlockPuzzleMode {
public:
    ChristmasMode2();

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void decorateBoard(Node& board) override;
};

} // namespace nivaro
