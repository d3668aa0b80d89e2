#pragma once

#include "engine/draw/Sprite.h"

#include <vector>

namespace nivaro {

/// A row of dark grey spikes side by side, each the picture "image/universal/spike.png", which points right: along
/// a floor, a ceiling or a wall's face.
struct SpikeRow {
    /// Where the anchor of the first spike lies, and how far on each next one stands.
    Vec2 first;
    Vec2 step;
    int count = 0;
    float scale = 1;
    /// Degrees clockwise from pointing right.
    float rotation = 0;
    /// Of the picture; the middle of its left edge by default, so that the spikes stand on the row's line.
    Vec2 anchor{0, 0.5f};
    int z = 0;

    static constexpr Color colour{50, 50, 50};
    static constexpr const char* picture = "image/universal/spike.png";

    /// The picture's size, unscaled.
    static Size pictureSize();
    /// Adds the spikes to `parent`.
    std::vector<Sprite*> addTo(Node& parent) const;
};

} // namespace nivaro
