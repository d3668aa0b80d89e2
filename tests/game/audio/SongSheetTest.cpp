/*
 * Feeds song XML to the sheet reader and checks the tiles, groups, notes and sample names that
 * come out, first with tiny sheets and then with all the songs in the game's data. infoMusicMap
 * builds the table from note number to file out of the stored instrument, so it runs before
 * parsing and again after a test changes that setting. analyticalText fills tiles(), and
 * loadTileData gathers those tiles into tileGroups().
 */
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "game/audio/MusicFourOpern.h"
#include "game/audio/MusicOpern.h"
#include "game/data/DataConfig.h"
#include "game/data/GlobalData.h"
#include "tests/support/Stage.h"

#include <algorithm>
#include <fmt/core.h>

namespace nivaro {
namespace {

class SongSheetTest : public Stage {
protected:
    SongSheetTest() { sheet.infoMusicMap(); }

    /// Each tile as its count of notes and its flags, with a bar after each group.
    std::string tilesOf(const std::vector<std::string>& tileModes) {
        std::string xml = "<song>";
        for (const std::string& mode : tileModes)
            xml += fmt::format(R"(<chapter MusicNum="60" Duration="0" TileMode="{}" Space="15"/>)", mode);
        sheet.analyticalText(xml + "</song>");

        // "2 2big|" reads as a tile of two notes followed by a big one of two that ends the group.
        std::string shape;
        for (const structStandardTile& tile : sheet.tiles()) {
            // The chapters all carry a space of 15, but just the tile that ends a group keeps it.
            EXPECT_EQ(tile.space, tile.groupEnd ? 15 : 0);
            shape +=
                fmt::format("{}{}{}{}{}", tile.notes.size(), tile.tileMode101 ? "double" : "",
                            tile.tileMode102 ? "big" : "", tile.tileMode127 ? "hidden" : "", tile.groupEnd ? "|" : " ");
        }
        return shape;
    }

