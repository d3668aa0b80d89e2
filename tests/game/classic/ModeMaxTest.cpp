/*
 * Plays the shipped songs through ModeMax as a player would and compares what is heard with the
 * sheet. The song to play is handed over in a setting before the game opens, and the results are
 * read back from settings, texts and the event log. Other tests restart on a package with sheets
 * cut short, to see which song steps in or that no game opens at all.
 */
#include "game/classic/ModeMax.h"

#include "game/audio/MusicOpern.h"
#include "game/data/DataConfig.h"
#include "game/data/GameIds.h"
#include "game/result/GameOverSence.h"
#include "tests/fuzz/ScratchPackage.h"
#include "tests/game/classic/SongGameTest.h"

#include <set>

namespace nivaro {
namespace {

using namespace testing;

class ModeMaxTest : public SongGameTest {
protected:
    // The setting must be written before the game opens. The board is dereferenced unchecked, so
    // this serves only where a song can be played; the last two tests open the game themselves.
    MainGame& openSong(int id) {
        settings().setInt("music_mode_index", id);
        MainGame& game = *openGame<ModeMax>(games::classicSong).board();
        forgetEvents();
        return game;
    }

    static int playedSong() { return settings().getInt("musci_mode_current_play_id"); }

    /// Starts again on a package whose sheets of these songs are cut short, and answers their names.
    Texts damageSheets(const std::vector<int>& songIds) {
        Texts damaged;
        package.emplace("");
        for (const int id : songIds) {
            const std::string name = "Duskpad2Res/musicXML/" + DataConfig::getInstance().songs.find(id)->sheet + ".xml";
            // Half of the file leaves its elements unclosed, so it is no longer well-formed XML.
            const std::string sheet = packageFile(name);
            package->put(name, sheet.substr(0, sheet.size() / 2));
            allowMissing(name);
            damaged.push_back(name);
        }
        // The folder must be set before the restart, which runs on it.
        options.packageFolder = package->path();
        restart();
        return damaged;
    }

    Texts missing() {
        Texts names;
        for (const OutsideEvent& event : eventLog().all())
            if (event.kind == OutsideEvent::Kind::missing)
                names.push_back(event.name);
        return names;
    }

    // A member and not a local of damageSheets, so that the scratch package lives on while the
    // restarted game reads from it.
    std::optional<ScratchPackage> package;

    /// Every group but the last, and the first once more with each double row.
    static Texts notesOfOnePass(const std::vector<TileGroup>& groups) {
        Texts notes;
        for (const TileGroup& group : std::span(groups).first(groups.size() - 1)) {
            for (const structStandardTile& tile : group) {
                std::vector<structMusicSingle> struck = tile.notes;
                if (tile.tileMode101)
                    struck.push_back(groups[0][0].notes[0]);
                // The sort is stable, so the added note comes after the tile's own notes of the
                // same time, the order in which a double row sounds.
                std::ranges::stable_sort(struck, {}, &structMusicSingle::time);
                for (const structMusicSingle& note : struck) {
                    // Silent notes count in play but are never heard, so they have no place in the
                    // expected sounds.
                    if (!note.isSilent())
                        notes.push_back(note.path);
                }
            }
        }
        return notes;
    }

