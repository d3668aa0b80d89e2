#pragma once

#include "engine/core/Color.h"

#include <array>

namespace nivaro {

/// One step of a colour walk: each channel gains its step, is held within 0 to 255 and loses its fraction.
Color walkColor(Color color, const std::array<float, 3>& step);
/// The step that takes `from` to `to` in `steps` steps.
std::array<float, 3> walkStep(Color from, Color to, int steps);

/// The 3D games' stations: the colour of their models, of the background and of the backdrop's strip.
const std::array<std::array<Color, 3>, 18>& stationPalettes();

/// The colours of the 3D games' balls, one drawn for each game.
inline constexpr std::array<Color, 4> ballColours{{{190, 31, 57}, {255, 112, 0}, {0, 203, 31}, {6, 124, 255}}};

/// Walks a game's colours through the entries of its palettes: one drawn at random to begin with, then, every few
/// steps, a new target other than the last one, towards which the game tints its backdrop.
class PaletteWalk {
public:
    /// `stride` steps from one target to the next.
    PaletteWalk(int entries, int stride) : entries(entries), stride(stride) {}

    /// The entry to show at once. It draws the first target among the others.
    int begin();
    /// One step; answers whether it drew a new target.
    bool step();

    bool hasBegun() const { return target_ >= 0; }
    int target() const { return target_; }
    /// Steps since the last new target.
    int count() const { return count_; }

private:
    int other(int than) const;

    int entries;
    int stride;
    int target_ = -1;
    int count_ = 0;
};

} // namespace nivaro
