#pragma once

#include "engine/animation/AnimatedLayout.h"

namespace nivaro {

/// The lottery's machine. It idles until it is started, stirs its capsules and drops one in one of five ways.
class CapsuleMachine final : public AnimatedLayout {
public:
    CapsuleMachine();

    /// `onOpened` runs when the capsule has come apart; the machine then idles again.
    void start(std::function<void()> onOpened);
    /// The stage behind the machine at a place about its middle: a gradient from top to bottom, 1136 high, under a
    /// violet light and the glow of the rays at rest.
    static Color stageColorAt(Vec2 place);

private:
    enum class State { idle, stirring, dropping };

    /// At the end of every pass of an animation.
    void AnimationRuchang();

    State machineState = State::idle;
    std::function<void()> onOpened;
};

} // namespace nivaro
