#pragma once

#include "game/data/Instrument.h"
#include "game/shell/BaseLayer.h"

namespace nivaro {

class InstrumentList;
class ListView;
class Scene;
class SongEntry;
struct tagDataMusic;

/// The list of songs to use, play or buy, or the list of instruments, while the choice plays as a preview.
class ChooseSong final : public BaseLayer {
public:
    enum class Face { songs, instruments };

    /// `tab` is the router's value: `ChangeSceneLoad::instrumentTab`, or any other for the songs.
    static std::unique_ptr<Scene> scene(int tab);

    explicit ChooseSong(Face face);

private:
    void onExit() override;

    // The frame.
    void Wbody();
    void cWbody();
    void addBottomBar();
    void event_back();
    void startPreview();
    void onAutoPlayMusic();

    // Songs.
    void createSongList(Size size);
    void addRandomEntry();
    void addSongEntry(const tagDataMusic& song);
    void listMove();
    void chooseMusic(SongEntry& entry);
    void event_ChooseSong(SongEntry& entry, int songId);
    void onRandomMusicEvt(SongEntry& entry);
    void event_PlaySong(int songId);
    void event_buySong(SongEntry& entry, const tagDataMusic& song);
    void musicFree(SongEntry& entry, const tagDataMusic& song);

    // Instruments.
    void createMelodyLayer(Size size);
    void event_ChooseMelody(Instrument instrument);
    /// Runs on the worker.
    static void setMelody(MusicManager& music, Instrument instrument, const Handle<ChooseSong>& chooser);
    void finishSetting();

    const Face face;
    const float barHeight;
    // Only the list of its face exists.
    ListView* songList = nullptr;
    InstrumentList* instrumentList = nullptr;
    SongEntry* chosenEntry = nullptr;
};

} // namespace nivaro
