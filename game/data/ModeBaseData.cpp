/*
 * Stores the player's progress in the settings, under fixed keys or keys built from game and
 * sub-mode ids. The accessors here hold no copy of a value, so a getter sees what the last setter
 * wrote. A play enters through gameOver, which informs ModeConfig, raises the counters, updates
 * the most-played list and remembers the sub-mode. That list is read whole, ranked in memory and
 * written back whole, and the ranking relies on the stored rows being in descending order of
 * plays.
 */
#include "game/data/ModeBaseData.h"

#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "game/data/GameIds.h"
#include "game/data/ModeConfig.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>

// Plays, favourites, diamonds and locks. Backgrounds and presents have files of their own.

namespace nivaro {
namespace {

// These names are the link to values already saved on players' devices, so their spelling must
// stay even where it doesn't fit the use. The diamonds under "coins" are a separate balance from
// the brick breaker's "money_number".
constexpr const char* totalPlaysKey = "total_play_times";
constexpr const char* favoritesSeenKey = "favorite_update_num";
constexpr const char* diamondsKey = "coins";
constexpr const char* firstDayGiftKey = "setGetFirst__DayMoney";
constexpr const char* fromVipScreenKey = "Set_Is_VIP_Mode";
constexpr const char* browserPageKey = "ModeSelectPageIndex";
constexpr const char* browserVisitsKey = "Touch_Back_Bt_Times";
constexpr const char* resultVisitsKey = "Touch_Back_Bt_Times2";
constexpr const char* themeSwitchUsesKey = "Close_Theme_Time";
constexpr const char* favoriteSwitchUsesKey = "get_Add_Game_To_MyFavorite";
constexpr const char* timeDataKey = "Mode_Base_Time_Data";
constexpr const char* ratedKey = "PingFen_NV4";
constexpr const char* tipPlaysKey = "PlayeGameNumForTipAll";
constexpr const char* retriesKey = "retryNum";

// Ties a value to the version: "retryNum" becomes "retryNum_v5_5". Raising either number leads to
// fresh keys, so the rating flag, the tip counter and the retry counter start over while the old
// entries are no longer read.
std::string forThisVersion(const char* key) {
    return fmt::format("{}_v{}_{}", key, ModeBaseData::version1, ModeBaseData::version2);
}

// The underscore between the ids keeps pairs apart: game 1 with mode 23 gives "play_times_1_23",
// game 12 with mode 3 gives "play_times_12_3".
std::string playsKey(int gameID, int modeID) {
    return fmt::format("play_times_{}_{}", gameID, modeID);
}

std::string lastModeKey(int gameID) {
    return fmt::format("curModeID_{}", gameID);
}

std::string favoriteKey(int gameID, int modeID) {
    return fmt::format("GameOnMyFavorites_{}_{}", gameID, modeID);
}

std::string videoLockKey(int gameID) {
    return fmt::format("normal_Mode_IS_Locked{}", gameID);
}

std::string vipLockKey(int gameID, int modeID) {
    return fmt::format("VIP_Mode_Lock_{}_{}", gameID, modeID);
}

struct MostPlayedKeys {
    std::string gameID;
    std::string modeID;
    std::string playTimes;
    std::string isUpdate;
};

// Rows count from 0, so the six rows of the list use the endings _0 to _5.
MostPlayedKeys mostPlayedKeys(std::size_t row) {
    return {fmt::format("max_timesGameID_{}", row), fmt::format("max_timesModeID_{}", row),
            fmt::format("play_max_times_{}", row), fmt::format("favorite_isUpdate_{}", row)};
}

// Returns the new count, which lets addPlayTimesWithGameID rank a play without reading the setting
// again.
int countOneMore(std::string_view key) {
    const int count = settings().getInt(key) + 1;
    settings().setInt(key, count);
    return count;
}

/// A listed game climbs past those played less. A newcomer replaces the first of them, and the rows below stay.
void rank(ModeBaseData::MostPlayed& rows, const maxGameTimes& played) {
    // Strictly less, so on a tie the row already higher up keeps its place. A newcomer that
    // replaces the first such row leaves the list in order: 5 plays against 9, 7, 4, 2 give 9, 7,
    // 5, 2.
    const auto isPlayedLess = [&](const maxGameTimes& row) { return row.playTimes < played.playTimes; };
    const auto listed = std::ranges::find_if(
        rows, [&](const maxGameTimes& row) { return row.gameID == played.gameID && row.modeID == played.modeID; });
    if (listed != rows.end()) {
        // Only the count changes; the row keeps its stored isUpdate, while a newcomer brings its
        // own.
        listed->playTimes = played.playTimes;
        // Moves the row up to the first one it beats and shifts those between down by one: in 9,
        // 5, 5, 6 the last row moves to second place, giving 9, 6, 5, 5. If no row above is
        // beaten, the search ends at the row itself and the rotation does nothing.
        std::rotate(std::find_if(rows.begin(), listed, isPlayedLess), listed, listed + 1);
    } else if (const auto beaten = std::ranges::find_if(rows, isPlayedLess); beaten != rows.end()) {
        *beaten = played;
    }
}

} // namespace

ModeBaseData& ModeBaseData::GetInstance() {
    return service<ModeBaseData>();
}

// Writes the version numbers at each construction, so the settings name the version that ran last.
ModeBaseData::ModeBaseData() {
    settings().setInt("versionText1", version1);
    settings().setInt("versionText2", version2);
    setGiftCountTime(0);
}

// Call it once per play, since a second call would count the same play again.
void ModeBaseData::gameOver(const gameOverData& play) {
    ModeConfig::GetInstance().setTotalUpdateNum(play.gameID, play.modeID);
    addPlayTimesWithGameID(play.gameID, play.modeID);
    setCurModeID(play.gameID, play.modeID);
}

void ModeBaseData::addPlayTimesWithGameID(int gameID, int modeID) {
    const int plays = countOneMore(playsKey(gameID, modeID));
    countOneMore(totalPlaysKey);
    // Games with ids above this one count towards their own plays and the total, but stay out of
    // the most-played list.
    if (gameID > games::firstVip)
        return;
    MostPlayed rows = getMaxPlayTimesData();
    rank(rows, {.gameID = gameID, .modeID = modeID, .playTimes = plays, .isUpdate = true});
    saveMaxPlayTimesData(rows);
}

int ModeBaseData::getTimesByGameIDAndModeID(int gameID, int modeID) const {
    return settings().getInt(playsKey(gameID, modeID));
}

int ModeBaseData::getPlayTimesTotal() const {
    return settings().getInt(totalPlaysKey);
}

ModeBaseData::MostPlayed ModeBaseData::getMaxPlayTimesData() const {
    MostPlayed rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const MostPlayedKeys keys = mostPlayedKeys(row);
        // The values fill maxGameTimes by position, so their order must follow that struct's
        // fields.
        rows[row] = {settings().getInt(keys.gameID), settings().getInt(keys.modeID), settings().getInt(keys.playTimes),
                     settings().getBool(keys.isUpdate)};
    }
    return rows;
}

