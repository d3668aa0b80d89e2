#include "game/audio/MusicOpern.h"

#include "engine/core/Services.h"
#include "game/data/Records.h"

namespace nivaro {

MusicOpern& MusicOpern::getInstance() {
    return service<MusicOpern>();
}

void MusicOpern::analyticalData(int songId) {
    clearData();
    if (const tagDataMusic* song = playableSong(songId)) {
        analyticalDataByFileName(song->sheet);
        loadTileData();
    }
}

} // namespace nivaro
