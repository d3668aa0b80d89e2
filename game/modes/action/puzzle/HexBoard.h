#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <optional>

namespace nivaro {

struct tagDataModeData111;
template <class Record>
class Table;

/// Where the hexagon puzzle's 61 cells stand on the screen and which of them touch, as the data file lays them out.
struct HexBoard {
    static constexpr int cellCount = 61;
    static constexpr int centreCell = 30;

    /// Cell centres in design units, y upwards.
    std::array<Vec2, cellCount> centres{};
    /// By cell, the cells next to it clockwise from the right; -1 past the board's edge.
    std::array<std::array<int, 6>, cellCount> neighbours{};

    /// The board of the data file's cell table; none when a cell is missing or names a neighbour that is no cell.
    static std::optional<HexBoard> read(const Table<tagDataModeData111>& cells);
    /// The board of the data file, read once for as long as its tables live; none when its table is damaged.
    static const std::optional<HexBoard>& fromData();
};

} // namespace nivaro
