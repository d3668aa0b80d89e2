#pragma once

#include "game/modes/tilelane/RaceTileMode.h"
#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Glowing tiles that scroll down a night-blue board from the first touch on, now and then two in a row.
class Mode101 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void addLines() override {}
    Tile& addStartBand() override;
    std::vector<int> pickLanes() override;
    void addSkin(Tile& tile) override;
    void onTileMade(Tile& tile) override { tile.removeChild(Tile::rowLineTag); }
    void judgeTouch(Vec2 point) override;
    void markTapped(Tile& tile) override;
    void forgive(Tile& tile) override;
    bool mayContinue(Loss cause) const override;
    /// No threshold holds here.
    int reliveProgress() const override { return std::numeric_limits<int>::max(); }
    int earnedDiamonds() const override;
};

/// A race over fifty glowing tiles, whose clock runs from the first touch.
class Mode101b final : public RaceTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void addLines() override {}
    Tile& addStartBand() override;
    void addFinishBand(float distance) override;
    void addSkin(Tile& tile) override;
    void judgeTouch(Vec2 point) override;
    void markTapped(Tile& tile) override;
    bool mayContinue(Loss) const override;
    /// The time stays in view until the result comes.
    void onFinalLoss(Loss) override {}
    Shortfall shortfall() const override { return {step.target - tileCount, true}; }
    int earnedDiamonds() const override;
};

} // namespace nivaro
