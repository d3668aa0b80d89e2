#include "game/modes/action/puzzle/HexBoard.h"

#include "engine/core/Services.h"
#include "game/data/DataConfig.h"

namespace nivaro {
namespace {

/// The board of the data file, which lives as long as the tables it was read from.
struct DataFileHexBoard {
    std::optional<HexBoard> board = HexBoard::read(DataConfig::getInstance().hexagonCells);
};

} // namespace

std::optional<HexBoard> HexBoard::read(const Table<tagDataModeData111>& cells) {
    HexBoard board;
    for (int cell = 0; cell < cellCount; ++cell) {
        const tagDataModeData111* record = cells.find(cell);
        if (record == nullptr)
            return std::nullopt;
        for (int next : record->neighbours)
            if (next < -1 || next >= cellCount)
                return std::nullopt;
        board.centres[cell] = record->centre;
        board.neighbours[cell] = record->neighbours;
    }
    return board;
}

const std::optional<HexBoard>& HexBoard::fromData() {
    return service<DataFileHexBoard>().board;
}

} // namespace nivaro
