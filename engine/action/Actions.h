#pragma once

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <vector>

/// The actions that nodes run. Durations are seconds and angles are degrees, clockwise.
///
///     tile.run(act::sequence(act::sineOut(act::moveBy(0.15f, {0, 80})), [this] { land(); }, act::removeSelf()));
namespace nivaro::act {

// Moves stack: several on one node add up, a position that code sets meanwhile is kept, and they end exactly on their
// sum. A move to a point is the move by its distance at the start.
Action moveBy(float duration, Vec2 offset);
Action moveTo(float duration, Vec2 target);
Action jumpBy(float duration, Vec2 offset, float height, int jumps);
Action jumpTo(float duration, Vec2 target, float height, int jumps);
Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 offset);
Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 target);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action scaleBy(float duration, float factor);
Action scaleBy(float duration, float factorX, float factorY);
Action rotateBy(float duration, float degrees);
/// Takes the short way round.
Action rotateTo(float duration, float degrees);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action tintTo(float duration, Color color);
/// Hidden for the first half of each blink; at its end the node is as visible as it began.
Action blink(float duration, int times);
Action delay(float duration);
/// Hands `step` the progress, from 0 to exactly 1.
Action tween(float duration, std::function<void(Node&, float)> step);

Action show();
Action hide();
Action place(Vec2 position);
/// Removing a node stops its actions, so this belongs last in a sequence.
Action removeSelf();
/// A call that needs the node. For one that does not, pass the function itself as the action.
Action call(std::function<void(Node&)> function);

Action sequence(std::vector<Action> steps);
/// All at once; it ends with the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);
/// The action, then its reverse.
Action thereAndBack(Action action);

template <class... Actions>
std::vector<Action> listOf(Actions&&... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(Action(std::forward<Actions>(actions))), ...);
    return list;
}

template <std::convertible_to<Action>... Steps>
Action sequence(Steps&&... steps) {
    return sequence(listOf(std::forward<Steps>(steps)...));
}

template <std::convertible_to<Action>... Parts>
Action spawn(Parts&&... parts) {
    return spawn(listOf(std::forward<Parts>(parts)...));
}

/// `action` after a delay.
Action after(float seconds, Action action);

/// Bends the action's time by `curve`, which maps 0 to 0 and 1 to 1.
Action ease(Action action, std::function<float(float)> curve);
/// t to the power of `rate`.
Action easeIn(Action action, float rate);
/// t to the power of 1 / `rate`.
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);
Action exponentialIn(Action action);
Action exponentialOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action bounceIn(Action action);
Action bounceOut(Action action);
Action elasticOut(Action action, float period = 0.3f);

} // namespace nivaro::act
