#pragma once

#include <string>
#include <vector>

namespace nivaro {

struct MODE_DATA_STRUCT;

/// One sub-mode of a game as the statistics and the search list it.
struct SubModeRow {
    int gameID = 0;
    int modeID = 0;
    /// The game's name, joined to the sub-mode's if it has several.
    std::string name;
};

std::vector<SubModeRow> subModeRows(const MODE_DATA_STRUCT& game);

/// The best score. That of a timed game reads in seconds, or as "---" until it has one.
std::string bestText(int gameID, int modeID);

} // namespace nivaro
