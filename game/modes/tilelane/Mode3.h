#pragma once

#include "game/modes/tilelane/SteppingTileMode.h"

namespace nivaro {

/// Zen: as many tiles as the player can tap before a countdown runs out. The clock stands in the score's place.
class Mode3 final : public SteppingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void countHit() override { ++score; }
    void updateTime(float seconds);
    void showClock(std::string text);
    void timeOut();

    float timeLeft = 0;
};

} // namespace nivaro
