#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivaro {

class Settings;

/// A cell of a square board or an offset within a piece: x to the right, y upwards, in whole cells.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Cell&) const = default;
    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
};

/// Whether a piece laid with its first square on `anchor` finds a free cell for every square, `squares` being their
/// offsets; `isFree` answers for cells off the board too.
template <class Free>
bool fitsAt(Cell anchor, const std::vector<Cell>& squares, Free&& isFree) {
    return std::ranges::all_of(squares, [&](Cell offset) { return isFree(anchor + offset); });
}

/// Where a piece let go over a board of `size` cells lands: on the cell whose centre lies nearest its first square
/// `first` and nearer than `reach`, the earlier of a tie in column then row order, when the piece fits there.
template <class Centre, class Free>
std::optional<Cell> landingCell(Vec2 first, float reach, Cell size, const std::vector<Cell>& squares, Centre&& centre,
                                Free&& isFree) {
    std::optional<Cell> nearest;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (const float distance = centre(Cell{x, y}).distanceTo(first); distance < reach) {
                reach = distance;
                nearest = Cell{x, y};
            }
    if (!nearest || !isFree(*nearest) || !fitsAt(*nearest, squares, isFree))
        return {};
    return nearest;
}

/// The square pieces: nineteen shapes and ten colours, each drawn with the same chance.
namespace blockPieces {

inline constexpr int shapeCount = 19;
inline constexpr int colorCount = 10;
/// What the stored tray and board write for a slot or cell without a piece.
inline constexpr Color storedEmptyColor{232, 226, 221};

/// The offsets of shape 1 to 19, the first always (0, 0); any other type has no cells.
std::vector<Cell> shapeCells(int type);
/// Draws a type from 1 to 19 when `type` is -1 and writes it back, then gives its offsets.
std::vector<Cell> createRandomMonsterVec(int& type);
/// Colour 1 to 10 of the table.
Color colorOf(int draw);
Color getRandomColor();

/// The numbers of a stored text cut at every "|": an empty text or "null" gives none; each piece is read as a
/// decimal int, leading blanks and a sign allowed, stopping at the first other character (nothing readable is 0).
std::vector<int> stringToVectorInt(std::string_view text);
/// "r|g|b" in decimal.
std::string colorText(Color color);
/// The colour of a stored text, or nothing when it does not hold three numbers from 0 to 255.
std::optional<Color> readColorText(std::string_view text);

} // namespace blockPieces

/// One slot of the tray: the piece the player drags, or the one already placed from it.
struct TrayPiece {
    int slot = -1;
    int type = -1;
    Color color = colors::white;
    /// The slot still holds a piece that was not placed.
    bool exists = false;
    std::vector<Cell> cells;
};

/// What the stored tray holds for a slot that still had its piece.
struct StoredPiece {
    int type = 1;
    Color color;
    constexpr bool operator==(const StoredPiece&) const = default;
};

/// The three pieces below the board. They are dealt together and refilled only once all three are placed.
class BlockTray {
public:
    static constexpr int slots = 3;
    using Stored = std::array<std::optional<StoredPiece>, slots>;

    /// Every slot gets its stored piece, or a random colour and then a random shape. When `singleCellFirst` is set
    /// slot 0 gets one cell, keeping its colour.
    void deal(const Stored& stored = {}, bool singleCellFirst = false);
    const TrayPiece& operator[](int slot) const { return pieces[slot]; }
    /// The piece of the slot has gone onto the board: it keeps its type, colour and cells.
    void take(int slot) { pieces[slot].exists = false; }
    bool isEmpty() const;

    /// The settings keys of a slot all begin with the prefix and the slot, e.g. "Mode86_Position_" gives
    /// "Mode86_Position_1".
    static std::string getDownLayerStrByIndex(std::string_view prefix, int slot);
    /// Writes the three slots as they are, placed ones with exists false.
    void save(Settings& settings, std::string_view prefix) const;
    /// Writes every slot as emptied.
    static void clear(Settings& settings, std::string_view prefix);
    /// The slots stored as holding a piece. A slot whose type or colour is damaged or foreign is left out, so that
    /// it is dealt a new piece.
    static Stored read(const Settings& settings, std::string_view prefix);

private:
    std::array<TrayPiece, slots> pieces{};
};

} // namespace nivaro