// Writes the rows as they come without sorting them, so a caller must pass them most played first.
void ModeBaseData::saveMaxPlayTimesData(const MostPlayed& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const MostPlayedKeys keys = mostPlayedKeys(row);
        settings().setInt(keys.gameID, rows[row].gameID);
        settings().setInt(keys.modeID, rows[row].modeID);
        settings().setInt(keys.playTimes, rows[row].playTimes);
        settings().setBool(keys.isUpdate, rows[row].isUpdate);
    }
}

int ModeBaseData::getCurModeID(int gameID) const {
    return settings().getInt(lastModeKey(gameID));
}

void ModeBaseData::setCurModeID(int gameID, int modeID) {
    settings().setInt(lastModeKey(gameID), modeID);
}

bool ModeBaseData::getGameOnMyFavorites(int gameID, int modeID) const {
    return settings().getBool(favoriteKey(gameID, modeID));
}

// Changes the flag alone. Use addGameToMyFavorites or deleteGameToMyFavorites to keep ModeConfig's
// list in step with it.
void ModeBaseData::setGameOnMyFavorites(bool on, int gameID, int modeID) {
    settings().setBool(favoriteKey(gameID, modeID), on);
}

void ModeBaseData::addGameToMyFavorites(int gameID, int modeID) {
    setGameOnMyFavorites(true, gameID, modeID);
    ModeConfig::GetInstance().addGameToMyFaviote(gameID, modeID);
}

void ModeBaseData::deleteGameToMyFavorites(int gameID, int modeID) {
    setGameOnMyFavorites(false, gameID, modeID);
    ModeConfig::GetInstance().deleteGameToMyFaviote(gameID, modeID);
}

int ModeBaseData::getFavoriteNumber() const {
    return settings().getInt(favoritesSeenKey);
}

void ModeBaseData::setFavoriteNumber(int count) {
    settings().setInt(favoritesSeenKey, count);
}

int ModeBaseData::getCurCoinNum() const {
    return settings().getInt(diamondsKey);
}

