/*
 * Holds a piece's state and hit area and paints it. ColorLayer lays down the colour, then the look
 * decides what goes over it: a bevelled rim for a key, two lines of chequers for a start or finish
 * line, nothing for a flat piece. Both painters take their alpha from the shown colour, so the
 * details fade with the tile.
 */
#include "game/modes/tilelane/Tile.h"

#include "engine/draw/DrawList.h"
#include "game/data/ModeBaseData.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr Color rim{35, 27, 51, 110};
constexpr Color shade{35, 27, 51, 55};
constexpr Color glint{255, 255, 255, 110};
constexpr Color darkChequer{35, 27, 51, 225};
constexpr Color lightChequer{255, 255, 255, 225};
constexpr float rimWidth = 2;
constexpr float largestChequer = 32;

} // namespace

// The cell starts as large as the tile, but `covers` goes by the cell alone, whatever is painted.
Tile::Tile(Color color, Size size, TileState state) : ColorLayer(color, size), cell(size) {
    setState(state);
}

void Tile::setState(TileState state) {
    setTag(state.tag);
    role_ = state.role;
}

bool Tile::covers(Vec2 point, Size margin) const {
    return x() - margin.width < point.x && point.x < x() + cell.width + margin.width && y() - margin.height < point.y &&
           point.y < y() + cell.height + margin.height;
}

void Tile::addSkin(float scale, float rotation) {
    add({.at = size().centre(), .z = 1, .tag = skinTag, .scale = scale, .rotation = rotation},
        ModeBaseData::GetInstance().tileSkinOrEdge());
}

void Tile::draw(DrawList& list, const Matrix& toWorld) {
    ColorLayer::draw(list, toWorld);
    if (look == Look::key)
        drawKey(list, toWorld);
    else if (look != Look::flat)
        drawChequers(list, toWorld);
}

void Tile::drawKey(DrawList& list, const Matrix& toWorld) const {
    const Color fade = colors::white.withAlpha(shownColor().a);
    const auto paint = [&](Color color, float left, float bottom, float across, float up) {
        list.fill(toWorld, {{left, bottom}, {across, up}}, color * fade);
    };
    const auto [w, h] = size();
    // The bevel stops growing at 160 points: a tile of 160 by 284 gets about 7.3, which puts the
    // top of its foot at 18.
    const float bevel = std::min({w, h, 160.0f}) / 22;
    const float innerWidth = w - 2 * rimWidth;
    const float foot = rimWidth + 2.2f * bevel;
    const float brow = h - rimWidth - bevel;
    paint(rim, 0, 0, rimWidth, h);
    paint(rim, w - rimWidth, 0, rimWidth, h);
    // The strips meet without overlapping, as translucent paint laid twice would show darker
    // corners.
    paint(rim, rimWidth, 0, innerWidth, rimWidth);
    paint(rim, rimWidth, h - rimWidth, innerWidth, rimWidth);
    paint(shade, rimWidth, rimWidth, innerWidth, foot - rimWidth);
    paint(shade, w - rimWidth - bevel, foot, bevel, brow - foot);
    paint(glint, rimWidth, brow, innerWidth, bevel);
    paint(glint, rimWidth, foot, bevel, brow - foot);
}

void Tile::drawChequers(DrawList& list, const Matrix& toWorld) const {
    constexpr int rows = 2;
    const Color fade = colors::white.withAlpha(shownColor().a);
    const bool liesFlat = width() > height();
    const float length = std::max(width(), height());
    const float depth = std::min(width(), height());
    // Rounding to whole columns makes the squares fill the length exactly. A band of 640 by 160
    // asks for min(32, 26.7), which gives 24 columns.
    const int columns = static_cast<int>(std::lround(length / std::min(largestChequer, depth / 6)));
    const float side = length / columns;
    // At a depth of 160 and squares of 26.7, a start line's chequers begin at 106.7 and a finish
    // line's at 0.
    const float edge = look == Look::startLine ? depth - rows * side : 0;
    for (int line = 0; line < rows; ++line) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 at{column * side, edge + line * side};
            list.fill(toWorld, {liesFlat ? at : Vec2{at.y, at.x}, {side, side}},
                      ((line + column) % 2 == 0 ? darkChequer : lightChequer) * fade);
        }
    }
}

} // namespace nivaro
