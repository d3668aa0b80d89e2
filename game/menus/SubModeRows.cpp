/*
 * Expands a game into one list row per sub-mode and formats the stored best of a game and mode, as
 * a time or a plain number depending on a fixed list of games.
 */
#include "game/menus/SubModeRows.h"

#include "engine/io/Settings.h"
#include "game/data/BestScoreKey.h"
#include "game/data/GameIds.h"
#include "game/data/ModeConfig.h"
#include "game/modes/framework/TimeText.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

bool isTimed(int gameID, int modeID) {
    switch (gameID) {
    case games::race:
    case games::colourfulRace:
    case games::stoneRace:
        return true;
    case games::stairs:
        return modeID == 1;
    case games::frozenTiles:
    case games::neonTiles:
        return modeID == 2;
    default:
        return false;
    }
}

} // namespace

std::vector<SubModeRow> subModeRows(const MODE_DATA_STRUCT& game) {
    const std::string& name = game.record->name.local();
    // One sub-mode name or none gives a single row, mode 1, without a suffix.
    if (game.subModeNames.size() < 2)
        return {{game.gameID, 1, name}};
    std::vector<SubModeRow> rows;
    // Mode IDs start at 1 and follow the order of the names.
    int modeID = 0;
    for (const std::string& subMode : game.subModeNames)
        rows.push_back({game.gameID, ++modeID, fmt::format("{}-{}", name, subMode)});
    return rows;
}

std::string bestText(int gameID, int modeID) {
    const int best = settings().getInt(bestScoreKey(gameID, modeID));
    if (!isTimed(gameID, modeID))
        return std::to_string(best);
    // Times are stored in thousandths: 12345 reads "12.345". Both 0 and noBestTime mean that there
    // is none yet.
    return best == 0 || best == noBestTime ? "---" : fmt::format("{:.3f}", best / 1000.0);
}

} // namespace nivaro