// Stores the number unchecked; the limits on the balance are applied in addCoin.
void ModeBaseData::setCurCoinNum(int diamonds) {
    settings().setInt(diamondsKey, diamonds);
}

void ModeBaseData::addCoin(int amount) {
    // Added in 64 bits because the sum may not fit an int: 2147483600 + 100 is held at 2147483647.
    // At the other end 50 - 300 becomes 0, so the balance must be checked before a purchase.
    const std::int64_t sum = std::int64_t{getCurCoinNum()} + amount;
    setCurCoinNum(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

bool ModeBaseData::IsGetFirstDayMoney() const {
    return settings().getBool(firstDayGiftKey);
}

// Only notes that the gift was given; the diamonds themselves have to be added separately.
void ModeBaseData::setGetFirstDayMoney(bool given) {
    settings().setBool(firstDayGiftKey, given);
}

// Locked is the default, so a game without a stored entry counts as locked until false is written
// for it.
bool ModeBaseData::normalModeISLocked(int gameID) const {
    return settings().getBool(videoLockKey(gameID), true);
}

void ModeBaseData::setNoamalModeIsLocked(int gameID, bool locked) {
    settings().setBool(videoLockKey(gameID), locked);
}

// The lock belongs to one sub-mode, so opening it leaves the game's other sub-modes locked. A pair
// without an entry is locked too.
bool ModeBaseData::getVipLock(int gameID, int modeID) const {
    return settings().getBool(vipLockKey(gameID, modeID), true);
}

// The flag comes first here but last in setNoamalModeIsLocked. Numbers and bools convert silently,
// so swapped arguments would still compile.
void ModeBaseData::SetVipLock(bool locked, int gameID, int modeID) {
    settings().setBool(vipLockKey(gameID, modeID), locked);
}

bool ModeBaseData::GetIsVIPMode() const {
    return settings().getBool(fromVipScreenKey);
}

// The value is saved and stays until the next call, even across a restart, so a start from another
// screen has to write false.
void ModeBaseData::SetIsVIPMode(bool isVip) {
    settings().setBool(fromVipScreenKey, isVip);
}

int ModeBaseData::getModeSelectPageIndex() const {
    return settings().getInt(browserPageKey);
}

void ModeBaseData::setModeSelectPageIndex(int page) {
    settings().setInt(browserPageKey, page);
}

int ModeBaseData::getTouchBackBtTimes() const {
    return settings().getInt(browserVisitsKey);
}

// Visits go up by one per call, whereas the switch counters below are replaced by whatever number
// the caller passes.
void ModeBaseData::TouchBackBtTimesSdd() {
    countOneMore(browserVisitsKey);
}

int ModeBaseData::getTouchBackBtTimes2() const {
    return settings().getInt(resultVisitsKey);
}

void ModeBaseData::TouchBackBtTimesSdd2() {
    countOneMore(resultVisitsKey);
}

int ModeBaseData::getCloseThemTime() const {
    return settings().getInt(themeSwitchUsesKey);
}

// Replaces the count, so a caller that wants one more must read it, add 1 and store the result.
void ModeBaseData::setCloseThemeTime(int count) {
    settings().setInt(themeSwitchUsesKey, count);
}

int ModeBaseData::getAddGameToMyFavorite() const {
    return settings().getInt(favoriteSwitchUsesKey);
}

void ModeBaseData::setAddGameToMyFavorite(int count) {
    settings().setInt(favoriteSwitchUsesKey, count);
}

bool ModeBaseData::hasRated() const {
    return settings().getBool(forThisVersion(ratedKey));
}

// Marks the current version only, as the key carries both version numbers.
void ModeBaseData::setRated(bool rated) {
    settings().setBool(forThisVersion(ratedKey), rated);
}

int ModeBaseData::getPlayeGameNumForTipAll() const {
    return settings().getInt(forThisVersion(tipPlaysKey));
}

void ModeBaseData::setPalyeGameNumForTipAll(int count) {
    settings().setInt(forThisVersion(tipPlaysKey), count);
}

int ModeBaseData::getPlayeGameRetryNum() const {
    return settings().getInt(forThisVersion(retriesKey));
}

// Stores an absolute count for the current version; adding to it or setting it back to 0 is left
// to the caller.
void ModeBaseData::setPalyeGameRetryNum(int count) {
    settings().setInt(forThisVersion(retriesKey), count);
}

int ModeBaseData::getModeBaseTimeData() const {
    return settings().getInt(timeDataKey);
}

void ModeBaseData::setModeBaseTimeData(std::int64_t seconds) {
    settings().setInt(timeDataKey, static_cast<int>(static_cast<float>(seconds)));
}

} // namespace nivaro
