#pragma once

#include "engine/draw/ColorLayer.h"

namespace nivaro {

/// What a piece means to the board.
enum class TileRole {
    /// A tap scores; letting it leave loses.
    target,
    /// Letting it leave loses, but what a tap does is up to the game: ice, stone.
    guarded,
    /// It may leave and is not to be tapped; what a tap does is up to the game: bombs.
    trap,
    /// Nothing is asked of the player, and a touch on it does no harm.
    spent,
    /// On its way to another state. A touch does no harm, and it stays on the board even below the window.
    changing
};

/// The tag tells a game's states of one role apart, and is the piece's node tag.
struct TileState {
    int tag = noTag;
    TileRole role = TileRole::spent;

    constexpr bool operator==(const TileState&) const = default;
};

/// The states that every board knows. A game names its own beside the code that uses them.
namespace tiles {
inline constexpr TileState waiting{0, TileRole::target};
inline constexpr TileState tapped{1, TileRole::spent};
inline constexpr TileState changing{99, TileRole::changing};
/// A band that is never replaced by a new row.
inline constexpr TileState band{noTag, TileRole::spent};
} // namespace tiles

/// A piece of a board: a coloured tile, or a band across all lanes. It is placed by its lower left corner.
class Tile final : public ColorLayer {
public:
    /// What is painted over its colour. A key has a rim, without which the palest colours are lost on the white board.
    enum class Look { key, flat, startLine, finishLine };

    static constexpr int skinTag = 777;
    static constexpr int rowLineTag = 11;

    Tile(Color color, Size size, TileState state);

    TileState state() const { return {tag(), role_}; }
    void setState(TileState state);
    TileRole role() const { return role_; }
    bool is(TileState other) const { return state() == other; }
    /// Whether the player has yet to deal with it.
    bool isDue() const { return role_ == TileRole::target || role_ == TileRole::guarded; }

    /// In its parent's space.
    Vec2 centre() const { return position() + size().centre(); }
    /// Whether the point lies strictly inside its cell, widened by the margins.
    bool covers(Vec2 point, Size margin = {}) const;

    /// Puts on the picture of the player's theme.
    void addSkin(float scale = 1, float rotation = 0);
    Node* skin() const { return child(skinTag); }
    void removeSkin() { removeChild(skinTag); }

    /// The size that touches and the edge of the board measure it by. Even a band counts as one tile.
    Size cell;
    /// Which row of the game it is in, from 1; 0 for a piece that is in none.
    int row = 0;
    /// One piece in each row: when it leaves the window, a new row is made.
    bool leadsRow = false;
    Look look = Look::key;

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    void drawKey(DrawList& list, const Matrix& toWorld) const;
    void drawChequers(DrawList& list, const Matrix& toWorld) const;

    TileRole role_;
};

} // namespace nivaro
