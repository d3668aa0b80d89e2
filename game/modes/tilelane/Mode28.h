#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

class LightningMask;

/// Scrolling lanes in an earthquake, which in the harder games throws the tiles about and puts out the light.
class Mode28 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void onStart() override { lightingAni(); }
    void onHalt() override;

    void Earthquake();
    void tileMoveX();
    void lightingAni();

    struct Quake {
        int lanes = 4;
        float speed = 12;
        float speedStep = 0.003f;
        float shakeStrength = 40;
        /// Seconds.
        float shakeInterval = 3;
        bool jumpLanes = true;
        bool darkCycle = false;
    };

    Quake quake;
    LightningMask* darkLayer = nullptr;
};

} // namespace nivaro
