#pragma once

namespace nivaro {

/// How the odd tile board grows and how close the odd tile's shade comes to the others, tap by tap.
struct OddTileRules {
    static constexpr int firstSide = 2;
    static constexpr int lastSide = 9;
    /// The odd tile's colour is the others' times this.
    static constexpr float firstDarkness = 0.7f;
    static constexpr float lastDarkness = 0.95f;

    /// After each correct tap. Answers whether the board grows by a row and a column.
    bool correctTap();

    /// Tiles along a side.
    int side = firstSide;
    int correctTaps = 0;
    float darkness = firstDarkness;
};

} // namespace nivaro
