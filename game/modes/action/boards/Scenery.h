#pragma once

#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"

// What the action games are built from.

namespace nivaro {

/// The ground, held by the middle of its left edge. It can roll by without end, and has no bottom that a shake bares.
class GroundStrip final : public Sprite {
public:
    GroundStrip();

    /// Where its grass ends, in the parent's space.
    float top() const { return y() + height() / 2; }
    /// Its grass reaches a little higher.
    void placeSurfaceAt(float y);
    /// To the left.
    void roll(float distance);
};

/// A rectangle of one colour, lit from the top left.
class Block : public ColorLayer {
public:
    Block(Color color, Size size);
};

/// Pale hills that stand on that height, behind the game and behind a theme's picture.
Sprite& addHills(Node& mode, float y);

/// The four faint clouds of the games played with bodies, which stay put while the game scrolls: at 35 and 65 % of the
/// width in turn, a quarter of the height apart, all at one opacity drawn from 2 to 10 %.
void addFourClouds(Node& mode, int z);

} // namespace nivaro