    SongSheet sheet;
};

TEST_F(SongSheetTest, ChaptersAreGroupedByTheirCodes) {
    // Code 1 ends a tile; 0 or an unknown code such as 5 lets the next note join it. Codes 2 and
    // 102 end tile and group. 100 and 127 stand alone and drop what the group had gathered, while
    // 101 melts it into one tile. So 0, 1, 0, 102 gives two notes, then two big ones.
    EXPECT_EQ(tilesOf({"1", "1", "100"}), "1|");
    EXPECT_EQ(tilesOf({"0", "127"}), "1hidden|");
    EXPECT_EQ(tilesOf({"1", "1", "101"}), "3double|");
    EXPECT_EQ(tilesOf({"0", "1", "0", "102"}), "2 2big|");
    EXPECT_EQ(tilesOf({"5", "1", "2"}), "2 1|");
    // Chapters after the last code that closes a group are dropped.
    EXPECT_EQ(tilesOf({"2", "1", "1"}), "1|");
    // Codes are read leniently: "many" counts as 0 and " +2 apples" as 2.
    EXPECT_EQ(tilesOf({"many", " +2 apples"}), "2|");
    EXPECT_EQ(tilesOf({"1", "0", "102", "100"}), "1 2big|1|");

    // Works on the sheet just parsed, "1 2big|1|": two groups, the first with two tiles.
    sheet.loadTileData();
    ASSERT_EQ(sheet.tileGroups().size(), 2u);
    EXPECT_EQ(sheet.tileGroups()[0].size(), 2u);
}

TEST_F(SongSheetTest, ANoteHasItsSampleAndItsTimeWithinTheTile) {
    // The root's name doesn't matter, and the lyric element is passed over although it carries a
    // closing code. Number 110 has no sample and gets an empty path; a missing Duration gives time
    // 0.
    sheet.analyticalText(R"(<any><chapter MusicNum="61" Duration="250"/><lyric TileMode="100"/>
        <chapter MusicNum="110" Duration="-5"/><chapter MusicNum="109" TileMode="2"/></any>)");
    ASSERT_EQ(sheet.tiles().size(), 1u);
    const auto& notes = sheet.tiles()[0].notes;
    EXPECT_EQ(notes, (std::vector<structMusicSingle>{
                         {"music/Piano_mp3/Bass_#1.mp3", 10}, {"", -5}, {"music/Piano_mp3/silence.mp3", 0}}));
    EXPECT_FALSE(notes[0].isSilent());
    EXPECT_TRUE(notes[1].isSilent());
    EXPECT_TRUE(notes[2].isSilent());
}

TEST_F(SongSheetTest, EveryNoteNumberNamesASampleOfTheStoredInstrument) {
    settings().setInt(instrumentSetting, 3);
    sheet.infoMusicMap();
    for (int number = 21; number <= 109; ++number)
        EXPECT_TRUE(files().exists(sheet.getMusicName(number))) << number;
    // The names follow no formula, so the table is sampled here and there. The first entry is
    // spelled out as a pair to fix the list's element type.
    for (const auto& [number, name] : {std::pair{21, "A0"},
                                       {33, "A1"},
                                       {36, "D1"},
                                       {48, "AFL_1"},
                                       {72, "Alto_1"},
                                       {85, "C6#"},
                                       {96, "Areble_double_1"},
                                       {108, "C8"}})
        EXPECT_EQ(sheet.getMusicName(number), fmt::format("music/Harp_mp3/{}.mp3", name));
    EXPECT_EQ(sheet.getMusicName(20), "");

    // This instrument has click.mp3 at 109, where the piano has silence.mp3.
    settings().setInt(instrumentSetting, 99);
    sheet.infoMusicMap();
    EXPECT_EQ(sheet.getMusicName(109), "music/Classic_mp3/click.mp3");
}

TEST_F(SongSheetTest, ASheetCutShortAnywhereHasNoTiles) {
    const std::string whole = R"(<song><chapter MusicNum="60" Duration="0" TileMode="100" Space="0"/></song>)";
    // Stops one short of the full length, so the longest text tried lacks just the final bracket.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        sheet.analyticalText(std::string_view(whole).substr(0, length));
        EXPECT_TRUE(sheet.tiles().empty()) << length;
    }
}

TEST_F(SongSheetTest, TheSongGameReadsAnUnknownSongAsTheFirstAndStoresNothing) {
    MusicOpern& reader = MusicOpern::getInstance();
    reader.analyticalData(firstSongId);
    const std::size_t groups = reader.tileGroups().size();
    // Id 56 falls back to the first song's sheet but, unlike the music manager's reset, leaves the
    // settings alone.
    reader.analyticalData(56);
    EXPECT_GT(groups, 0u);
    EXPECT_EQ(reader.tileGroups().size(), groups);
    EXPECT_FALSE(settings().contains("Music_ID"));

    MusicFourOpern::getInstance().analyticalData(firstSongId);
    EXPECT_EQ(MusicFourOpern::getInstance().tileGroups().size(), groups);
}

TEST_F(SongSheetTest, EveryShippedSongSoundsOnlyPreloadedNotesAndSuitsTheSongGame) {
    const auto& preloaded = GlobalData::getInstance().noteSamples;
    ASSERT_EQ(DataConfig::getInstance().songs.size(), 55);
    for (const tagDataMusic& song : DataConfig::getInstance().songs.rows()) {
        SCOPED_TRACE(song.sheet);
        sheet.analyticalDataByFileName(song.sheet);
        sheet.loadTileData();
        // An assertion that stops the test, because front() and back() below need tiles to exist.
        ASSERT_GE(std::ranges::count_if(sheet.tiles(), &structStandardTile::sounds), 64);
        for (const structStandardTile& tile : sheet.tiles()) {
            EXPECT_EQ(tile.notes.front().time, 0);
            // Samples are preloaded by bare file name, so the instrument's folder is cut off
            // before the comparison.
            for (const structMusicSingle& note : tile.notes)
                EXPECT_TRUE(note.isSilent() || std::ranges::count(preloaded, GlobalData::getFileName(note.path)));
        }

        const structStandardTile& first = sheet.tiles().front();
        // A song must open with one plain sounding tile in a group of its own and close on a
        // silent one.
        EXPECT_TRUE(first.groupEnd && first.sounds() && !first.tileMode101 && !first.tileMode102 && !first.tileMode127);
        EXPECT_FALSE(sheet.tiles().back().sounds());
    }
}

} // namespace
} // namespace nivaro
