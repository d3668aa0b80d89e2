#pragma once

#include "game/modes/action/boards/PaletteWalk.h"

#include <vector>

namespace nivaro {

class Node;

/// A full-window colour behind the game with a strip of a second colour along the bottom, both from the shared colour
/// schemes: one pair shows at once, and every few steps both tint toward a new pair.
class PaletteBackdrop {
public:
    /// Adds the layer to `parent`, walking through `schemes` (entries of the shared schemes; empty: all of them).
    PaletteBackdrop(Node& parent, std::vector<int> schemes, int stride);

    /// One step of the walk; every `stride` steps the colours start their tint.
    void step();

private:
    std::vector<int> schemes;
    PaletteWalk walk;
    Node* layer;
    Node* strip;
};

} // namespace nivaro
