#pragma once

#include "game/data/Instrument.h"

#include <string>
#include <string_view>
#include <vector>

namespace nivaro {

struct tagDataMusic;

/// Everything the player hears: named effects, the button note and the current song, one tile a hit.
/// With the instrument `Instrument::off` every operation is silent.
class MusicManager {
public:
    static MusicManager& getInstance();
    MusicManager();

    // The instrument.

    /// The stored choice, which `melodyId` follows at the next reset or change of song.
    Instrument getCurMelodyID() const;
    bool IsCanPlayMusic() const { return melodyId != Instrument::off; }
    bool IsShowMusicName() const { return IsCanPlayMusic() && melodyId != Instrument::classic; }
    bool isStopMusic() const { return !IsCanPlayMusic(); }
    void setBeforeMelodyId(Instrument instrument);
    Instrument getBeforeMelodyId() const;
    void changeMusicTypeByTypeID(Instrument from, Instrument to);
    /// Swaps a whole folder of samples. May run on a worker while the main thread leaves this object alone.
    void changeMelody(Instrument instrument);
    /// Steps to the next instrument, from sound off back to the piano.
    void changeMelody();

    // The song.

    /// The player's choice, or the last random draw.
    static int storedSongId();
    /// Re-reads the player's choice of song and instrument, and rewinds.
    void resetMusic();
    void changeMusic(int songId);
    void randomChoiceMusic();
    /// Null only when the song table is empty.
    const tagDataMusic* curSong() const { return curSong_; }
    std::string getCurMusicName() const;
    /// Seconds from one tile to the next when the song plays by itself.
    float getPlaySpeed() const;
    int getCurPlayingIdx() const { return curPlayingIdx; }

    /// What a correct hit plays: the next tile of the song.
    void autoPlayMusic() { playGameSong(); }
    void playGameSong();
    /// One step of a preview. True, with nothing played, at the end of the song or with the sound off.
    bool autoPlayMusicOne();
    void playMusicWithIndex(int tile);
    /// Plays the first sounding tile from `tile` on and leaves the cursor on it.
    void playSongWithIdx(int tile);
    void startAutoPlay() {}

    // A random note of the instrument.

    void playMusicRandom();
    void buttonSound();
    void playMusic();

    // Named effects.

    void overSound();
    void winSound() { effect("cheer.mp3"); }
    void newBestSound() { effect("newBest.wav"); }
    void cameraSound() { effect("camera.wav"); }
    void startInSound() { effect("start_in.wav"); }
    void startOutSound() { effect("start_out.wav"); }
    void coinSound() { effect("sfx_point.mp3"); }
    void ontoGroundSound() { effect("klubb_kross1.wav"); }
    void breakSound2() { effect("break2.mp3"); }
    void dropSound() { effect("tileDrop.wav"); }
    void teleportSound() { effect("teleport2.mp3"); }
    void watchVedioReward() { effect("get_diamond.mp3"); }
    void xiaoChuMusic() { playEffect("image/snake/xiaochu01.mp3"); }
    void mode88XiaochuMusic() { effect("squareDelete.mp3"); }
    void mode88yidongMusic() { effect("squareMove.mp3"); }
    void mode88luodiMuisc() { effect("squareDrop.mp3"); }
    void Mode91RaseMusic() { effect("Mode91rise.mp3"); }
    void mode95TouchMusic() { effect("mergeMusic/Mode95_touch.mp3"); }
    void mode95Crash() { effect("mergeMusic/Mode95_MixM.mp3"); }
    void mode96Collision() { effect("mode96Music/Impact001.mp3"); }
    void mode96CollisionPerfect() { effect("mode96Music/Impact_perfect001.mp3"); }
    void surpriseSound() { effect("surprise.wav"); }
    void flashbangSound() { effect("flashbang2.mp3"); }
    void brokenSound() { effect("broken.wav"); }
    void burningSound() { effect("burning.mp3"); }
    void jumpSmallSound() { effect("jumpSmall.mp3"); }
    void jumpBigSound() { effect("jumpBig.mp3"); }
    void swingSound() { effect("swing.mp3"); }
    void rocketSound() { effect("rocket.mp3"); }
    void extrudeSound() { effect("extrude.mp3"); }
    void moveSound() { effect("move.wav"); }
    void mergeSound() { effect("merge.wav"); }
    void shakeMusic() { effect("yaoyiyao.mp3"); }
    void perfectScoreSound() { effect("perfectScore.mp3"); }
    void putDownSound() { effect("putDown.wav"); }
    void stickUpSound() { effect("stickUp.wav"); }
    void getScoreSound() { effect("getScore.mp3"); }

    void playGetStarMusic(int stars);
    void Mode91PerfectMusic(int combo);
    void mode95MixMusic(int level);
    void reliveSound(int number);
    /// A ball's knock, unless the last one was too recent; restarts the caller's timer when it sounds.
    void mode106col(float& secondsSinceKnock);
    void Mode91CutMusic();
    void Mode91BeginMusic();

    // Effects that can be stopped. They answer the sound's id, 0 with the sound off.

    unsigned playEffect(std::string_view path);
    unsigned DriveCarIgnition() { return playEffect("HolidayRes/music/Ignition.mp3"); }
    unsigned DriveCarEngine() { return loopEffect("HolidayRes/music/Engine.mp3"); }
    unsigned DriveCarAccelerate() { return playEffect("HolidayRes/music/Accelerate.mp3"); }
    unsigned DriveCarAccelerateLoop() { return loopEffect("HolidayRes/music/Driving.mp3"); }
    unsigned DriveCarSppedDown() { return playEffect("HolidayRes/music/Deceleration.mp3"); }
    void stopEffect(unsigned soundId);
    void removeOtherMusicEffect();

    void mechrisMusic();
    /// The New Year menu's welcome tune, looped, when music is on.
    void newYearWelcomeMusic();
    void stopBackgroundMusic();

    /// False while a screen is switching the instrument, or the sound on or off. Only the main thread uses it.
    bool setMusicOK = true;

private:
    void initMusicData();
    void useInstrument(Instrument from, Instrument to);
    void useSong(int songId);
    void readCurrentSheet();
    /// The first tile that sounds from `start` on, going round the end; -1 when none does.
    static int findSoundingTile(int start);
    /// Plays a file of the shared effects folder.
    void effect(std::string_view file);
    unsigned loopEffect(std::string_view path);

    const std::vector<std::string>* keyTones = nullptr;
    const tagDataMusic* curSong_ = nullptr;
    Instrument melodyId = Instrument::piano;
    int curPlayingIdx = 0;
};

} // namespace nivaro
