#pragma once

#include "game/modes/tilelane/TwoBallMode.h"
#include "tests/support/GameTest.h"

namespace nivaro {

/// Plays until that many more pairs have passed or the game is lost, as `TwoBallMode::holdsApart` says, each frame.
void dodgePairs(GameTest& test, const TwoBallMode& game, int count, int reactionFrames = 0);
/// The same until `isDone`, which it asks each frame.
void dodgeUntil(GameTest& test, const TwoBallMode& game, const std::function<bool()>& isDone, int reactionFrames = 0);

} // namespace nivaro
