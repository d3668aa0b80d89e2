#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

class TargetColorBadge;

/// Scrolling tiles in five colours, of which only one or two may be tapped. In some sub-modes these keep changing.
class Mode30 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void createCertainColor();
    void onTileMade(Tile& tile) override;
    Tile& addStartBand() override;
    /// Gives the tile that colour, and the role that goes with it at present.
    void paint(Tile& tile, int color) const;
    std::vector<int> targetColors() const;

    void RealStart() override;
    void certainColorAni();
    void BiankuangCameraShock() { CameraShockBig(); }
    void certainColorAni2();
    void certainColorAni3();
    void StartGo() { setTouchEnabled(true); }

    void onRun() override { showCountdown(changeInterval); }
    void timedForchange();
    void showCountdown(int seconds);
    void autoChangeColors();

    Tap onPieceTouched(Tile& piece, Vec2 point) override;
    void markTapped(Tile& tile) override;
    Tile* prepareResume() override;

    /// Seconds.
    static constexpr int changeInterval = 8;

    bool twoTargets = false;
    int changeCountdown = changeInterval;
    /// One for each target colour; the first stands on the right.
    std::vector<TargetColorBadge*> targets;
};

} // namespace nivaro
