/*
 * Builds the catalogue of games in the constructor, from the table's rows and then from the games
 * listed here in code, and answers lookups, searches and favourites from it. The maps hold
 * pointers into two deques, which keep their elements in place while growing at the end; a vector
 * would leave those pointers dangling. Rows must come before the built-in games, which copy their
 * defaults from the first regular entry. Play counts and stored favourites come from ModeBaseData
 * during the same pass.
 */
#include "game/data/ModeConfig.h"

#include "engine/core/Services.h"
#include "engine/io/Language.h"
#include "engine/scene/Node.h"
#include "game/data/DataConfig.h"
#include "game/data/Fields.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/menus/FreeModeByADV.h"

#include <algorithm>
#include <fmt/core.h>

namespace nivaro {

/// A game that has no row in the data file.
struct ModeConfig::BuiltInGame {
    int gameID;
    TileKind kind;
    BilingualText name;
    /// Without the window's suffix.
    const char* icon;
    Color color;
    bool skipsSilentTiles = false;
    int subModeCount = 1;
    /// Only for a game of several sub-modes.
    int fanDirection = 0;
};

namespace {

// getGameAndModeID takes this key apart at the underscores, so the prefix must not contain one and
// the order of the two ids must stay.
std::string favoriteKey(int gameID, int modeID) {
    return fmt::format("faviote_{}_{}", gameID, modeID);
}

const char* iconSuffix() {
    switch (static_cast<int>(windowSize().height)) {
    case 1024:
        return "_Ipad.png";
    case 1136:
    case 1386:
        return ".png";
    default:
        return "_Ip4.png";
    }
}

} // namespace

ModeConfig& ModeConfig::GetInstance() {
    return service<ModeConfig>();
}

// The language is read once, so the names built by init keep it for as long as this object lives.
// The member hides the function of the same name, hence the qualified call.
ModeConfig::ModeConfig() : isChinese(nivaro::isChinese()) {
    init();
}

void ModeConfig::init() {
    for (const tagDataMod& record : DataConfig::getInstance().modes.rows())
        addRow(record);

    constexpr Color violet{152, 25, 208};
    const BuiltInGame featured[] = {
        {games::towerStacking, TileKind::icon, {"通天塔", "Sky Tower"}, "stack_icon", {20, 214, 219}},
        {games::colourCrossing, TileKind::icon, {"同色穿越", "Hue Climb"}, "rovudududer_icon", violet},
        {games::colourSpinner, TileKind::icon, {"指尖陀螺", "Zidava Dedaviz"}, "SpinnyFidget_icon", violet, true},
        {games::spinnerJuggling, TileKind::icon, {"旋风陀螺", "Davo Vovadiv"}, "FidgetSpinner_icon", violet, true},
        {games::vipEntry, TileKind::named, {}, "nivaro2_icon", {222, 52, 188}},
        {games::classicSong, TileKind::icon, {"雪键2", "Nivaro 2"}, "nivaro2_icon", {0, 191, 255}},
    };
    for (const BuiltInGame& game : featured)
        createData(game);
    initHolidayData();
    // This keeps the state at the start, while newModeCount_ goes on falling as the player tries
    // new sub-modes.
    hasNewModes_ = newModeCount_ > 0;
}

void ModeConfig::addRow(const tagDataMod& record) {
    // The entry points at the table's own row, which therefore has to outlive this object.
    MODE_DATA_STRUCT& entry = entries.emplace_back(MODE_DATA_STRUCT{.gameID = record.id, .record = &record});
    for (const auto& [name, color] : record.subModes) {
        // Name and colour are skipped together, which keeps both lists aligned. As index 0 is
        // sub-mode 1, a nameless block between used ones would shift the numbers of those after
        // it.
        if (name.in(isChinese).empty())
            continue;
        entry.subModeNames.push_back(name.in(isChinese));
        entry.subModeColors.push_back(color);
    }
    // English names are stored in capitals, and getSearchList compares them exactly, so a search
    // text in small letters does not match them.
    entry.displayName = isChinese ? record.name.chinese : inCapitals(record.name.english);
    for (const std::string& threshold : splitList(record.continueThresholds))
        entry.continueThresholds.push_back(leadingInt(threshold));

    const int subModeCount = static_cast<int>(entry.subModeNames.size());
    const bool isVip = record.id >= games::firstVip;
    // Only the plain videoOffer badge counts, not hotAndVideoOffer, and VIP games are left out.
    if (record.badge == TileBadge::videoOffer && !isVip)
        newModeCount_ += getModeUpdateNum(record.id, subModeCount);
    allEntries_[record.id] = &entry;
    (isVip ? vipEntries_ : regularEntries_)[record.id] = &entry;
    listFavorites(record.id, subModeCount);
}

void ModeConfig::createData(const BuiltInGame& game) {
    const bool isHoliday = game.gameID >= games::firstHalloween;

    // Whatever the game does not state, such as its continue price, is as in the first game of the browser.
    tagDataMod& record =
        builtInRecords.emplace_back(regularEntries_.empty() ? tagDataMod{} : *regularEntries_.begin()->second->record);
    // The name is already chosen for the device's language and fills both fields, so either one
    // yields the same text.
    record.name = {game.name.in(isChinese), game.name.in(isChinese)};
    record.color = game.color;
    record.subModeCount = 1;
    // The flag is merged with the one copied from the first game, so a false here does not switch
    // it off.
    record.skipsSilentTiles |= game.skipsSilentTiles;

    MODE_DATA_STRUCT& entry = entries.emplace_back(MODE_DATA_STRUCT{
        .gameID = game.gameID, .record = &record, .kind = game.kind, .icon = std::string(game.icon) + iconSuffix()});
    if (game.subModeCount > 1) {
        // These names are numbered from 1 and do not depend on the language; the colours are left
        // at their default.
        for (int modeID = 1; modeID <= game.subModeCount; ++modeID)
            entry.subModeNames.push_back(fmt::format("MODE{}", modeID));
        entry.subModeColors.resize(game.subModeCount);
        record.fanDirection = game.fanDirection;
    }
    // A holiday game stays out of regularEntries_, which keeps it out of the mode browser and the
    // random choice, but getdataByID still finds it.
    if (isHoliday) {
        record.acceptsThemes = false;
        entry.subModeNames = {"1"};
    } else {
        regularEntries_[game.gameID] = &entry;
    }
    allEntries_[game.gameID] = &entry;
    listFavorites(game.gameID, 1);
}

void ModeConfig::initHolidayData() {
    constexpr Color green{110, 254, 45};
    constexpr Color blue{0, 191, 255};
    const std::pair<BilingualText, Color> halloweenGames[] = {
        {{"猛鬼街", "ARCADE"}, green},
        {{"丢脑子", "DADER ADOR"}, blue},
        {{"孟婆汤", "DIDEVER ADA"}, green},
        {{"怪物连萌", "RARO DAREROR"}, blue},
    };
    // Ids are handed out in the order of the list above. Inserting a game in the middle would give
    // the later ones new ids, and with them the favourites and play counts stored under those ids.
    int gameID = games::firstHalloween;
    for (const auto& [name, color] : halloweenGames)
        createData({gameID++, TileKind::named, name, "1", color, true});
}

// A count of 0 is treated as 1, because a game without named sub-modes is still played and stored
// as sub-mode 1.
void ModeConfig::listFavorites(int gameID, int subModeCount) {
    for (int modeID = 1; modeID <= std::max(subModeCount, 1); ++modeID)
        if (ModeBaseData::GetInstance().getGameOnMyFavorites(gameID, modeID))
            addGameToMyFaviote(gameID, modeID);
}

const MODE_DATA_STRUCT* ModeConfig::getdataByID(int gameID) const {
    const auto found = allEntries_.find(gameID);
    return found == allEntries_.end() ? nullptr : found->second;
}

std::vector<int> ModeConfig::getSearchList(const std::string& text) const {
    std::vector<int> found;
    // An empty text is found in every string, so without this return the search would list nearly
    // the whole catalogue.
    if (text.empty())
        return found;
    for (const auto& [gameID, entry] : allEntries_) {
        if (entry->record->id > games::firstVip || FreeModeByADV::checkShowFreeModeUI(gameID))
            continue;
        // Built-in and holiday games have an empty display name, so no search text can match them.
        if (entry->displayName.find(text) != std::string::npos)
            found.push_back(gameID);
    }
    return found;
}

// The length in bytes is the index into the table: "ARCADE" has 6 and gets 34, a name of 10 gets
// 28, and anything longer gets the smallest size. Chinese names skip the table, as their byte
// count says little about their width.
int ModeConfig::getFontSizeWithString(const std::string& name) {
    constexpr int chineseSize = 40;
    constexpr int smallestSize = 25;
    constexpr int sizeByLength[] = {smallestSize, smallestSize, 36, 35, 35, 34, 34, 32, 31, 30, 28};
    if (nivaro::isChinese())
        return chineseSize;
    return name.size() < std::size(sizeByLength) ? sizeByLength[name.size()] : smallestSize;
}

void ModeConfig::addGameToMyFaviote(int gameID, int modeID) {
    const std::string key = favoriteKey(gameID, modeID);
    // Favourites are listed at startup and may be added again later; the search keeps a key from
    // appearing twice.
    if (std::find(favorites_.begin(), favorites_.end(), key) == favorites_.end())
        favorites_.push_back(key);
}

void ModeConfig::deleteGameToMyFaviote(int gameID, int modeID) {
    std::erase(favorites_, favoriteKey(gameID, modeID));
}

// The key "faviote_12_3" gives game 12 and sub-mode 3. With fewer than three pieces only modeID is
// set, and gameID keeps the caller's value.
void ModeConfig::getGameAndModeID(const std::string& key, int& gameID, int& modeID) {
    const std::vector<std::string> pieces = splitFields(key, '_');
    if (pieces.size() > 2)
        gameID = leadingInt(pieces[1]);
    modeID = leadingInt(pieces.back());
}

int ModeConfig::getModeUpdateNum(int gameID, int count) const {
    int unplayed = 0;
    for (int modeID = 1; modeID <= std::max(count, 1); ++modeID) {
        // The second sub-mode of lockLevels is left out of the count, even when it was never
        // played.
        const bool counts = gameID != games::lockLevels || modeID != 2;
        if (counts && ModeBaseData::GetInstance().getTimesByGameIDAndModeID(gameID, modeID) == 0)
            ++unplayed;
    }
    return unplayed;
}

void ModeConfig::setTotalUpdateNum(int gameID, int modeID) {
    // A game without an entry leaves the count as it is.
    const MODE_DATA_STRUCT* entry = getdataByID(gameID);
    if (entry && entry->record->badge == TileBadge::videoOffer &&
        ModeBaseData::GetInstance().getTimesByGameIDAndModeID(gameID, modeID) == 0)
        --newModeCount_;
}

} // namespace nivaro
