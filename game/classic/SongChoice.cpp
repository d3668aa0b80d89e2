/*
 * Turns the chooser's setting into a song whose sheet is loaded and long enough to loop, drawing
 * among the owned songs when none was picked.
 */
#include "game/classic/SongChoice.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/audio/MusicOpern.h"
#include "game/audio/SongTool.h"
#include "game/classic/RowMaker.h"
#include "game/data/DataConfig.h"

namespace nivaro {

namespace {

/// Any song, or the next owned one after it.
int drawOwnedSong() {
    const int count = DataConfig::getInstance().songs.size();
    const int drawn = randomInt(1, count);
    for (int step = 0; step < count; ++step) {
        // Walks once round the ids from the drawn one: with 5 songs and a draw of 4 it tries 4, 5,
        // 1, 2, 3. If none is owned, the first song serves.
        const int id = (drawn - 1 + step) % count + 1;
        if (SongTool::GetInstance().IsMusicGet(id))
            return id;
    }
    return firstSongId;
}

} // namespace

std::string songBestKey(int songId) {
    return "music_mode_best_id_" + std::to_string(songId);
}

const tagDataMusic* prepareChosenSong() {
    MusicOpern& reader = MusicOpern::getInstance();
    reader.infoMusicMap();

    const int chosen = settings().getInt(chosenSongKey, anyOwnedSong);
    for (const int id : {chosen == anyOwnedSong ? drawOwnedSong() : chosen, firstSongId}) {
        const tagDataMusic* song = reader.analyticalData(id);
        if (song && reader.tileGroups().size() >= RowMaker::fewestGroups) {
            // Stored only once the sheet has passed, and from the song itself, so a drawn or
            // substituted song is recorded under its real id.
            settings().setInt(playedSongKey, song->id);
            return song;
        }
    }
    return nullptr;
}

} // namespace nivaro
