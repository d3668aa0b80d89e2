#pragma once

#include "game/modes/tilelane/CountdownTileMode.h"

namespace nivaro {

/// Zen: as many tiles as the player can tap before a countdown runs out. The clock stands in the score's place.
class Mode3 final : public CountdownTileMode {
public:
    Mode3();

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void showTime() override;
    /// The clock stays whatever happens.
    void showCounters(bool) override {}
    Node& addTimeOutText() override;
    void showClock(std::string text);
};

} // namespace nivaro
