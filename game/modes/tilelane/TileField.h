#pragma once

#include "game/modes/tilelane/Grid.h"
#include "game/modes/tilelane/Tile.h"

namespace nivaro {

namespace colors {
inline constexpr Color startBand{255, 255, 0};
inline constexpr Color deepStartBand{230, 210, 0};
inline constexpr Color finishBand{0, 112, 238};
inline constexpr Color wrongTap{229, 50, 50};
} // namespace colors

/// For a tile that the lines must not cross.
inline constexpr int aboveLinesZ = 7;

/// The pieces of one board and the lines between them. It has no rules and is no node: its pieces are children of the
/// node that it is given, among whatever else that shows.
class TileField {
public:
    TileField() = default;
    TileField(Node& parent, Grid grid) : grid(grid), parent_(&parent) {}

    Node& parent() const { return *parent_; }
    /// In the order of their making. It is a copy, so pieces may come and go in a loop over it.
    std::vector<Tile*> pieces() const { return pieces_; }

    // Pieces. All of them move together.

    Tile& addTile(int lane, float distance, Color color, TileState state = tiles::waiting, int z = 1);
    Tile& addBand(float distance, Color color, TileState state = tiles::band, int z = 1);
    /// A band that lets a picture background show through.
    Tile& addStartBand(float distance, Color color = colors::startBand, TileState state = tiles::band, int z = 1);
    Tile& addFinishBand(float distance, TileState state = tiles::band);
    void remove(Tile& piece);
    void clear();

    /// Towards the edge where the rows leave, at once.
    void advance(float distance);
    /// The same in a steady motion, which adds to any that is under way.
    void glide(float distance, float seconds);
    /// Away from that edge, in a short eased motion.
    void slideBack(float distance);
    /// Brings a piece that has left back to the edge, and all others with it.
    void pullBack(const Tile& piece) { slideBack(-distanceOf(piece)); }

    // Lines.

    void addLaneLines(int z = 6) const;
    /// Between the rows of a board that moves by whole rows.
    void addFixedRowLines(int z = 6) const;
    /// A line across the whole board that moves with the tile.
    void addRowLine(Tile& tile) const;
    /// Swaps the tile's row line for one that stays put whatever the tile does, and answers that one.
    Node& pinRowLine(Tile& tile) const;

    // Finding.

    /// From the edge where the rows leave; negative once the piece has begun to cross it.
    float distanceOf(const Node& piece) const { return grid.along(piece.position()); }
    /// Whether a board that steps has brought that piece near enough to be tapped.
    bool isAtHand(const Tile& piece) const { return distanceOf(piece) < 1.5f * grid.along(piece.cell); }
    /// The piece nearest that edge among those that satisfy `wanted`; null when none does.
    Tile* lowest(const std::function<bool(const Tile&)>& wanted) const;
    Tile* lowestDue() const { return lowest(&Tile::isDue); }
    /// The targets whose distance is at least `from` and less than `to`.
    std::vector<Tile*> targetsBetween(float from, float to) const;
    /// The cell under a point, in the row of the newest piece level with it; nothing between the rows.
    std::optional<Rect> cellAt(Vec2 point) const;

    /// A change holds for the pieces that are made after it.
    Grid grid;

private:
    Tile& addPiece(Vec2 corner, Size size, Color color, TileState state, int z);

    Node* parent_ = nullptr;
    std::vector<Tile*> pieces_;
};

} // namespace nivaro
