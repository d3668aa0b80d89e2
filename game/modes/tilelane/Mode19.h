#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes played on hearts: a hit gives one and a fault takes five. The result is the distance covered.
class Mode19 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void countHit() override { addHearts(1); }
    void wrongTap(Vec2 point) override;
    void missTile(Tile& tile) override;
    void retire(Tile& piece) override;
    void AutoMoved() override;
    void GameOver() override;

    void addHearts(int count);
    /// Takes the hearts for a fault, and says so at that point.
    void JianFen(Vec2 at);

    int hearts = 0;
};

} // namespace nivaro
