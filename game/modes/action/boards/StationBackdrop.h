#pragma once

#include "game/modes/action/boards/PaletteWalk.h"

namespace nivaro {

class ColorLayer;
class Node;
struct Size;

/// Behind a 3D game's world: a colour over the window with a strip of a second colour rising from its bottom, for the
/// camera of `flag`. The game's models walk through the stations' colours a step at a time, and every `stride` steps,
/// as a new station is drawn, the two colours tint towards it.
class StationBackdrop {
public:
    StationBackdrop(Node& parent, Size window, unsigned flag, int stride);

    /// A walk from the start, to a station drawn anew.
    void restart();
    /// The colour of the next model. The first step shows a station at once.
    Color step();
    ColorLayer& layer() const { return *layer_; }
    /// Shaded from its corners, which software GL fills far faster than the stretched picture that it matches.
    Node& strip() const { return *strip_; }
    /// A small star that drifts, turns, glows and goes out over four or five seconds in the upper half of the
    /// window, unless `most` are already there.
    void addStar(Size window, int most);

private:
    int stride;
    PaletteWalk walk;
    ColorLayer* layer_;
    Node* strip_;
    int stars = 0;
    Color colour;
    std::array<float, 3> colourStep{};
};

} // namespace nivaro
