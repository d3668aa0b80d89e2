#pragma once

#include "engine/draw/Sprite.h"

namespace nivaro {

/// A picture that a game moves itself, a step at a time: its speed changes by its acceleration, and it by its speed.
class MovingSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// Points a second, and points a second squared.
    Vec2 velocity;
    Vec2 acceleration;

    /// Does nothing while frozen.
    void move(float seconds);
    bool frozen = false;
};

/// "+N" in orange where a coin was taken: it rises as it fades, and goes.
void showCoinGain(Node& parent, Vec2 at, int points);

} // namespace nivaro
