#pragma once

#include "engine/animation/AnimatedLayout.h"

namespace nivaro {

/// A flash and a ring where something breaks, in its colour; unseen between bursts. One serves a whole game.
class TintedBurst final : public AnimatedLayout {
public:
    TintedBurst();
    /// Plays once from the start at that point of its parent, and hides at the end.
    void burstAt(Vec2 at, Color color);

    /// The part that takes the colour.
    static constexpr int tintedTag = 14;
};

} // namespace nivaro
