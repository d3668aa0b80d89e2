/*
 * Stores ownership and best stars in the settings, and keeps two lists in memory that split the
 * song table for the draws. The lists are filled once, in the constructor, from prices and stored
 * flags. A later `setMusicGet` does not touch them, so a newly won song needs `addLockedMusic` as
 * well.
 */
#include "game/audio/SongTool.h"

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "game/audio/SongSheet.h"
#include "game/data/DataConfig.h"
#include "game/data/PrizeDraw.h"

#include <algorithm>

namespace nivaro {

namespace {

constexpr const char* randomMusicKey = "is_random_music";

std::string ownedKey(int songId) {
    return "Music_Get_" + std::to_string(songId);
}

std::string starsKey(const std::string& name) {
    return "music_star_" + name;
}

} // namespace

SongTool& SongTool::GetInstance() {
    return service<SongTool>();
}

SongTool::SongTool() {
    for (const auto& [id, song] : DataConfig::getInstance().songs.byId())
        (IsMusicGet(id) ? ownedSongs : lockedSongs).push_back(id);
}

bool SongTool::IsMusicGet(int songId) const {
    const tagDataMusic* song = DataConfig::getInstance().songs.find(songId);
    // An id that is not in the song table is never owned, even if a flag is stored for it.
    return song && (song->price == 0 || getMusicGet(songId));
}

bool SongTool::getMusicGet(int songId) const {
    return settings().getBool(ownedKey(songId));
}

void SongTool::setMusicGet(int songId, bool owned) {
    settings().setBool(ownedKey(songId), owned);
}

void SongTool::addLockedMusic(int songId) {
    // Adding a song twice must not list it twice, or `getRandomMusicID` would draw it more often.
    if (std::ranges::find(ownedSongs, songId) == ownedSongs.end())
        ownedSongs.push_back(songId);
    std::erase(lockedSongs, songId);
}

int SongTool::getRandomMusicID() const {
    // The empty check also keeps the remainder from dividing by zero.
    return ownedSongs.empty() ? firstSongId : ownedSongs[rand31() % ownedSongs.size()];
}

int SongTool::getLottoryMusicID() const {
    return drawPrize(lockedSongs, ownedSongs);
}

bool SongTool::isRandomMusic() const {
    // Random choice is on until the player's setting is stored.
    return settings().getBool(randomMusicKey, true);
}

void SongTool::setRandomMusic(bool on) {
    settings().setBool(randomMusicKey, on);
}

int SongTool::getMusicBestStarNum(const std::string& name) const {
    return settings().getInt(starsKey(name));
}

void SongTool::setMusicBestStarNum(const std::string& name, int stars) {
    settings().setInt(starsKey(name), stars);
}

void SongTool::checkMusicBestStartNum(const std::string& name, int stars) {
    if (stars > getMusicBestStarNum(name))
        setMusicBestStarNum(name, stars);
}

} // namespace nivaro
