/*
 * Shows either the songs or the instruments, and plays the current choice as a preview on a timer.
 * Choosing a song changes the music on the main thread, while an instrument is loaded by a worker.
 * During that load musicManager.setMusicOK is false, and the back bar and the instrument list
 * ignore taps. The way back depends on the face, on the previous scene and on a stored flag that
 * says the player came from a result.
 */
#include "game/menus/ChooseSong.h"

#include "engine/action/Actions.h"
#include "engine/core/MainThread.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SongTool.h"
#include "game/bridge/BridgeAd.h"
#include "game/classic/SongChoice.h"
#include "game/data/DataConfig.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/menus/songs/InstrumentList.h"
#include "game/menus/songs/SongEntry.h"
#include "game/result/ResultButtons.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/Diamonds.h"
#include "game/shell/Fonts.h"
#include "game/shell/LastResult.h"
#include "game/shell/LoadingLayer.h"
#include "game/shell/MenuBackground.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

constexpr int layerTag = 101;
constexpr int overlayTag = 78;
constexpr int barZ = 10;
/// The shop is modal, so it covers the bar too.
constexpr int shopZ = barZ + 1;
/// Of the window's height.
constexpr float barShare = 0.1144f;
constexpr float titleBand = 68;
constexpr Color barColor{255, 163, 90};
constexpr Color titleColor{186, 217, 247};
constexpr const char* listOffsetKey = "choose_song_list_y";

bool cameFromResult() {
    return settings().getBool(ResultButtons::cameFromResultKey);
}

bool cameFrom(Screen screen) {
    return ChangeSceneLoad::GetInstance().preSceneType == screen;
}

} // namespace

std::unique_ptr<Scene> ChooseSong::scene(int tab) {
    auto layer = std::make_unique<ChooseSong>(tab == ChangeSceneLoad::instrumentTab ? Face::instruments : Face::songs);
    layer->setTag(layerTag);
    return Scene::with(std::move(layer));
}

// The bar's height is fixed before Wbody runs, because the lists are sized with it. A window 1334
// high gives a bar of about 152.6, which leaves about 1113.4 for the list under the title band of
// 68.
ChooseSong::ChooseSong(Face face) : face(face), barHeight(barShare * winSize.height) {
    frameCache().addSheet("ui/ChooseSong/instrument_choose.plist");
    frameCache().addSheet("ui/ChooseSong/ChooseSong.plist");
    BridgeAd::hideAds();
    Wbody();
    addBottomBar();
}

void ChooseSong::Wbody() {
    cWbody();
    startPreview();
}

void ChooseSong::cWbody() {
    addMenuBackground(*this);
    add<Label>({.at = {winSize.width / 2, winSize.height - titleBand / 2}, .color = titleColor},
               face == Face::songs ? "Use or Play these amazing songs" : "Choose your favourite instrument",
               textFontName, 30);

    const Size listSize{winSize.width, winSize.height - barHeight - titleBand};
    if (face == Face::songs)
        createSongList(listSize);
    else
        createMelodyLayer(listSize);
}

void ChooseSong::addBottomBar() {
    auto& bar = add<Layout>({.z = barZ}, Size{winSize.width, barHeight}, barColor);
    bar.onTap([this] { event_back(); });
    const auto& caption = bar.add<Label>({.at = bar.size().centre()}, localized("Back", "返回"), titleFontName, 48);

    // For the song list opened from the settings this agrees with event_back, which brings the
    // settings in from the right.
    const bool pointsRight = cameFromResult() || (face == Face::songs && cameFrom(Screen::settings));
    auto& arrow = bar.add<Sprite>({.scale = 0.7f}, "image/universal/button_back.png");
    // Half of both widths puts the arrow's edge against the caption's. With widths of 100 and 60
    // the centres are 80 apart.
    const float distance = (caption.width() + arrow.width()) / 2;
    arrow.setPosition(caption.position() + Vec2{pointsRight ? distance : -distance, 0});
    arrow.setFlippedX(pointsRight);
}

