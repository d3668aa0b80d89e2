#pragma once

#include "game/festivals/halloween/HallowModeBase.h"
#include "game/modes/action/boards/BrickStack.h"

namespace nivaro {

/// One black brick of a Halloween row, or one in flight.
using HalloweenTile112 = StackBrick;

/// A row of four black bricks with one gap. Ice takes two bricks; a white row fills the row above as it clears.
class HalloweenNode112 final : public BrickStackRow {
public:
    enum Kind { normal = 1, white = 2, ice = 3 };

    /// A row of the drawn kind; `inWhite` is the normal row that comes after a white one.
    HalloweenNode112(int gap, BrickRows::Kind drawn, bool inWhite);
};

/// Black bricks shot up into a sinking stack on a Halloween night: fill a row's gap to clear it in a swarm of bats.
/// Every full row lights the candle, and from the second level a brick under a full column turns into a bomb.
/// No continue.
class HallowMode6 final : public HallowModeBase<CandleBrickStack> {
public:
    /// The kind that the score allows for a draw from 1 to 10: ice from a hundred points, white rows from two hundred.
    static BrickRows::Kind drawnKind(int score, int draw) { return BrickRows::drawnTenth(std::min(score, 299), draw); }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void addCandleProgress();
    void rushScore();

    BrickStackRow& makeRow() override;
    void onFirstTouch() override;
    bool keepsRow(BrickStackRow& row) override;
    void afterClear(BrickStackRow& row) override;
    void bombEffect(Vec2 at, bool shown) override;
};

} // namespace nivaro
