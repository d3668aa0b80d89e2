#include "game/modes/action/puzzle/HexBoard.h"

#include "game/data/DataConfig.h"

namespace nivaro {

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
    static const std::optional<HexBoard> board = read(DataConfig::getInstance().hexagonCells);
    return board;
}

} // namespace nivaro
