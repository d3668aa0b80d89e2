/*
 * Plays the notes of the current song's sheet, one tile at a time, and the games' sound effects.
 * The chosen instrument and song live in the settings; changing either stores it and reads the
 * shared `MusicFourOpern` sheet again, so that the note paths fit. `curPlayingIdx` is the place in
 * that sheet, which the play methods share and move. Effects go through `playEffect`, which stays
 * silent unless `IsCanPlayMusic` allows sound.
 */
#include "game/audio/MusicManager.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "game/audio/MusicFourOpern.h"
#include "game/audio/SongTool.h"
#include "game/data/GlobalData.h"
#include "game/data/KeyToneJson.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"

#include <algorithm>
#include <array>

namespace nivaro {

namespace {

constexpr const char* songKey = "Music_ID";
constexpr const char* previousInstrumentKey = "NV4_before_melodyId";
constexpr const char* effectsFolder = "music/musicOther/";
constexpr float tempoUnitsPerSecond = 40;

const std::vector<structStandardTile>& songTiles() {
    return MusicFourOpern::getInstance().tiles();
}

int tileCount() {
    return static_cast<int>(songTiles().size());
}

// Works from the stored instrument, so a new one must be in the settings before this is called.
void takeUpStoredInstrument() {
    MusicFourOpern& sheet = MusicFourOpern::getInstance();
    sheet.infoMusicMap();
    // A hit must never wait for a file, and the notes that are preloaded lack the rest and the classic click.
    if (!GlobalData::getMusicPath().empty())
        audio().keepEffect(sheet.getMusicName(restNote));
}

// False outside a game and for a game that the configuration does not know.
bool runningGameSkipsSilence() {
    const ModeBaseData& player = ModeBaseData::GetInstance();
    if (!player.isInGame)
        return false;
    const MODE_DATA_STRUCT* game = ModeConfig::GetInstance().getdataByID(player.getCurGameID());
    return game && game->record->skipsSilentTiles;
}

/// The note belongs to the running scene: it is dropped once another scene is on its way.
void playLater(const std::string& sample, float seconds) {
    // Without a running scene the note is dropped. The path is captured by value, as the action
    // outlives this call.
    if (Scene* scene = director().runningScene()) {
        scene->run(act::after(seconds, [sample] {
            if (!director().pendingScene())
                audio().playEffect(sample);
        }));
    }
}

/// `number` when it lies from 1 to `last`, else `last`.
int numberOrLast(int number, int last) {
    return number >= 1 && number <= last ? number : last;
}

} // namespace

MusicManager& MusicManager::getInstance() {
    return service<MusicManager>();
}

MusicManager::MusicManager() {
    initMusicData();
}

void MusicManager::initMusicData() {
    // The instrument comes before the song, because reading the song's sheet depends on it.
    takeUpStoredInstrument();
    resetMusic();
}

// Reads the setting; `melodyId` is the working copy, which `useSong` brings into line with it.
Instrument MusicManager::getCurMelodyID() const {
    return static_cast<Instrument>(settings().getInt(instrumentSetting));
}

void MusicManager::setBeforeMelodyId(Instrument instrument) {
    settings().setInt(previousInstrumentKey, static_cast<int>(instrument));
}

Instrument MusicManager::getBeforeMelodyId() const {
    return static_cast<Instrument>(settings().getInt(previousInstrumentKey));
}

void MusicManager::changeMusicTypeByTypeID(Instrument from, Instrument to) {
    GlobalData::getInstance().changeMusicTypeByTypeID(from, to);
}

void MusicManager::changeMelody(Instrument instrument) {
    // An instrument numbered above `off` is not remembered as the previous one; piano stands in
    // for it. This must be read before `useInstrument` overwrites `melodyId`.
    const Instrument previous = melodyId <= Instrument::off ? melodyId : Instrument::piano;
    setBeforeMelodyId(previous);
    useInstrument(previous, instrument);
}

void MusicManager::changeMelody() {
    using enum Instrument;
    constexpr std::array cycle = {piano, guitar, zither, harp, drum, classic, off};
    const auto current = std::ranges::find(cycle, melodyId);
    // Drum leads to classic, for example. Both `off`, the last entry, and an instrument that is
    // not in the cycle lead to piano, since a failed search gives the end.
    useInstrument(melodyId, current < cycle.end() - 1 ? current[1] : piano);
}

void MusicManager::useInstrument(Instrument from, Instrument to) {
    melodyId = to;
    changeMusicTypeByTypeID(from, to);
    keyTones = KeyToneJson::getInstance().find(to);
    // The reader takes its folder from the setting.
    settings().setInt(instrumentSetting, static_cast<int>(to));
    takeUpStoredInstrument();
    // Reads the same song again, now with the new instrument's samples. The place in the song is
    // kept.
    readCurrentSheet();
}

int MusicManager::storedSongId() {
    return settings().getInt(songKey, firstSongId);
}

void MusicManager::resetMusic() {
    keyTones = KeyToneJson::getInstance().find(getCurMelodyID());
    const SongTool& songs = SongTool::GetInstance();
    // A random song needs both the option and `randomPick`; otherwise the stored one is taken up
    // again.
    useSong(songs.isRandomMusic() && songs.randomPick ? songs.getRandomMusicID() : storedSongId());
}

void MusicManager::changeMusic(int songId) {
    // The song already stored is left alone, so its place is not lost.
    if (songId != storedSongId())
        useSong(songId);
}

void MusicManager::randomChoiceMusic() {
    changeMusic(SongTool::GetInstance().getRandomMusicID());
}

void MusicManager::useSong(int songId) {
    curPlayingIdx = 0;
    melodyId = getCurMelodyID();
    // The song found may have another id than the one asked for, or be null. What is stored is
    // therefore the id of the song found, and nothing is stored for null.
    const tagDataMusic* song = SongSheet::playableSong(songId);
    if (song && song->id != storedSongId())
        settings().setInt(songKey, song->id);
    // The same song again only goes back to its first tile; its sheet is not read twice.
    if (song != curSong_) {
        curSong_ = song;
        readCurrentSheet();
    }
}

void MusicManager::readCurrentSheet() {
    if (curSong_)
        MusicFourOpern::getInstance().analyticalDataByFileName(curSong_->sheet);
}

std::string MusicManager::getCurMusicName() const {
    return curSong_ && IsCanPlayMusic() ? curSong_->name.local() : std::string();
}

float MusicManager::getPlaySpeed() const {
    constexpr int tempoWithoutSong = 12;
    // The result is in seconds, so a larger tempo is slower: 12 without a song gives 12 / 40 =
    // 0.3. The divisor is a float, which keeps the fraction.
    return (curSong_ ? curSong_->tempo : tempoWithoutSong) / tempoUnitsPerSecond;
}

void MusicManager::playMusicWithIndex(int tile) {
    if (!IsCanPlayMusic())
        return;
    // An index outside the sheet starts over at tile 0. Callers rely on this after stepping past
    // the last tile.
    curPlayingIdx = tile >= 0 && tile < tileCount() ? tile : 0;
    if (songTiles().empty())
        return;

    // The first note sounds at once, so a tile must hold at least one note.
    const auto& notes = songTiles()[curPlayingIdx].notes;
    audio().playEffect(notes.front().path);
    // Notes with the first one's time join it as a chord, with no delay. Later ones all wait half
    // a tile, 0.15 seconds at tempo 12, however much later they are.
    for (const structMusicSingle& note : std::span(notes).subspan(1))
        playLater(note.path, note.time > notes.front().time ? getPlaySpeed() / 2 : 0);
}

// Searches from `start` to the end and then round from the beginning: with 5 tiles and a start of
// 3 it tries 3, 4, 0, 1, 2. It gives -1 when no tile sounds, and also for an empty sheet, where
// the loop does not run.
int MusicManager::findSoundingTile(int start) {
    const int first = start > 0 && start < tileCount() ? start : 0;
    for (int step = 0; step < tileCount(); ++step) {
        const int tile = (first + step) % tileCount();
        if (songTiles()[tile].sounds())
            return tile;
    }
    return -1;
}

void MusicManager::playGameSong() {
    if (!IsCanPlayMusic() || songTiles().empty())
        return;
    // Skipping moves `curPlayingIdx` to the tile that sounded, so the step below goes on from
    // there and not from the silent one.
    if (runningGameSkipsSilence())
        playSongWithIdx(curPlayingIdx);
    else
        playMusicWithIndex(curPlayingIdx);
    // May step past the last tile; the next call then wraps to 0.
    ++curPlayingIdx;
}

// Returns whether the song is over. With 3 tiles it gives false three times while playing them,
// then true without a sound, having gone back to the start. It is also true when sound is off, so
// that a caller waiting for the end does not wait forever.
bool MusicManager::autoPlayMusicOne() {
    if (!IsCanPlayMusic())
        return true;
    if (curPlayingIdx >= tileCount()) {
        curPlayingIdx = 0;
        return true;
    }
    playMusicWithIndex(curPlayingIdx);
    ++curPlayingIdx;
    return false;
}

// When no tile sounds, nothing plays and the place stays.
void MusicManager::playSongWithIdx(int tile) {
    if (const int sounding = findSoundingTile(tile); sounding >= 0)
        playMusicWithIndex(sounding);
}

void MusicManager::playMusicRandom() {
    logDebug("-----{}-------", static_cast<int>(melodyId));
    // The tone list is null when the instrument has none, and an empty one would make the
    // remainder divide by zero.
    if (IsCanPlayMusic() && keyTones && !keyTones->empty())
        playEffect((*keyTones)[rand31() % keyTones->size()] + ".mp3");
}

void MusicManager::buttonSound() {
    if (curSong_)
        playMusic();
}

void MusicManager::playMusic() {
    if (IsCanPlayMusic())
        playMusicRandom();
}

void MusicManager::overSound() {
    effect(melodyId == Instrument::drum ? "over.mp3" : "error_piano.mp3");
}

void MusicManager::playGetStarMusic(int stars) {
    // Four and five are the first two crowns, which sound like the first two stars.
    constexpr std::array jingles = {"end_jingle.mp3",   "win_jingle_1.mp3", "win_jingle_2.mp3",
                                    "win_jingle_3.mp3", "win_jingle_1.mp3", "win_jingle_2.mp3"};
    // The size is compared as signed, so a negative count fails the range check cleanly. Counts
    // below 0 or above 5 get the fourth jingle.
    effect(stars >= 0 && stars < std::ssize(jingles) ? jingles[stars] : "win_jingle_4.mp3");
}

void MusicManager::Mode91PerfectMusic(int combo) {
    // Combos 1 to 8 have their own sounds; 9 and above, and also 0, play the eighth.
    effect(fmt::format("sound_0{}.mp3", numberOrLast(combo, 8)));
}

void MusicManager::mode95MixMusic(int level) {
    effect(fmt::format("mergeMusic/Mode95_Mix{}.mp3", numberOrLast(level, 4)));
}

void MusicManager::reliveSound(int number) {
    effect(fmt::format("reliveSound/resurrection0{}.mp3", number));
}

void MusicManager::mode106col(float& secondsSinceKnock) {
    constexpr float shortestPause = 0.15f;
    // The caller's counter goes back to 0 only when a knock sounds. At 0.1 seconds the knock is
    // skipped and the counter is left as it is, so a run of quick knocks cannot hold the sound off
    // for good.
    if (IsCanPlayMusic() && secondsSinceKnock >= shortestPause) {
        effect("Mode106Ball/pengzhuang01.mp3");
        secondsSinceKnock = 0;
    }
}

void MusicManager::Mode91CutMusic() {
    if (IsCanPlayMusic())
        effect(randomInt(0, 1) ? "Mode91hit1.mp3" : "Mode91hit2.mp3");
}

void MusicManager::Mode91BeginMusic() {
    if (IsCanPlayMusic())
        effect(randomInt(0, 1) ? "Mode91Begin1.mp3" : "Mode91Begin2.mp3");
}

void MusicManager::effect(std::string_view file) {
    playEffect(effectsFolder + std::string(file));
}

unsigned MusicManager::playEffect(std::string_view path) {
    // 0 stands for no sound started.
    return IsCanPlayMusic() ? audio().playEffect(path) : 0;
}

unsigned MusicManager::loopEffect(std::string_view path) {
    return IsCanPlayMusic() ? audio().playEffect(path, true) : 0;
}

void MusicManager::stopEffect(unsigned soundId) {
    if (IsCanPlayMusic())
        audio().stopEffect(soundId);
}

void MusicManager::removeOtherMusicEffect() {
    // Unloaded by its full path, as it lies outside the effects folder that the list below shares.
    audio().unloadEffect("music/Classic_mp3/click.mp3");
    for (const std::string file :
         {"over.mp3",        "error_piano.m4a", "cheer.mp3",    "newBest.wav",      "error_piano.caf",
          "getScore.mp3",    "stickUp.wav",     "putDown.wav",  "perfectScore.mp3", "merge.wav",
          "move.wav",        "extrude.mp3",     "rocket.mp3",   "swing.mp3",        "jumpBig.mp3",
          "jumpSmall.mp3",   "burning.mp3",     "broken.wav",   "flashbang2.mp3",   "surprise.wav",
          "teleport2.mp3",   "tileDrop.wav",    "break2.mp3",   "klubb_kross1.wav", "sfx_point.mp3",
          "error_piano.mp3", "start_out.wav",   "start_in.wav", "camera.wav"})
        audio().unloadEffect(effectsFolder + file);
}

void MusicManager::mechrisMusic() {
    if (IsCanPlayMusic())
        audio().playBackgroundMusic("HolidayRes/music/xmas2016BgMusic.mp3", true);
}

void MusicManager::newYearWelcomeMusic() {
    if (IsCanPlayMusic())
        audio().playBackgroundMusic("HolidayRes/music/Welconme.mp3", true);
}

void MusicManager::stopBackgroundMusic() {
    // Not tied to `IsCanPlayMusic`, so music that is already playing can be stopped after sound
    // has been turned off.
    audio().stopBackgroundMusic();
}

} // namespace nivaro
