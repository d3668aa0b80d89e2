#pragma once

#include <string>

namespace nivaro {

struct tagDataMusic;

/// The setting in which the song chooser leaves the song to play: an id, or `anyOwnedSong`.
inline constexpr const char* chosenSongKey = "music_mode_index";
inline constexpr int anyOwnedSong = -1;
/// The setting that holds the id of the song being played, or played last.
inline constexpr const char* playedSongKey = "musci_mode_current_play_id";

std::string songBestKey(int songId);

/// Settles on the song of a new game, stores its id and leaves its sheet in `MusicOpern`. A song that is unknown or
/// too short to loop gives way to the first; null when that cannot be played either.
const tagDataMusic* prepareChosenSong();

} // namespace nivaro
