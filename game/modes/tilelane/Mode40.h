#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which a tile is worth 1 to 3 points, and every tenth flips between a bonus and a penalty twice
/// as large. It must be tapped like any other, and a score below zero ends the game.
class Mode40 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void onTileMade(Tile& tile) override;
    void countHit() override;
    void onGuardTapped(Tile& special) override;
    bool mayContinue(Loss cause) const override { return cause != Loss::wrongTap || hasTargetInSight(40); }
    Tile* prepareResume() override;
    int earnedDiamonds() const override;

    void showFace(bool isBonus);
    void hardcoreChange() { showFace(!bonusFace); }
    void clearSpecial(Tile& special);
    Label& addPointsLabel(std::string text, Color color);
    void payBonus();
    void chargePenalty();
    void BiankuangCameraShock() { CameraShockBig(); }

    /// Rows from one special tile to the next. It is more than a board holds, so there is never a second.
    int specialPeriod = 0;
    Handle<Sprite> specialPicture;
    bool bonusFace = false;
};

} // namespace nivaro
