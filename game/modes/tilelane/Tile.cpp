#include "game/modes/tilelane/Tile.h"

#include "game/data/ModeBaseData.h"

namespace nivaro {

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

} // namespace nivaro
