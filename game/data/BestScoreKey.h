#pragma once

#include <string>

namespace nivaro {

/// The setting that holds the best score of a game's sub-mode.
inline std::string bestScoreKey(int gameID, int modeID) {
    return "best_score_" + std::to_string(gameID) + "_" + std::to_string(modeID);
}

} // namespace nivaro
