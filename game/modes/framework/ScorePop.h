#pragma once

#include "engine/action/Action.h"

/// The small motions with which games show that points were won or lost. A node runs them: `label.run(pop::score())`.
namespace nivaro::pop {

/// The score swells and wobbles back to its size.
Action score();
/// A milder swell and wobble, for a score that changes often.
Action mild();
/// What follows `score` for a word of praise: it holds a second, puffs up and shrinks to nothing as it fades. The word
/// stays in place, unseen, for the next time.
Action holdAndShrink();
/// A bonus springs up from nothing, holds, and is gone.
Action bonus();
/// The same, smaller and quicker, for a penalty.
Action penalty();
/// Drifts upwards, or downwards for a negative `rise`, while it fades.
Action floatAway(float seconds, float rise);

} // namespace nivaro::pop
