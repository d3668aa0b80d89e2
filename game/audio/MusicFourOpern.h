#pragma once

#include "game/audio/SongSheet.h"

namespace nivaro {

/// The sheet of the song that the sound manager plays.
class MusicFourOpern : public SongSheet {
public:
    static MusicFourOpern& getInstance();

    /// Reads and groups a song of the song game's own "Music" table.
    void analyticalData(int songId);
};

} // namespace nivaro
