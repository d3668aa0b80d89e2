#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// The arcade board of the festive nights: four lanes that scroll ever faster, with pictures on the tiles. One miss
/// ends it, the wrong tap hiding the score, and there is no continue.
class ArcadeBoard : public ScrollingTileMode {
public:
    /// Seconds on a clock that nothing starts.
    float timeLeft = 30;

protected:
    void initBaseModeStruct() override;
    void Wbody() override;
    /// Replays at once, as a game played again.
    void onAgainGame() override;
    /// Ends the game once the clock is out, if something ran the clock.
    void gameLogic(float);
};

} // namespace nivaro
