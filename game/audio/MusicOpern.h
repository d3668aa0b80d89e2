#pragma once

#include "game/audio/SongSheet.h"

namespace nivaro {

/// The sheet that the classic song game makes its rows from, apart from the sound manager's song.
class MusicOpern : public SongSheet {
public:
    static MusicOpern& getInstance();

    /// Reads and groups a song of the song table; song 1 stands in for one without a sheet. Answers the song that
    /// was read, or null.
    const tagDataMusic* analyticalData(int songId);
};

} // namespace nivaro
