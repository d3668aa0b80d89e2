/*
 * Turns a sheet's XML into playable tiles. Chapters are parsed in order, held back until one with
 * a closing code arrives, then cut into tiles whose notes already carry full sample paths; a
 * separate pass copies the tiles into groups. The paths come from the folder taken up by
 * `infoMusicMap`, so that has to run before a sheet is read, and a sheet has to be read again
 * after the instrument changes.
 */
#include "game/audio/SongSheet.h"

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "game/data/DataConfig.h"
#include "game/data/Fields.h"
#include "game/data/GlobalData.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <tinyxml2.h>
#include <utility>

namespace nivaro {

namespace {

constexpr int lowestNote = 21;
constexpr std::string_view silentSample = "silence.mp3";

/// Sample names from `lowestNote` up. From 37 on a note's number is its MIDI number.
constexpr auto noteNames = std::to_array<std::string_view>({
    // clang-format off
    "A0", "A0#", "B0", "C1", "C1#", "D1#", "E1", "F1", "F1#", "G1", "G1#", "A1", "A1", "B1", "C1",
    "D1", "C2#", "low_2", "D2#", "low_3", "low_4", "F2#", "low_5", "low_#5", "low_6", "low_#6", "low_7",
    "AFL_1", "AFL_#1", "AFL_2", "AFL_#2", "AFL_3", "AFL_4", "AFL_#4", "AFL_5", "AFL_#5", "AFL_6", "AFL_#6", "AFL_7",
    "Bass_1", "Bass_#1", "Bass_2", "Bass_#2", "Bass_3", "Bass_4",
    "Bass_#4", "Bass_5", "Bass_#5", "Bass_6", "Bass_#6", "Bass_7",
    "Alto_1", "Alto_#1", "Alto_2", "Alto_#2", "Alto_3", "Alto_4",
    "Alto_#4", "Alto_5", "Alto_#5", "Alto_6", "Alto_#6", "Alto_7",
    "Areble_1", "C6#", "Areble_2", "D6#", "Areble_3", "Areble_4",
    "Areble_#4", "Areble_5", "G6#", "Areble_6", "Areble_#6", "Areble_7",
    "Areble_double_1", "C7#", "D7", "D7#", "E7", "F7", "F7#", "G7", "G7#", "A7", "A7#", "B7",
    "C8", "silence",
    // clang-format on
});
// The 89 names cover notes 21 to 109, so the last one, "silence", falls on `restNote`. Inserting
// or dropping a name shifts every note after it.
constexpr int highestNote = lowestNote + static_cast<int>(noteNames.size()) - 1;

/// Nothing when the sheet is missing or does not parse, which is reported once by name.
std::optional<std::vector<structMusicOpern>> readSheet(std::string_view name) {
    const std::string file = "Duskpad2Res/musicXML/" + std::string(name) + ".xml";
    const auto xml = files().readResource(file);
    if (!xml)
        return std::nullopt;
    auto chapters = SongSheet::chaptersOf(*xml);
    if (!chapters)
        files().reportMissing(file);
    return chapters;
}

/// A song may reach beyond the samples that are loaded with its instrument, and a tap must not wait for a file. They
/// are kept as those are: all are the one instrument's, and a change of instrument unloads them.
void preloadNotes(const std::vector<structStandardTile>& tiles) {
    // The set holds views into the tiles' own strings, so the tiles must stay unchanged during the
    // loop. It lets a sample used by many notes be requested once.
    std::set<std::string_view> samples;
    for (const structStandardTile& tile : tiles)
        for (const structMusicSingle& note : tile.notes)
            if (samples.insert(note.path).second)
                audio().keepEffect(note.path);
}

// A `cut` is missing here on purpose: it ends a tile, while the group stays open.
bool closesGroup(int code) {
    using namespace tileMode;
    return code == single || code == hidden || code == doubleRow || code == bigEnd || code == longEnd;
}

} // namespace

bool structMusicSingle::isSilent() const {
    // For a path without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole
    // path is compared.
    return path.empty() || std::string_view(path).substr(path.rfind('/') + 1) == silentSample;
}

bool structStandardTile::sounds() const {
    // A tile without notes does not sound, since `all_of` is true for an empty list.
    return !std::ranges::all_of(notes, &structMusicSingle::isSilent);
}

const tagDataMusic* SongSheet::playableSong(int songId) {
    const auto& songs = DataConfig::getInstance().songs;
    const tagDataMusic* song = songs.find(songId);
    // The sheet is read and parsed here just to prove that it can be. The first song is returned
    // without that test.
    return song && readSheet(song->sheet) ? song : songs.find(firstSongId);
}

void SongSheet::infoMusicMap() {
    musicPath = GlobalData::getMusicPath();
}

std::string SongSheet::getMusicName(int noteNumber) const {
    if (noteNumber < lowestNote || noteNumber > highestNote)
        return {};
    // With this instrument the number only has to be in range: 21, 60 and 109 all give the same
    // click.
    if (musicPath == GlobalData::getPatheByID(Instrument::classic))
        return musicPath + "click.mp3";
    return musicPath + std::string(noteNames[noteNumber - lowestNote]) + ".mp3";
}

void SongSheet::analyticalDataByFileName(std::string_view name) {
    // A failed read passes an empty list on, so the previous song's tiles are still cleared.
    makeTiles(readSheet(name).value_or(std::vector<structMusicOpern>()));
    if (!musicPath.empty())
        preloadNotes(tiles_);
}

void SongSheet::analyticalText(std::string_view xml) {
    makeTiles(chaptersOf(xml).value_or(std::vector<structMusicOpern>()));
}

// `pending` always holds at least the closing chapter when it is handed over, which `closeTiles`
// relies on. Chapters left waiting at the end of the sheet make no tile.
void SongSheet::makeTiles(std::span<const structMusicOpern> chapters) {
    clearData();
    std::vector<structMusicOpern> pending;
    for (const structMusicOpern& chapter : chapters) {
        pending.push_back(chapter);
        if (closesGroup(chapter.TileMode)) {
            closeTiles(pending);
            pending.clear();
        }
    }
}

std::optional<std::vector<structMusicOpern>> SongSheet::chaptersOf(std::string_view xml) {
    tinyxml2::XMLDocument document;
    // A text without a root element counts as unreadable, whereas a root without chapters gives an
    // empty list.
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return std::nullopt;

    std::vector<structMusicOpern> chapters;
    for (const auto* element = document.RootElement()->FirstChildElement("chapter"); element;
         element = element->NextSiblingElement("chapter")) {
        const auto number = [element](const char* attribute) {
            const char* text = element->Attribute(attribute);
            return text ? leadingInt(text) : 0;
        };
        chapters.push_back({number("Duration"), number("MusicNum"), number("TileMode"), number("Space")});
    }
    return chapters;
}

// Codes 1, 0, 1, 2 give three tiles with one, two and one notes, and only the last ends the group.
// Codes 1, 101 give a single tile of two notes, because a double row ignores cuts.
void SongSheet::closeTiles(std::span<const structMusicOpern> pending) {
    const structMusicOpern& closing = pending.back();
    const int code = closing.TileMode;
    // These two codes keep their own note only; whatever was waiting before it is dropped.
    if (code == tileMode::single || code == tileMode::hidden)
        pending = pending.last(1);

    structStandardTile tile;
    for (const structMusicOpern& chapter : pending) {
        // The remainder places the note within its tile: 500 ticks become 20, and exactly 240
        // become 0.
        tile.notes.push_back({getMusicName(chapter.MusicNum), chapter.Duration % ticksPerTile});
        if (chapter.TileMode == tileMode::cut && code != tileMode::doubleRow)
            tiles_.push_back(std::exchange(tile, {}));
    }
    // The flags and the space go on the closing tile alone; tiles cut off earlier in the group
    // keep the defaults.
    tile.groupEnd = true;
    tile.tileMode101 = code == tileMode::doubleRow;
    tile.tileMode102 = code == tileMode::bigEnd;
    tile.tileMode127 = code == tileMode::hidden;
    tile.space = closing.Space;
    tiles_.push_back(std::move(tile));
}

// With `groupEnd` false, true, true the groups are tiles 0 to 1 and tile 2. Reading a sheet
// empties the groups, so this has to be called again afterwards.
void SongSheet::loadTileData() {
    tileGroups_.clear();
    for (std::size_t from = 0, last = 0; last < tiles_.size(); ++last) {
        if (tiles_[last].groupEnd) {
            tileGroups_.push_back(getbigTiles(from, last + 1));
            from = last + 1;
        }
    }
}

TileGroup SongSheet::getbigTiles(std::size_t from, std::size_t to) const {
    return {tiles_.begin() + from, tiles_.begin() + to};
}

void SongSheet::clearData() {
    tiles_.clear();
    tileGroups_.clear();
}

} // namespace nivaro
