#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which some tiles shrink away. They may be let go, and pay more the smaller they are.
class Mode144 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    std::vector<int> pickLanes() override;
    void onTileMade(Tile& tile) override;
    void AutoMoved() override;
    void judgeTouch(Vec2 point) override;
    Tap onPieceTouched(Tile& piece, Vec2 point) override;
    void wrongTap(Vec2 point) override;
    bool mayContinue(Loss cause) const override { return cause != Loss::wrongTap || hasTargetInSight(); }
    Tile* prepareResume() override;
    int earnedDiamonds() const override { return score / 20; }

    void addHelpFinger();
    void catchShrinking(Tile& tile);
    void ScoreAni(Vec2 position, int points);

    /// Until the first touch.
    Node* helpFinger = nullptr;
    int lastLane = -1;
    bool shrinkNext = false;
};

} // namespace nivaro
