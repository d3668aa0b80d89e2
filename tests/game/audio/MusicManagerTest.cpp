/*
 * Plays small song sheets through the music manager and checks which sound files are asked for,
 * which tile comes next and what is stored. Most tests load a sheet with useNotes or useSheet, hit
 * it with autoPlayMusic and read played(), which also empties the record, so that the next check
 * sees new sounds alone. The manager and the sheet reader are singletons: the tiles a hit plays
 * are those last parsed into MusicFourOpern. One test stands apart and gives a real Audio a device
 * that notes which files it loads.
 */
#include "game/audio/MusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Services.h"
#include "game/audio/MusicFourOpern.h"
#include "game/audio/SongTool.h"
#include "game/data/GameIds.h"
#include "game/data/GlobalData.h"
#include "game/data/ModeBaseData.h"
#include "game/data/Records.h"
#include "tests/support/GameTest.h"

#include <set>

namespace nivaro {
namespace {

using namespace testing;

class MusicManagerTest : public GameTest {
protected:
    MusicManagerTest() {
        showAlone<Node>();
        forgetEvents();
    }

    static MusicManager& music() { return MusicManager::getInstance(); }

    /// One tile for each note number.
    static void useNotes(std::initializer_list<int> numbers) {
        // Code 100 makes a chapter a tile and a group of its own, so three numbers give three
        // tiles.
        std::string xml = "<song>";
        for (const int number : numbers)
            xml += R"(<chapter TileMode="100" MusicNum=")" + std::to_string(number) + R"("/>)";
        useSheet(xml + "</song>");
    }

    static void useSheet(const std::string& xml) {
        // The reset comes first because it loads the stored song into the same reader; done
        // afterwards it would replace the sheet under test.
        music().resetMusic();
        MusicFourOpern::getInstance().analyticalText(xml);
    }

    /// File names without folders, since the last call.
    Texts played() {
        Texts names = sounds();
        forgetEvents();
        // music/Harp_mp3/C8.mp3 becomes C8.mp3. A name without a slash stays whole, because npos +
        // 1 wraps round to 0.
        for (std::string& name : names)
            name.erase(0, name.rfind('/') + 1);
        return names;
    }

