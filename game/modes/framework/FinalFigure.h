#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// The figure whose running out has ended a game.
struct FinalFigure {
    int value = 0;
    const char* plate = "";
    float fontSize = 0;
    Color color;
    /// The figure stands this far right of the window's middle, and the plate as far left.
    float spread = 0;
};

/// Dims the game and lets the figure blink on its plate.
void showFinalFigure(Node& mode, const FinalFigure& figure);

} // namespace nivaro
