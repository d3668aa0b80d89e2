#pragma once

#include "engine/draw/Sprite.h"

// What the dodging games scatter over their arenas.

namespace nivaro {

/// A picture that flies on by itself, steadily or quickening. Speeds are points a second.
class DriftSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// Seconds.
    void drift(float seconds) {
        velocity += acceleration * seconds;
        shift(velocity * seconds);
    }

    Vec2 velocity;
    Vec2 acceleration;
};

/// "+N" in orange over what was taken, rising as it fades.
void addCoinLabel(Node& parent, Vec2 at, int points);

} // namespace nivaro
