#pragma once

#include "game/modes/tilelane/CountdownTileMode.h"

namespace nivaro {

/// A race in levels. Each asks for ten tiles more than the last, and adds ten seconds to the time that was left.
class Mode6 final : public CountdownTileMode {
public:
    Mode6();

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void RealStart() override;
    void showStartHint(Tile& first) override;
    void countHit() override;
    void showCounters(bool shown) override;
    Node& addTimeOutText() override;
    void Win() override;
    Shortfall shortfall() const override { return shortfallOf(totalTiles + tileCount); }
    void GameOver() override;

    Node& addLevelPanel();
    void LevelStart();
    void setTouchTrue();
    void ResetGame();
    void LevelEnd();

    int level = 1;
    /// Of the levels that are cleared.
    int totalTiles = 0;
    /// Seconds that were left of the last level.
    float carriedTime = 0;
};

} // namespace nivaro
