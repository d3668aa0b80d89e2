/*
 * Reads one song into tiles and rows, emptying the old sheet first, so nothing stale remains when
 * no song is found.
 */
#include "game/audio/MusicOpern.h"

#include "engine/core/Services.h"
#include "game/data/Records.h"

namespace nivaro {

MusicOpern& MusicOpern::getInstance() {
    return service<MusicOpern>();
}

const tagDataMusic* MusicOpern::analyticalData(int songId) {
    clearData();
    const tagDataMusic* song = playableSong(songId);
    if (song) {
        analyticalDataByFileName(song->sheet);
        loadTileData();
    }
    return song;
}

} // namespace nivaro
