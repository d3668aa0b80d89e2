#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

class GestureHint;

/// Scrolling lanes split down the middle. The tiles fall on the left, and are played at the matching spot on the right.
class Mode47 final : public ScrollingTileMode {
public:
    Vec2 tapPointOf(const Tile& tile) const override { return toWorld(onRight(tile.centre())); }

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    std::vector<int> pickLanes() override { return {getRandomNumber(0, board.lanes / 2)}; }
    void showStartHint(Tile& first) override;
    void onStart() override;
    void judgeTouch(Vec2 point) override;
    void wrongTap(Vec2 point) override;
    bool mayContinue(Loss) const override { return hasTargetInSight(); }
    void funcOK() override;

    // The matching spot in the other half.
    Vec2 onRight(Vec2 left) const;
    Vec2 onLeft(Vec2 right) const;

    bool mirrored = false;
    float startHintScale = 1;
    Node* rightFlash = nullptr;
    GestureHint* halfFinger = nullptr;
};

} // namespace nivaro
