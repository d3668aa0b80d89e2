#pragma once

#include "game/modes/tilelane/StepRules.h"
#include "game/modes/tilelane/TileMode.h"

namespace nivaro {

/// Rows that wait for the player: each hit moves the board on by one, and only a tap beside the live tile loses.
class SteppingTileMode : public TileMode {
public:
    /// Hits on the present track.
    int hits() const { return tileCount; }

protected:
    void Wbody() override;
    void addLines() override;
    void CreateTiles() override;
    Tile& addStartBand() override;
    virtual void addFinishBand(float distance) { field.addFinishBand(distance); }

    void judgeTouch(Vec2 point) override;
    void Moved() override;
    /// The target is reached. The board still makes its last step.
    virtual void Win() {}

    std::optional<Rect> flashCellAt(Vec2) const override { return {}; }
    bool isWithinReach(const Tile& tile) const override { return field.isAtHand(tile); }

    StepRules step;
    int tileCount = 0;
};

} // namespace nivaro