// The result flag is tested first, so it wins over the face and the previous scene. Instruments
// otherwise lead to the settings. Songs go back to the settings or the mode browser if they were
// opened from there, and to the main menu in any other case.
void ChooseSong::event_back() {
    if (!musicManager.setMusicOK)
        return;
    musicManager.playMusicRandom();
    if (cameFromResult()) {
        goToLastResult();
        // The flag is a stored setting, so it has to be cleared here, or a later visit would also
        // lead back to the result.
        settings().setBool(ResultButtons::cameFromResultKey, false);
    } else if (face == Face::instruments) {
        goTo(Screen::settings, Slide::fromLeft);
    } else if (cameFrom(Screen::settings)) {
        goTo(Screen::settings, Slide::fromRight);
    } else if (cameFrom(Screen::modeBrowser)) {
        goTo({.type = Screen::modeBrowser, .pageIndex = ModeBaseData::GetInstance().getModeSelectPageIndex()});
    } else {
        goTo(Screen::mainMenu, Slide::fromLeft);
    }
}

// The old timer goes first, so that the preview runs at the speed of the music now set.
void ChooseSong::startPreview() {
    unschedule(&ChooseSong::onAutoPlayMusic);
    schedule(&ChooseSong::onAutoPlayMusic, musicManager.getPlaySpeed());
}

// Plays one step of the preview per tick. The test goes by the order of the Instrument values:
// whatever comes after drum stops after its first step.
void ChooseSong::onAutoPlayMusic() {
    const bool hasEnded = musicManager.autoPlayMusicOne();
    // One click says all there is to hear of the click.
    if (hasEnded || musicManager.getCurMelodyID() > Instrument::drum)
        unschedule(&ChooseSong::onAutoPlayMusic);
}

void ChooseSong::createSongList(Size size) {
    songList = &add<ListView>({.at = {0, barHeight}}, size);
    songList->setBounce(true);
    songList->setScrollBar(8, 5);
    addRandomEntry();
    const Table<tagDataMusic>& songs = DataConfig::getInstance().songs;
    // Ids are expected to run from 1 to size(). A gap is skipped, and an id beyond that range gets
    // no entry.
    for (int id = 1; id <= songs.size(); ++id) {
        if (const tagDataMusic* song = songs.find(id))
            addSongEntry(*song);
    }
    // The list runs past once, to show how long it is.
    songList->scrollToEnd(0.1f);
    // Starts after the quick scroll to the end, which takes 0.1 seconds, so the two do not pull at
    // the list together.
    run(act::after(0.2f, [this] { listMove(); }));
}

// This entry has to be added before the songs, since their numbers are taken from the item count.
// It is marked as chosen here if random play was already on.
void ChooseSong::addRandomEntry() {
    auto& entry = songList->addItem<SongEntry>(musicManager.curSong());
    const auto use = [this, &entry] { onRandomMusicEvt(entry); };
    entry.onTap(use);
    entry.useButton().onTap(use);
    entry.playButton().onTap([this] { event_PlaySong(anyOwnedSong); });
    if (SongTool::GetInstance().isRandomMusic())
        chooseMusic(entry);
}

void ChooseSong::addSongEntry(const tagDataMusic& song) {
    // The count is read before the item is added, so the first song after the random entry gets 1.
    auto& entry = songList->addItem<SongEntry>(song, songList->itemCount());
    // The lock is looked up at the tap and not when the list is built, so the same callback buys
    // the song first and chooses it after the purchase. It holds references to the entry and the
    // table row, which must both outlive the list's taps.
    const auto use = [this, &entry, &song] {
        if (entry.isLocked())
            event_buySong(entry, song);
        else
            event_ChooseSong(entry, song.id);
    };
    entry.onTap(use);
    entry.useButton().onTap(use);
    entry.playButton().onTap([this, &song] { event_PlaySong(song.id); });

    const SongTool& owned = SongTool::GetInstance();
    // A locked song shows its price and is never marked here. With random play on, the mark stays
    // with the random entry, so no two entries start out chosen.
    if (!owned.IsMusicGet(song.id))
        entry.lock(song.price);
    else if (!owned.isRandomMusic() && song.id == MusicManager::storedSongId())
        chooseMusic(entry);
}

// A visit from one of these places starts at the top. Any other, such as a return from a game,
// restores the offset that event_PlaySong saved.
void ChooseSong::listMove() {
    if (cameFromResult() || cameFrom(Screen::settings) || cameFrom(Screen::mainMenu) || cameFrom(Screen::modeBrowser))
        songList->scrollToStart(1);
    else
        songList->setContentOffset({0, settings().getFloat(listOffsetKey)});
}

// Takes the mark off the previous entry first. There is none until the first choice, hence the
// null test.
void ChooseSong::chooseMusic(SongEntry& entry) {
    if (chosenEntry)
        chosenEntry->setChosen(false);
    chosenEntry = &entry;
    entry.setChosen(true);
}

