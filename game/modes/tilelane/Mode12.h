#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

class LightningMask;

/// The scrolling board in a thunderstorm: darkness falls again and again, and lightning ends it.
class Mode12 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void onStart() override;
    void onHalt() override;
    void funcOK() override;

    void lightingAni();

    LightningMask* mask = nullptr;
};

} // namespace nivaro
