/*
 * Loads a song's sheet from the song table by its id; the old data is cleared first, so an unknown
 * id loads nothing in its place.
 */
#include "game/audio/MusicFourOpern.h"

#include "engine/core/Services.h"
#include "game/classic/JsonManager.h"

namespace nivaro {

MusicFourOpern& MusicFourOpern::getInstance() {
    return service<MusicFourOpern>();
}

void MusicFourOpern::analyticalData(int songId) {
    clearData();
    const auto& songs = JsonManager::getInstance().songs;
    if (const auto song = songs.find(songId); song != songs.end()) {
        analyticalDataByFileName(song->second.PianoSpectrum);
        loadTileData();
    }
}

} // namespace nivaro