void ChooseSong::event_ChooseSong(SongEntry& entry, int songId) {
    SongTool::GetInstance().setRandomMusic(false);
    musicManager.changeMusic(songId);
    chooseMusic(entry);
    startPreview();
}

// A second tap while random play is on changes nothing: no new song is drawn and the preview does
// not restart.
void ChooseSong::onRandomMusicEvt(SongEntry& entry) {
    SongTool& songs = SongTool::GetInstance();
    if (songs.isRandomMusic())
        return;
    songs.setRandomMusic(true);
    musicManager.randomChoiceMusic();
    // Has to follow the draw, since curSong() then gives the song that was drawn.
    entry.showDrawnSong(musicManager.curSong());
    chooseMusic(entry);
    startPreview();
}

// Hands the song over through the settings, where the id may also be anyOwnedSong from the random
// entry. The list's offset is saved for listMove.
void ChooseSong::event_PlaySong(int songId) {
    settings().setInt(chosenSongKey, songId);
    settings().setFloat(listOffsetKey, songList->contentOffset().y);
    musicManager.playMusicRandom();
    goToGame(games::classicSong, 1, Slide::fromRight);
}

// Asks but does not pay. If the diamonds fall short the method ends without a dialog, and
// otherwise the payment waits for the player's consent in musicFree.
void ChooseSong::event_buySong(SongEntry& entry, const tagDataMusic& song) {
    musicManager.buttonSound();
    if (!affordOrOpenShop(*this, song.price, shopZ))
        return;
    DialogueTip::create({.tip = fmt::format("{} {} {}", localized("Unlock this song by", "花费"), song.price,
                                            localized("diamonds?", "钻石解锁这首曲子？")),
                         .onOk = [this, &entry, &song] { musicFree(entry, song); }});
}

// The lock is tested before the payment, so a song that another dialog has already unlocked is not
// paid for twice. A failed payment leaves the entry locked.
void ChooseSong::musicFree(SongEntry& entry, const tagDataMusic& song) {
    // Two fingers can open two dialogs, so both conditions may have changed since the tap.
    if (!entry.isLocked() || !spendDiamonds(song.price))
        return;
    entry.unlock();
    SongTool::GetInstance().setMusicGet(song.id, true);
    SongTool::GetInstance().addLockedMusic(song.id);
}

void ChooseSong::createMelodyLayer(Size size) {
    instrumentList = &add<InstrumentList>({.at = {0, barHeight}}, size,
                                          [this](Instrument instrument) { event_ChooseMelody(instrument); });
    instrumentList->highlight(musicManager.getCurMelodyID());
}

// No lock guards the sound manager. While `setMusicOK` is false the worker has it, and this thread leaves it alone.
void ChooseSong::event_ChooseMelody(Instrument instrument) {
    if (!musicManager.setMusicOK)
        return;
    // The preview must stop before the worker starts, because its timer uses the sound manager on
    // this thread.
    unschedule(&ChooseSong::onAutoPlayMusic);
    musicManager.buttonSound();
    instrumentList->highlight(instrument);
    add<LoadingLayer>({.tag = overlayTag});

    // Cleared before the worker is started, so there is no moment in which both threads take the
    // manager for their own.
    musicManager.setMusicOK = false;
    runOnWorker([&music = musicManager, instrument, chooser = Handle(this)] { setMelody(music, instrument, chooser); });
}

// The chooser may be gone by the time the instrument is loaded. Its handle is therefore tested on
// the main thread, and finishSetting is skipped if it is empty.
void ChooseSong::setMelody(MusicManager& music, Instrument instrument, const Handle<ChooseSong>& chooser) {
    music.changeMelody(instrument);
    runOnMainThread([chooser] {
        if (chooser)
            chooser->finishSetting();
    });
}

void ChooseSong::finishSetting() {
    removeChild(overlayTag);
    // The manager stays reserved for another 0.1 seconds after the overlay has gone, so taps on
    // the bar or an instrument are still ignored. If the screen is left in that time, onExit sets
    // the flag instead.
    run(act::after(0.1f, [this] {
        musicManager.setMusicOK = true;
        musicManager.resetMusic();
        startPreview();
    }));
}

void ChooseSong::onExit() {
    // No touch leaves during a switch, but whatever else does must find the sound manager free.
    if (!musicManager.setMusicOK) {
        // The wait comes before the flag. The other way round, the next screen could use the
        // manager while the worker still had it.
        waitForWorkers();
        musicManager.setMusicOK = true;
    }
}

} // namespace nivaro
