#pragma once

#include "engine/draw/ColorLayer.h"

#include <array>

namespace nivaro {

/// A white square of three by three cells with one tile in each row. Rows count from the bottom.
class PatternGrid final : public ColorLayer {
public:
    static constexpr int rows = 3;
    /// The column of each row's tile.
    using Pattern = std::array<int, rows>;

    struct Look {
        float cellSize;
        Color tileColor;
        Color lineColor;
        float lineWidth;
    };

    /// Red lines between the rows mark a grid whose rows the player moves.
    PatternGrid(const Look& look, bool hasRedLines);

    /// Where the tiles are, or will be once they have stopped sliding.
    const Pattern& pattern() const { return pattern_; }
    void setPattern(const Pattern& pattern);
    // Each moves a row's tile by one column, unless the grid ends there.
    void moveR(int row) { slide(row, 1); }
    void moveL(int row) { slide(row, -1); }
    /// Whether every tile has arrived in the column that it has in the other grid.
    bool matches(const PatternGrid& other) const;
    /// The row under a point of the parent.
    std::optional<int> rowAt(Vec2 point) const;
    /// The lines stay as they are.
    void fadeTo(float seconds, int opacity);

private:
    void slide(int row, int direction);

    float cellSize;
    Pattern pattern_{};
    std::array<Node*, rows> tiles{};
};

} // namespace nivaro
