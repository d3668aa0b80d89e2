/*
 * Runs the parts of a motion that do not depend on its kind. A finished run is a seek to exactly
 * the duration, then `stop`.
 */
#include "engine/action/Action.h"

#include "engine/action/Actions.h"
#include "engine/action/RunningAction.h"

namespace nivaro {

Action Motion::reversed() const {
    return {};
}

void Motion::finish(Node& node) {
    seek(node, duration());
    // The seek can itself cut the run short, and such a run gets no `stop`.
    if (!RunningAction::interrupted())
        stop(node);
}

void Tween::seek(Node& node, double elapsed) {
    // Without a duration there is nothing to divide by, so any seek counts as the end.
    step(node, duration() > 0 ? static_cast<float>(elapsed / duration()) : 1.0f);
}

Action::Action() = default;
Action::Action(Motion* owned) : motion(owned) {}
Action::Action(Action&&) noexcept = default;
Action& Action::operator=(Action&&) noexcept = default;
Action::~Action() = default;

Action Action::reversed() const {
    return motion ? motion->reversed() : Action{};
}

Action Action::calling(std::function<void()> function) {
    return act::call([function = std::move(function)](Node&) {
        if (function)
            function();
    });
}

} // namespace nivaro
