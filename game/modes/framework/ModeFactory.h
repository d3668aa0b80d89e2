#pragma once

#include "game/modes/framework/ModeBase.h"

namespace nivaro {

template <class Mode>
std::unique_ptr<ModeBase> makeMode() {
    return std::make_unique<Mode>();
}

/// The classes that play a game, in the order of its sub-modes. The last one takes every other sub-mode; a null in
/// that place leaves the others without a game. A game may list more sub-modes than its row in the mode table.
struct GameEntry {
    int gameID = 0;
    /// One for each sub-mode from 1; the last serves the sub-modes beyond. A game that has no row in the mode table
    /// has as many sub-modes as classes.
    std::vector<ModeBase::Maker> classes;

    ModeBase::Maker classFor(int modeID) const;
};

using GameTable = std::vector<GameEntry>;

// One table for each folder of modes, defined in that folder.
GameTable tileLaneGames();
GameTable actionGames();
GameTable classicGames();
GameTable newYearGames();
GameTable halloweenGames();
GameTable christmasGames();

struct GameListing {
    int gameID = 0;
    int subModes = 1;
};

/// Every game that `ModeBase::create` builds, by id.
std::vector<GameListing> listGames();

/// The lowest id under which the factory builds the very classes of this one: a game that is also reached by a later
/// id is the game of its first. The id itself for a game of its own, or one that the factory does not know.
int firstIdOfItsGame(int gameID);

} // namespace nivaro
