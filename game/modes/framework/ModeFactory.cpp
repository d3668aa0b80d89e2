/*
 * Turns a game id and a sub-mode into the class that plays them, and answers what can be played.
 * The lookups start from one table, gathered anew from the six group tables on each call, so no
 * state is kept between calls. `create` reports the start, finds the maker and wraps a scene
 * around it, while `isMadeForItsID` repeats the lookup to see whether a running game came from it.
 * `listGames` sets the table against the mode data to count sub-modes.
 */
#include "game/modes/framework/ModeFactory.h"

#include "engine/scene/Scene.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/ModeConfig.h"

#include <algorithm>

namespace nivaro {

// A sub-mode without a class of its own gets the last one: with two classes, sub-mode 5 opens the
// second. `classes` must not be empty.
ModeBase::Maker GameEntry::classFor(int modeID) const {
    return modeID >= 1 && modeID <= std::ssize(classes) ? classes[modeID - 1] : classes.back();
}

namespace {

// The order of the groups matters if an id occurs twice, because the lookups take the first match.
GameTable allGames() {
    GameTable games;
    for (const auto table : {tileLaneGames, actionGames, classicGames, christmasGames, halloweenGames, newYearGames})
        std::ranges::move(table(), std::back_inserter(games));
    return games;
}

void reportStart(const tagDataMod& record, int modeID) {
    const bool hasBlock = modeID >= 1 && modeID <= std::ssize(record.subModes);
    const std::string subMode = hasBlock ? record.subModes[modeID - 1].name.english : "NONE";
    BridgeAd::onTalkingDataGameMode(record.name.english + "_" + subMode, "");
}

ModeBase::Maker makerFor(int gameID, int modeID) {
    const GameTable games = allGames();
    const auto game = std::ranges::find(games, gameID, &GameEntry::gameID);
    return game == games.end() ? nullptr : game->classFor(modeID);
}

} // namespace

std::unique_ptr<Scene> ModeBase::create(int gameID, int modeID) {
    // Reported before the maker is looked up, so a start is counted even when null is returned. A
    // game without a row is not reported.
    if (const MODE_DATA_STRUCT* entry = ModeConfig::GetInstance().getdataByID(gameID))
        reportStart(*entry->record, modeID);
    const Maker maker = makerFor(gameID, modeID);
    return maker ? scene(maker, gameID, modeID) : nullptr;
}

bool ModeBase::isMadeForItsID() const {
    return makerFor(gameID, modeID) == maker;
}

std::vector<GameListing> listGames() {
    std::vector<GameListing> listing;
    for (const GameEntry& game : allGames()) {
        const MODE_DATA_STRUCT* entry = ModeConfig::GetInstance().getdataByID(game.gameID);
        // The mode table's count where it lists sub-modes; a game without a row, or with a built-in entry of one
        // sub-mode, has one for each class of its entry. Classes beyond a listed count stand for ids that are not
        // offered.
        const int classes = static_cast<int>(game.classes.size());
        const int listed = entry ? entry->record->subModeCount : 0;
        // A listed count of 5 wins over a single class and gives 5; a count of 1 beside three
        // classes gives 3.
        const int subModes = listed > 1 ? listed : classes;
        listing.push_back({game.gameID, std::max(subModes, 1)});
    }
    std::ranges::sort(listing, {}, &GameListing::gameID);
    return listing;
}

// Entries with the same classes in the same order count as one game under several ids. If 7 and 12
// share their classes, both give 7; an id that is not in the table comes back unchanged.
int firstIdOfItsGame(int gameID) {
    const GameTable games = allGames();
    const auto game = std::ranges::find(games, gameID, &GameEntry::gameID);
    if (game == games.end())
        return gameID;
    int first = gameID;
    for (const GameEntry& other : games)
        if (other.classes == game->classes)
            first = std::min(first, other.gameID);
    return first;
}

} // namespace nivaro
