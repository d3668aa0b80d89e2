#pragma once

#include "game/data/Records.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace nivaro {

/// How the menus draw a game.
enum class TileKind { icon = 0, named = 2 };

/// One game as the menus and the modes see it, in the device's language.
struct MODE_DATA_STRUCT {
    int gameID = 0;
    /// Never null. That of a built-in or holiday game is a copy of the first game's, and keeps the first game's id.
    const tagDataMod* record = nullptr;
    TileKind kind = TileKind::named;
    /// Index 0 is sub-mode 1.
    std::vector<std::string> subModeNames;
    std::vector<Color> subModeColors;
    /// The Chinese name, or the English one in capitals; empty for built-in and holiday games.
    std::string displayName;
    std::string icon;
    std::vector<int> continueThresholds;
};

/// Every game that the menus know, with the player's favourites and the search by name.
class ModeConfig {
public:
    /// In ascending game id.
    using Entries = std::map<int, const MODE_DATA_STRUCT*>;

    static ModeConfig& GetInstance();

    ModeConfig();

    /// Null for a game without an entry, such as a mix.
    const MODE_DATA_STRUCT* getdataByID(int gameID) const;
    const Entries& allEntries() const { return allEntries_; }
    /// The games of the mode browser: rows below the VIP ids, then the built-in games.
    const Entries& regularEntries() const { return regularEntries_; }
    const Entries& vipEntries() const { return vipEntries_; }

    /// The games whose display name holds the text, byte for byte.
    std::vector<int> getSearchList(const std::string& text) const;
    /// The size at which a game's name fits its tile.
    static int getFontSizeWithString(const std::string& name);

    /// Keys in the order in which they were added; `getGameAndModeID` reads one.
    const std::vector<std::string>& favorites() const { return favorites_; }
    void addGameToMyFaviote(int gameID, int modeID);
    void deleteGameToMyFaviote(int gameID, int modeID);
    static void getGameAndModeID(const std::string& key, int& gameID, int& modeID);

    /// How many of a game's first `count` sub-modes were never played.
    int getModeUpdateNum(int gameID, int count) const;
    /// Call before a play is counted: the first play of a new game's sub-mode lowers `newModeCount`.
    void setTotalUpdateNum(int gameID, int modeID);
    int newModeCount() const { return newModeCount_; }
    /// Whether there were any when the game started.
    bool hasNewModes() const { return hasNewModes_; }

private:
    struct BuiltInGame;

    void init();
    void addRow(const tagDataMod& record);
    void createData(const BuiltInGame& game);
    void initHolidayData();
    void listFavorites(int gameID, int subModeCount);

    bool isChinese;
    std::deque<MODE_DATA_STRUCT> entries;
    std::deque<tagDataMod> builtInRecords;
    Entries allEntries_;
    Entries regularEntries_;
    Entries vipEntries_;
    std::vector<std::string> favorites_;
    int newModeCount_ = 0;
    bool hasNewModes_ = false;
};

} // namespace nivaro
