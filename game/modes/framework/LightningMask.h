#pragma once

#include "engine/draw/ColorLayer.h"

namespace nivaro {

/// The darkness of a thunderstorm, which lightning tears open. It starts clear, and is large enough to cover the
/// window however the game shakes. The game calls one of the two cycles on a timer. Times are seconds.
class LightningMask final : public ColorLayer {
public:
    LightningMask();

    /// Lightning, then light for `litSeconds`, then darkness that stays until the next call.
    void lightingAni(float litSeconds, float duskSeconds);
    /// The other way round: darkness falls in a second, and `darkSeconds` after the call lightning ends it.
    void darkenThenStrike(float darkSeconds);
    /// Ends the cycle under way and clears the view.
    void lift();
};

/// The brief glare of a crash, over the whole game.
void flashWhite(Node& mode);

} // namespace nivaro
