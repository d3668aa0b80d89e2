/*
 * Sets the tap and loss rules that the ice mixes share, and thaws a frozen tile when it is tapped.
 */
#include "game/modes/mix/IceMix.h"

#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {

IceMix::IceMix() {
    board = {.stripsTapped = true, .startHint = StartHint::word};
    loss = {.wrongTapHidesScore = true, .wrongTapBlink = {.times = 5, .seconds = 1.5f}};
}

void IceMix::onGuardTapped(Tile& tile) {
    ice::thaw(tile);
}

void IceMix::GameOver() {
    // The game may be on its head when it is lost, so it is set upright and the score placed to
    // match.
    setRotation(0);
    placeScore(false);
    MixBase::GameOver();
}

} // namespace nivaro
