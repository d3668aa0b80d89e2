#pragma once

#include "game/modes/tilelane/TwoBallMode.h"

namespace nivaro {

/// The two balls under evenly spaced pairs, while the song plays on at its own tempo. A hit bursts the balls.
class Mode26 final : public TwoBallMode {
    void initBaseModeStruct() override;
    void Tiles() override;
    void onRun() override;
    void onPairPassed() override;
    void onHalt() override;
    void palySong();
};

} // namespace nivaro
