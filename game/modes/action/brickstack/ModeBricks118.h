#pragma once

#include "game/modes/action/boards/BrickStack.h"

namespace nivaro {

/// A row of four bricks with one gap. Ice must be filled twice and stone three times.
class ModeBricksTileNode final : public BrickStackRow {
public:
    enum Kind { plain = 1, stone = 2, ice = 3 };

    ModeBricksTileNode(Color color, int gap, BrickRows::Kind kind);
};

/// A stack of brick rows, each with one gap, sinks towards the bottom. Tap a column to shoot a brick up into it: it
/// fills the gap under the first row that has that brick, or all of them while the finger sweeps. A full row
/// clears and scores; ice and stone take more fills.
class ModeBricks118 final : public CandleBrickStack {
private:
    void buildBoard() override;
    void addCandleProgress();

    BrickStackRow& makeRow() override;
    void onFirstTouch() override;
    void onFullRow(BrickStackRow& row) override;
    bool keepsRow(BrickStackRow& row) override;
    void afterClear(BrickStackRow& row) override;
    void onRowGone() override;
    void bombEffect(Vec2 at, bool shown) override;

    void crack(BrickStackRow& row, const char* particles, const char* overlay);
    void rushScore();
};

} // namespace nivaro
