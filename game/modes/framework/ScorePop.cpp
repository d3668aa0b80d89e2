/*
 * Builds the motions from timed steps to fixed scales, so they suit a node whose normal scale is
 * 1. `score` and `mild` end at 1 and can be run again on the same label, while `bonus` and
 * `penalty` remove their node at the end.
 */
#include "game/modes/framework/ScorePop.h"

#include "engine/action/Actions.h"

namespace nivaro::pop {
namespace {

// A bonus goes from 0.1 to 1.9, settles at 1.3, holds, then swells to 1.8 and shrinks away, in
// 0.64 seconds altogether.
Action upAndGone(float stepSeconds, float peak, float rest) {
    return act::sequence(act::scaleTo(0, 0.1f), act::scaleTo(stepSeconds, peak), act::scaleTo(stepSeconds, rest),
                         act::delay(0.3f), act::scaleTo(0.1f, peak - 0.1f), act::scaleTo(0.08f, 0.01f),
                         act::removeSelf());
}

} // namespace

Action score() {
    return act::sequence(act::scaleTo(0.05f, 1.8f), act::scaleTo(0.15f, 0.8f), act::scaleTo(0.05f, 1.2f),
                         act::scaleTo(0.05f, 0.9f), act::scaleTo(0.05f, 1.05f), act::scaleTo(0.05f, 1));
}

Action mild() {
    return act::sequence(act::scaleTo(0.05f, 1.1f), act::scaleTo(0.15f, 0.8f), act::scaleTo(0.05f, 1.05f),
                         act::scaleTo(0.05f, 0.9f), act::scaleTo(0.05f, 1.03f), act::scaleTo(0.05f, 1));
}

Action holdAndShrink() {
    return act::sequence(act::delay(1), act::scaleTo(0.1f, 1.3f), act::scaleTo(0.2f, 0.1f), act::fadeOut(0.05f));
}

Action bonus() {
    return upAndGone(0.08f, 1.9f, 1.3f);
}

Action penalty() {
    return upAndGone(0.06f, 1.6f, 1);
}

// Both run at once and end together. The node stays in its parent afterwards, faded out.
Action floatAway(float seconds, float rise) {
    return act::spawn(act::moveBy(seconds, {0, rise}), act::fadeOut(seconds));
}

} // namespace nivaro::pop
