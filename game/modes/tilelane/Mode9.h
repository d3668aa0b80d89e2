#pragma once

#include "game/modes/tilelane/CountdownTileMode.h"

namespace nivaro {

/// A relay against the clock: each leg of tiles fills a bar and earns a fresh ten seconds.
class Mode9 final : public CountdownTileMode {
public:
    Mode9();

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void countHit() override;
    void showTime() override;
    Node& addTimeOutText() override;

    void startLeg();

    int legTaps = 0;
    Node* progressBar = nullptr;
};

} // namespace nivaro