    void playOnePass(int songId) {
        MainGame& game = openSong(songId);
        // Taken after openSong, so that these are the groups of the song just opened.
        const std::vector<TileGroup> groups = MusicOpern::getInstance().tileGroups();
        // Hidden rows are not played by hand and so are not counted. This matches notesOfOnePass,
        // which leaves out the last group, as long as the sheet ends in a hidden group.
        auto rowsLeft = std::ranges::count_if(groups, [](const TileGroup& group) { return !group[0].tileMode127; });
        while (rowsLeft-- > 0 && !game.isOver())
            playRow(game);
        // Gives the notes that lie late in the last tile time to sound before the lists are
        // compared.
        step(15);

        EXPECT_FALSE(game.isOver());
        EXPECT_EQ(sounds(), notesOfOnePass(groups));
        EXPECT_EQ(game.starCount(), 3);
    }
};

TEST_F(ModeMaxTest, EverySongCanBePlayedThroughAndSoundsAsWritten) {
    for (int id = 1; id <= 55; ++id) {
        SCOPED_TRACE(id);
        playOnePass(id);
    }
}

TEST_F(ModeMaxTest, ASongPlaysThroughOnATabletInChinese) {
    useTablet();
    useLanguage("zh");
    // Stored before the game opens, because the best score is expected among the texts as soon as
    // the board is up.
    settings().setInt("music_mode_best_id_3", 41);
    openSong(3);
    EXPECT_THAT(texts(), IsSupersetOf({"歌曲名: 茉莉花", "最高分: 41"}));
    playOnePass(3);
}

TEST_F(ModeMaxTest, TheFastestSongLoopsUpToTheThirdCrown) {
    MainGame& game = openSong(51);
    // One pass through a song yields three stars, so reaching six means the rows have started
    // over.
    while (game.starCount() < 6 && !game.isOver())
        playRow(game);
    EXPECT_FALSE(game.isOver());
}

TEST_F(ModeMaxTest, AWrongTapOrAMissStoresStarsBestAndDiamonds) {
    for (const bool wrongTap : {true, false}) {
        // Each way of losing gets its own song, so the first round's stars and best score cannot
        // pass for the second's.
        const int songId = wrongTap ? 1 : 2;
        MainGame& game = openSong(songId);
        const int coins = settings().getInt("coins");
        while (game.starCount() < 2)
            playRow(game);
        // Without the tap nothing more is played, and the game ends when the next row slips past.
        if (wrongTap)
            tap(spotBeside(nextRow(game).firstTile()));
        waitFor<GameOverSence>();
        stepSeconds(6);

        const std::string name = DataConfig::getInstance().songs.find(songId)->name.english;
        EXPECT_EQ(settings().getInt("music_star_" + name), 2);
        EXPECT_EQ(settings().getInt("music_mode_best_id_" + std::to_string(songId)), game.score());
        // Ten points make one coin and the rest is dropped: a score of 37 adds 3.
        EXPECT_EQ(settings().getInt("coins"), coins + game.score() / 10);

        // Built before the tap on the button, while the finished game's score is still at hand.
        const std::string bestLine = "Best: " + std::to_string(game.score());
        tapName("again_button");
        stepSeconds(1);
        EXPECT_THAT(texts(), IsSupersetOf({"Name: " + name, bestLine}));
    }
}

TEST_F(ModeMaxTest, TheChosenSongPlaysEvenIfLockedAndARandomOneIsOwned) {
    openSong(40);
    EXPECT_EQ(playedSong(), 40);
    // There is no song 56, so the first one is played.
    openSong(56);
    EXPECT_EQ(playedSong(), 1);

    std::set<int> drawn;
    for (int game = 0; game < 30; ++game) {
        // Here -1 asks for a random song. Thirty draws make it practically certain that more than
        // one id turns up.
        openSong(-1);
        drawn.insert(playedSong());
    }
    EXPECT_THAT(drawn, AllOf(SizeIs(Gt(1)), Each(Le(11))));
}

TEST_F(ModeMaxTest, ADamagedSheetIsReportedOnceAndTheFirstSongPlaysInItsPlace) {
    const Texts damaged = damageSheets({40});
    bootOnce();
    settings().setInt("music_mode_index", 40);
    for (int game = 0; game < 2; ++game) {
        ASSERT_TRUE(openGame<ModeMax>(games::classicSong).board());
        EXPECT_EQ(playedSong(), 1);
    }
    // Two games asked for the damaged sheet, yet the log may name it just once.
    EXPECT_THAT(missing(), ElementsAreArray(damaged));
}

TEST_F(ModeMaxTest, WithNoSheetThatCanBePlayedThereIsAMessageAndNoGame) {
    // The ids are collected first, while the game still runs on the undamaged package.
    std::vector<int> everySong;
    for (const tagDataMusic& song : DataConfig::getInstance().songs.rows())
        everySong.push_back(song.id);
    damageSheets(everySong);
    bootOnce();
    const int coins = settings().getInt("coins");
    settings().setInt("music_mode_index", 3);
    EXPECT_EQ(openGame<ModeMax>(games::classicSong).board(), nullptr);
    stepSeconds(2);
    EXPECT_THAT(messages(), ElementsAre("No song can be played."));
    EXPECT_EQ(screen(), Screen::songChooser);
    EXPECT_FALSE(find<GameOverSence>());
    // A game that never opened must not pay out anything either.
    EXPECT_EQ(settings().getInt("coins"), coins);
}

} // namespace
} // namespace nivaro
