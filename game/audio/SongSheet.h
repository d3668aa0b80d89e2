#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nivaro {

struct tagDataMusic;

/// Always owned, and played in place of a song that cannot be.
constexpr int firstSongId = 1;

/// The grouping codes of a sheet's chapters. A chapter with any other code waits for one that closes it.
namespace tileMode {
constexpr int cut = 1;         ///< Ends one tile inside a long or big group.
constexpr int longEnd = 2;     ///< Closes a group: a long tile, or a plain one when nothing was cut.
constexpr int single = 100;    ///< A tile of this note alone.
constexpr int doubleRow = 101; ///< One tile of all waiting notes, tapped with two fingers in the song game.
constexpr int bigEnd = 102;    ///< Closes a group that is drummed on as one big tile.
constexpr int hidden = 127;    ///< An unseen tile of this note alone.
} // namespace tileMode

constexpr int ticksPerTile = 240;
/// The note number of a rest.
constexpr int restNote = 109;

/// One "chapter" element of a song sheet: a note and how it is grouped.
struct structMusicOpern {
    int Duration = 0;
    int MusicNum = 0;
    int TileMode = 0;
    int Space = 0;
};
using structMusicFourOpern = structMusicOpern;

/// One note.
struct structMusicSingle {
    std::string path; ///< The sample; empty for a note number that has none.
    int time = 0;     ///< Ticks from the start of its tile.

    bool isSilent() const;
    bool operator==(const structMusicSingle&) const = default;
};

/// The notes that one step of a song plays.
struct structStandardTile {
    bool tileMode101 = false;
    bool groupEnd = false;
    bool tileMode102 = false;
    bool tileMode127 = false;
    int space = 0;
    std::vector<structMusicSingle> notes;

    bool sounds() const;
};

/// The tiles that make one row of the song game.
using TileGroup = std::vector<structStandardTile>;

/// Reads a song sheet into tiles whose notes name the samples of the player's instrument.
class SongSheet {
public:
    /// The record of a song if it has a sheet, else that of the first song; null when the table lacks that too.
    static const tagDataMusic* playableSong(int songId);

    /// Takes up the stored instrument. Tiles that were read before keep their samples.
    void infoMusicMap();
    /// The sample of a note number; empty when it has none.
    std::string getMusicName(int noteNumber) const;

    /// Replaces the tiles with those of a sheet; a missing or damaged sheet gives none, and is reported.
    void analyticalDataByFileName(std::string_view name);
    /// The same for a sheet's text, which is not reported.
    void analyticalText(std::string_view xml);
    /// The chapters of a sheet's text, in order; nothing when it does not parse.
    static std::optional<std::vector<structMusicOpern>> chaptersOf(std::string_view xml);
    /// Cuts the tiles into `tileGroups`.
    void loadTileData();
    /// A copy of the tiles from `from` up to, and without, `to`.
    TileGroup getbigTiles(std::size_t from, std::size_t to) const;
    void clearData();

    // Reading keeps no cursor and needs no check or conversion, so these have nothing to do.
    void initAnalyticalData() {}
    void analyticalTest() const {}
    static std::string convertStr(std::string_view) { return {}; }

    const std::vector<structStandardTile>& tiles() const { return tiles_; }
    const std::vector<TileGroup>& tileGroups() const { return tileGroups_; }

private:
    void makeTiles(std::span<const structMusicOpern> chapters);
    void closeTiles(std::span<const structMusicOpern> pending);

    std::string musicPath;
    std::vector<structStandardTile> tiles_;
    std::vector<TileGroup> tileGroups_;
};

} // namespace nivaro
