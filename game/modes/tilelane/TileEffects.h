#pragma once

#include "game/modes/tilelane/TileField.h"

// What several games do to their tiles.

namespace nivaro {

class ModeBase;
class Sprite;

/// A picture that is drawn for a tile of the four-lane phone board, stretched over this one.
Sprite& addTileCover(Tile& tile, std::string_view picture, int tag = noTag);
/// Particles at the tile's centre, which stay behind when it moves on.
void burstAt(const Tile& tile, std::string_view particles);

/// What a storm or a fire strikes: the targets in the window above its lowest row. Each is `changing` and lifted
/// above the lines for a moment; then the game shakes and `settle` gives the tile its new state.
std::vector<Tile*> strikeTilesInView(ModeBase& mode, const TileField& field, const std::function<void(Tile&)>& settle);
/// Brings a picture crashing down on its tile, to end at the size that it has.
void crashDown(Node& picture);

/// Shrinks a target away and lets it grow back in the lane that `pickLane` then names.
void teleport(Tile& tile, std::function<int(int presentLane)> pickLane);

/// A red cell that blinks where a wrong tap cost something, and scrolls on with the board.
void addPenaltyMark(TileField& field, Vec2 touch, int z);
/// The sign that pops up at the window's lower edge where a tile has got away.
Node& RedTag(const Tile& missed, int z);

/// Ice takes a tap of its own before the tile under it can be played.
namespace ice {

inline constexpr TileState frozen{9, TileRole::guarded};
inline constexpr int blockTag = 10;

/// Only the picture.
Sprite& addBlock(Tile& tile);
void freeze(Tile& tile);
/// Blocks fall on the tiles in view.
void freezeTilesInView(ModeBase& mode, const TileField& field);
/// Only the splinters.
void shatter(const Tile& tile);
/// Leaves a bare target.
void thaw(Tile& tile);

} // namespace ice

/// A red tile with a bomb on it, which must be left alone.
namespace bomb {

inline constexpr TileState armed{9, TileRole::trap};

void plant(Tile& tile, float scale = 1);

} // namespace bomb

} // namespace nivaro