    // With the piano these are Bass_1.mp3, Bass_2.mp3 and silence.mp3.
    static constexpr int c = 60, d = 62, rest = 109;
    // Code 2 on the last chapter closes the tile, so all three notes belong to one hit. Those with
    // 100 and 90 sound at once, the one with 101 later.
    const std::string chordWithLateNote = R"(<song><chapter MusicNum="60" Duration="100"/>
        <chapter MusicNum="62" Duration="90"/><chapter MusicNum="64" Duration="101" TileMode="2"/></song>)";
};

TEST(SongPlayback, NoHitReadsAFileWhateverTheInstrument) {
    // Keeps the names of the files it is told to load. If a hit had to load a sample that was not
    // preloaded, the set would grow.
    struct Device : AudioDevice {
        bool load(const SoundFile& file) override {
            loaded.insert(file.name);
            return true;
        }
        void unloadAll() override { loaded.clear(); }
        std::set<std::string> loaded;
    };
    const ServiceScope scope;
    auto owned = std::make_unique<Device>();
    // Audio takes over the device two lines on; this reference still reaches it there.
    const Device& device = *owned;
    provide(std::make_unique<Audio>(std::move(owned)));
    // Has to follow provide(), so that the samples are loaded into this device.
    GlobalData::getInstance().reLoadMusic();
    MusicManager& music = MusicManager::getInstance();

    // The instrument changes at the end of a round, so the rounds play the stored one, then
    // classic, then harp. Off is set last and not played.
    for (const Instrument next : {Instrument::classic, Instrument::harp, Instrument::off}) {
        const std::set<std::string> before = device.loaded;
        // autoPlayMusicOne returns true once the song has run out, so this plays the whole song.
        while (!music.autoPlayMusicOne()) {
        }
        EXPECT_EQ(device.loaded, before);
        music.changeMelody(next);
    }
}

TEST_F(MusicManagerTest, HitsPlayEveryTileInTurnAndThenStartAgain) {
    useNotes({c, rest, d});
    // Four hits on three tiles play 0, 1, 2 and 0 again. The index names the tile that the next
    // hit will play, hence 1. Outside a running game the rest is played as a silent file.
    for (int hit = 0; hit < 4; ++hit)
        music().autoPlayMusic();
    EXPECT_THAT(played(), ElementsAre("Bass_1.mp3", "silence.mp3", "Bass_2.mp3", "Bass_1.mp3"));
    EXPECT_EQ(music().getCurPlayingIdx(), 1);
}

TEST_F(MusicManagerTest, ARunningTileGamePassesOverSilentTiles) {
    ModeBaseData::GetInstance().setCurGameID(games::race);
    ModeBaseData::GetInstance().isInGame = true;
    // Both 109 and 0 count as silent, which leaves tiles 0 and 3. The hits play 0, then 3, then
    // pass over 4 and wrap to 0.
    useNotes({c, rest, 0, d, rest});
    for (int hit = 0; hit < 3; ++hit)
        music().autoPlayMusic();
    EXPECT_THAT(played(), ElementsAre("Bass_1.mp3", "Bass_2.mp3", "Bass_1.mp3"));

    // The search starts at tile 1, passes 1 and 2 and plays 3. Unlike a hit, this leaves the index
    // on the tile it played.
    music().playSongWithIdx(1);
    EXPECT_EQ(music().getCurPlayingIdx(), 3);
    EXPECT_THAT(played(), ElementsAre("Bass_2.mp3"));

    // With two rests, or no tiles at all, there is nothing to find: the search must give up
    // instead of going round for ever, and must bear a negative index.
    for (const auto notes : {std::initializer_list<int>{rest, rest}, {}}) {
        useNotes(notes);
        music().autoPlayMusic();
        music().playSongWithIdx(-3);
        EXPECT_THAT(played(), IsEmpty());
    }
}

TEST_F(MusicManagerTest, ALaterNoteFollowsHalfAStepOnUnlessTheSceneIsLeft) {
    useSheet(chordWithLateNote);
    music().autoPlayMusic();
    step();
    EXPECT_THAT(played(), ElementsAre("Bass_1.mp3", "Bass_2.mp3"));
    // The wait is half the play speed in seconds, at 60 frames a second: a speed of 0.4 would make
    // 12 frames. Two frames either way are allowed.
    const int frames = stepUntil([this] { return heard("Bass_3.mp3") > 0; });
    EXPECT_NEAR(frames, music().getPlaySpeed() / 2 * 60, 2);

    forgetEvents();
    music().autoPlayMusic();
    // Replacing the scene must take the pending note with it, or it would sound over the next
    // screen.
    showAlone<Node>();
    stepSeconds(1);
    EXPECT_EQ(heard("Bass_3.mp3"), 0);
}

TEST_F(MusicManagerTest, APreviewEndsAfterTheLastTileAndRewinds) {
    useNotes({c, d});
    // Two tiles take three calls: the third finds no tile left, plays nothing, rewinds to 0 and
    // returns true.
    EXPECT_FALSE(music().autoPlayMusicOne());
    EXPECT_FALSE(music().autoPlayMusicOne());
    EXPECT_TRUE(music().autoPlayMusicOne());
    EXPECT_EQ(music().getCurPlayingIdx(), 0);
    EXPECT_THAT(played(), SizeIs(2));
}

TEST_F(MusicManagerTest, AChangeOfSongRewindsAndIsStoredAndABadIdIsTheFirstSong) {
    // Choosing the song that is already chosen still rewinds. The hit moved the index to 1, so
    // without a rewind the next one would leave it at 2; here no hit follows and the second change
    // must leave the index where the check expects it.
    music().changeMusic(4);
    music().autoPlayMusic();
    music().changeMusic(4);
    EXPECT_EQ(music().getCurPlayingIdx(), 1);

    // After a restart the name can come only from what was stored.
    restart();
    boot();
    EXPECT_EQ(music().getCurMusicName(), "Für Elise");
    const std::size_t tilesOfSong4 = MusicFourOpern::getInstance().tiles().size();

    // There are 55 songs, so 56 names none. The reset writes 1 back to the settings and loads that
    // song's sheet, which the differing tile count confirms.
    settings().setInt("Music_ID", 56);
    music().resetMusic();
    EXPECT_EQ(settings().getInt("Music_ID"), 1);
    EXPECT_EQ(music().getCurMusicName(), "Ode to Joy");
    EXPECT_NE(MusicFourOpern::getInstance().tiles().size(), tilesOfSong4);
}

TEST_F(MusicManagerTest, AResetDrawsASongOnlyAtAGamesSetUpWithRandomMusicOn) {
    // Counts the different songs seen over ten resets. One means that nothing was drawn; with both
    // switches on, ten draws from eleven or more songs hardly ever agree.
    const auto songsAfterResets = [](bool randomPick, bool randomMusic) {
        SongTool::GetInstance().randomPick = randomPick;
        SongTool::GetInstance().setRandomMusic(randomMusic);
        std::set<int> ids;
        for (int i = 0; i < 10; ++i) {
            music().resetMusic();
            ids.insert(music().curSong()->id);
        }
        return ids.size();
    };
    EXPECT_EQ(songsAfterResets(false, true), 1u);
    EXPECT_EQ(songsAfterResets(true, false), 1u);
    EXPECT_GT(songsAfterResets(true, true), 1u);
}

TEST_F(MusicManagerTest, ANewInstrumentGoesOnFromTheSameTile) {
    // The first hit moves the index to 1, the change of instrument keeps it, and the second hit
    // makes it 2. The button sound comes from the new instrument's folder too, but doesn't move
    // the index.
    music().autoPlayMusic();
    music().changeMelody(Instrument::harp);
    forgetEvents();
    music().autoPlayMusic();
    music().buttonSound();
    EXPECT_EQ(music().getCurPlayingIdx(), 2);
    EXPECT_THAT(sounds(), AllOf(SizeIs(2), Each(StartsWith("music/Harp_mp3/"))));

    // Without an argument changeMelody takes the next instrument. The stored ids have a gap: after
    // harp come 98, 99 and 100, and then it wraps to 0.
    std::vector<int> cycle;
    for (int i = 0; i < 5; ++i) {
        music().changeMelody();
        cycle.push_back(settings().getInt("Melody_ID"));
    }
    EXPECT_THAT(cycle, ElementsAre(98, 99, 100, 0, 1));
}

TEST_F(MusicManagerTest, WithTheSoundOffNothingSoundsAndTheInstrumentIsRemembered) {
    // Off is reached by way of harp, so that there is an earlier instrument to remember.
    music().changeMelody(Instrument::harp);
    music().changeMelody(Instrument::off);
    // Well past the 0.15 at which the knock is due; if the sound were on, the timer would be set
    // back to 0.
    float knockTimer = 1;
    music().autoPlayMusic();
    music().playSongWithIdx(0);
    music().playMusicRandom();
    music().overSound();
    music().mode106col(knockTimer);
    // With no sound the preview is over at once. A caller that loops until true, as the first test
    // does, would hang on false.
    EXPECT_TRUE(music().autoPlayMusicOne());
    EXPECT_EQ(music().DriveCarEngine(), 0u);
    step();

    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(knockTimer, 1);
    EXPECT_EQ(music().getCurPlayingIdx(), 0);
    EXPECT_EQ(music().getCurMusicName(), "");
    EXPECT_EQ(music().getBeforeMelodyId(), Instrument::harp);
}

TEST_F(MusicManagerTest, ArgumentsChooseTheEffect) {
    // The number in the file name doesn't follow the stars: 4 plays jingle 1, while -1 and 6 both
    // play jingle 4.
    for (const int stars : {-1, 0, 3, 4, 6})
        music().playGetStarMusic(stars);
    EXPECT_THAT(played(), ElementsAre("win_jingle_4.mp3", "end_jingle.mp3", "win_jingle_3.mp3", "win_jingle_1.mp3",
                                      "win_jingle_4.mp3"));

    music().Mode91PerfectMusic(0);
    music().Mode91PerfectMusic(7);
    music().mode95MixMusic(9);
    // The ending depends on the instrument: error_piano.mp3 before the change, over.mp3 with the
    // drum.
    music().overSound();
    music().changeMelody(Instrument::drum);
    music().overSound();
    EXPECT_THAT(played(),
                ElementsAre("sound_08.mp3", "sound_07.mp3", "Mode95_Mix4.mp3", "error_piano.mp3", "over.mp3"));

    // The limit of 0.15 is inclusive. Below it the timer is left as it was for the caller to go on
    // adding to; at the limit the sound plays and the timer returns to 0.
    float early = 0.149f, due = 0.15f;
    music().mode106col(early);
    music().mode106col(due);
    EXPECT_THAT(played(), ElementsAre("pengzhuang01.mp3"));
    EXPECT_EQ(early, 0.149f);
    EXPECT_EQ(due, 0);
}

TEST_F(MusicManagerTest, EveryNamedEffectPlaysAFileOfItsOwn) {
    using M = MusicManager;
    // The element type is deduced from the list, so the members in it must share one signature.
    // The car sounds return an id and need a list of their own.
    const std::vector effects = {
        &M::winSound,           &M::newBestSound,      &M::cameraSound,      &M::startInSound,
        &M::startOutSound,      &M::coinSound,         &M::ontoGroundSound,  &M::breakSound2,
        &M::dropSound,          &M::teleportSound,     &M::watchVedioReward, &M::xiaoChuMusic,
        &M::mode88XiaochuMusic, &M::mode88yidongMusic, &M::mode88luodiMuisc, &M::Mode91RaseMusic,
        &M::mode95TouchMusic,   &M::mode95Crash,       &M::mode96Collision,  &M::mode96CollisionPerfect,
        &M::surpriseSound,      &M::flashbangSound,    &M::brokenSound,      &M::burningSound,
        &M::jumpSmallSound,     &M::jumpBigSound,      &M::swingSound,       &M::rocketSound,
        &M::extrudeSound,       &M::moveSound,         &M::mergeSound,       &M::shakeMusic,
        &M::perfectScoreSound,  &M::putDownSound,      &M::stickUpSound,     &M::getScoreSound,
        &M::Mode91CutMusic,     &M::Mode91BeginMusic,  &M::mechrisMusic};
    const std::vector carSounds = {&M::DriveCarIgnition, &M::DriveCarEngine, &M::DriveCarAccelerate,
                                   &M::DriveCarAccelerateLoop, &M::DriveCarSppedDown};
    for (const auto effect : effects)
        (music().*effect)();
    for (const auto sound : carSounds)
        EXPECT_NE((music().*sound)(), 0u);

    // 39 effects and 5 car sounds must leave 44 different names; two that shared a file would make
    // the set smaller.
    const Texts files = played();
    EXPECT_EQ(std::set(files.begin(), files.end()).size(), effects.size() + carSounds.size());
}

} // namespace
} // namespace nivaro
