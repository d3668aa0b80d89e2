#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which a flash turns the window white every six seconds and takes its time to fade.
class Mode29 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    void onStart() override;
    void onHalt() override;
    void flashbangAni();

    Node* flashLayer = nullptr;
};

} // namespace nivaro
