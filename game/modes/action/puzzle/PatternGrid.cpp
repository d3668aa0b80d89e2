/*
 * Draws a grid of lines over a white square and keeps one tile in each row. A tile's column is
 * held twice: in pattern_, which changes at once, and in the tile's own x, which lags behind
 * during a slide. setPattern sets both together and slide animates the second, while matches
 * compares the tiles' positions and not the patterns.
 */
#include "game/modes/action/puzzle/PatternGrid.h"

#include "engine/action/Actions.h"

#include <algorithm>

namespace nivaro {

PatternGrid::PatternGrid(const Look& look, bool hasRedLines)
    : ColorLayer(colors::white, Size{look.cellSize, look.cellSize} * rows), cellSize(look.cellSize) {
    constexpr int lineZ = 10;
    constexpr float redLineWidth = 2;
    for (int line = 0; line <= rows; ++line) {
        // Set back by one point, so that a line two points wide lies centred on the cells' edge:
        // with cells of 100 the lines start at -1, 99, 199 and 299.
        const float offset = static_cast<float>(line) * cellSize - 1;
        const bool isRed = hasRedLines && line > 0 && line < rows;
        add<ColorLayer>({.at = {0, offset}, .z = lineZ}, isRed ? colors::red : look.lineColor,
                        Size{width(), isRed ? redLineWidth : look.lineWidth});
        add<ColorLayer>({.at = {offset, 0}, .z = lineZ}, look.lineColor, Size{look.lineWidth, height()});
    }
    for (int row = 0; row < rows; ++row)
        tiles[row] =
            &add<ColorLayer>({.at = Vec2{0, row} * cellSize, .z = 1}, look.tileColor, Size{cellSize, cellSize});
}

void PatternGrid::setPattern(const Pattern& pattern) {
    pattern_ = pattern;
    for (int row = 0; row < rows; ++row)
        tiles[row]->setX(static_cast<float>(pattern[row]) * cellSize);
}

void PatternGrid::slide(int row, int direction) {
    const int column = pattern_[row] + direction;
    if (column < 0 || column >= rows)
        return;
    pattern_[row] = column;
    tiles[row]->run(act::sineIn(act::moveBy(0.15f, Vec2{direction, 0} * cellSize)));
}

bool PatternGrid::matches(const PatternGrid& other) const {
    return std::ranges::equal(tiles, other.tiles, {}, &Node::x, &Node::x);
}

std::optional<int> PatternGrid::rowAt(Vec2 point) const {
    const Vec2 inside = point - position();
    if (inside.x >= 0 && inside.x <= width())
        for (int row = 0; row < rows; ++row)
            if (tiles[row]->y() < inside.y && inside.y < tiles[row]->y() + cellSize)
                return row;
    return {};
}

void PatternGrid::fadeTo(float seconds, int opacity) {
    run(act::fadeTo(seconds, opacity));
    for (Node* tile : tiles)
        tile->run(act::fadeTo(seconds, opacity));
}

} // namespace nivaro
