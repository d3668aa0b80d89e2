/*
 * Exercises the song chooser as reached from the main menu, the settings, the browser and a
 * finished game. Taps on entries change the chosen song, the purse or the instrument, and the
 * tests read the outcome from the list, from MusicManager and SongTool, and from the settings. The
 * list starts with the random entry, so a song's id is also its place in the list. An entry has to
 * be scrolled into view before it is tapped, which the fixture's lookup does.
 */
#include "game/menus/ChooseSong.h"

#include "engine/core/MainThread.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SongTool.h"
#include "game/classic/SongChoice.h"
#include "game/data/DataConfig.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/BuyDiamond.h"
#include "game/menus/songs/SongEntry.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/LoadingLayer.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <future>

namespace nivaro {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class ChooseSongTest : public GameTest {
protected:
    static const tagDataMusic& song(int id) { return *DataConfig::getInstance().songs.find(id); }
    // Price serves as the condition itself, so this finds the first song whose price is not zero.
    // The table has to hold one, because the result is dereferenced unchecked.
    static const tagDataMusic& firstPricedSong() {
        return *std::ranges::find_if(DataConfig::getInstance().songs.rows(), &tagDataMusic::price);
    }

    /// From the main menu, once the list has come to rest.
    void openSongs() {
        openScreen(Screen::mainMenu);
        tapName("music");
        waitFor<ChooseSong>();
        stepSeconds(1.2);
    }
    void openFromSettings(const char* panel) {
        openScreen(Screen::settings);
        tapText(panel);
        waitFor<ChooseSong>();
    }

    /// Brings it into view. Id 0 is the random entry.
    SongEntry& entry(int id) {
        auto& list = get<ListView>();
        auto& found = get<SongEntry>(list.item(id));
        // Moves the entry's y to half the list's height: with a list 800 high and an entry at 3000
        // the offset is 400 - 3000 = -2600. The step afterwards lets the new offset take effect
        // before the caller taps.
        list.setContentOffset({0, list.height() / 2 - found.y()});
        step();
        return found;
    }
    /// The place in the list of each entry that is marked.
    static std::vector<int> inUse() {
        // Going through the whole list also catches a mark left behind on the former choice, which
        // would show up as a second index.
        std::vector<int> marked;
        const auto& list = get<ListView>();
        for (int index = 0; index < list.itemCount(); ++index)
            if (findText("In Use", list.item(index)))
                marked.push_back(index);
        return marked;
    }
    void answer(const char* caption) {
        // The dialogue gets half a second to open before its button is tapped, and the same again
        // to act and close.
        stepSeconds(0.5);
        tapText(caption);
        stepSeconds(0.5);
    }
};

TEST_F(ChooseSongTest, ListsEverySongWithItsStarsOrCrowns) {
    bootOnce();
    // Results are stored before the list is opened, as the entries show them when built. Song 1 is
    // left without one to see the blank stars.
    SongTool::GetInstance().setMusicBestStarNum(song(2).name.english, 3);
    SongTool::GetInstance().setMusicBestStarNum(song(3).name.english, 5);
    openSongs();
    const int last = DataConfig::getInstance().songs.size();
    EXPECT_EQ(get<ListView>().itemCount(), last + 1);
    EXPECT_THAT(texts(&entry(last)), IsSupersetOf({std::to_string(last), song(last).name.english}));

    const auto count = [this](int id, const char* picture) {
        return std::ranges::count(pictures(&entry(id)), picture);
    };
    EXPECT_EQ(count(1, "musicStar01p.png"), 3);
    EXPECT_EQ(count(2, "musicStar01.png"), 3);
    EXPECT_EQ(count(2, "musicBannerNum02.png"), 1);
    // A result of 5 goes past the three stars: 5 - 3 = 2 crowns are won and one remains blank.
    EXPECT_EQ(count(3, "musicStar02.png"), 2);
    EXPECT_EQ(count(3, "musicStar02p.png"), 1);
    EXPECT_EQ(count(3, "musicBannerNum01.png"), 1);
}

TEST_F(ChooseSongTest, TheMarkFollowsTheChoiceBetweenSongsAndRandomMusic) {
    openSongs();
    const MusicManager& music = MusicManager::getInstance();
    EXPECT_EQ(inUse(), std::vector{0});

    // Song 4 is chosen by its button and song 3 by the row itself; both ways count, and the later
    // one must take the mark away from the earlier.
    tap(entry(4).useButton());
    tap(entry(3));
    EXPECT_EQ(inUse(), std::vector{3});
    EXPECT_EQ(music.curSong()->id, 3);
    EXPECT_FALSE(SongTool::GetInstance().isRandomMusic());
    // Play speed is used as seconds per note here. Waiting four and a half notes keeps the check
    // for index 4 away from the moment at which the index changes.
    stepSeconds(4.5 * music.getPlaySpeed());
    EXPECT_EQ(music.getCurPlayingIdx(), 4);

    tap(entry(0));
    const tagDataMusic* drawn = music.curSong();
    EXPECT_EQ(inUse(), std::vector{0});
    EXPECT_THAT(texts(&entry(0)), Contains(drawn->name.english));
    // A new draw could hit the same song by chance, so the tap is repeated five times to show that
    // random music already in use is not drawn again.
    for (int again = 0; again < 5; ++again) {
        tap(entry(0).useButton());
        EXPECT_EQ(music.curSong(), drawn);
    }
}

TEST_F(ChooseSongTest, ThePreviewStopsAtTheEndOfTheSong) {
    openSongs();
    // The index returns to 0 when the song has run out. A whole song has to play first, hence the
    // raised limit of 600.
    stepUntil([] { return MusicManager::getInstance().getCurPlayingIdx() == 0; }, 600);
    stepSeconds(1);
    // The last sounds are dropped after a second's grace, so anything heard in the next three
    // seconds would mean that the song began again.
    forgetEvents();
    stepSeconds(3);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(ChooseSongTest, ABoughtAndChosenSongIsKeptAfterARestart) {
    openSongs();
    const int id = firstPricedSong().id;
    const int price = firstPricedSong().price;
    // The purse holds exactly the price, so refusing must leave it untouched and buying must bring
    // it to 0.
    settings().setInt("coins", price);
    EXPECT_THAT(texts(&entry(id)), Contains(std::to_string(price)));

    tap(entry(id));
    EXPECT_TRUE(findText("Unlock this song by " + std::to_string(price) + " diamonds?"));
    answer("NO");
    EXPECT_TRUE(entry(id).isLocked());
    EXPECT_EQ(settings().getInt("coins"), price);

    tap(entry(id));
    answer("YES");
    EXPECT_EQ(settings().getInt("coins"), 0);
    EXPECT_THAT(texts(&entry(id)), IsSupersetOf({"Use", "Play"}));
    // Buying does not choose the song: the mark stays on the random entry until the song is tapped
    // once more.
    EXPECT_EQ(inUse(), std::vector{0});
    tap(entry(id));

    restart();
    openSongs();
    EXPECT_EQ(inUse(), std::vector{id});
    EXPECT_EQ(MusicManager::getInstance().curSong()->id, id);
    EXPECT_EQ(settings().getInt("coins"), 0);
}

TEST_F(ChooseSongTest, OneDiamondShortOpensTheShopOverTheWholeScreen) {
    openSongs();
    const tagDataMusic& wanted = firstPricedSong();
    settings().setInt("coins", wanted.price - 1);
    tap(entry(wanted.id));
    stepSeconds(1);
    EXPECT_TRUE(find<BuyDiamond>());
    EXPECT_FALSE(find<DialogueTip>());
    // The tap has to end at the shop. If it got through to the chooser's own bar, the screen would
    // change to the main menu.
    tap(*findText("Back"));
    EXPECT_EQ(screen(), Screen::songChooser);
    EXPECT_FALSE(SongTool::GetInstance().IsMusicGet(wanted.id));
}

TEST_F(ChooseSongTest, PlayStartsTheSongGameAndTheListReopensWhereItWas) {
    openSongs();
    const Node& play = entry(7).playButton();
    // Read after the entry has been scrolled into view, so this is the offset the list must come
    // back to.
    const Vec2 offset = get<ListView>().contentOffset();
    tap(play);
    stepUntil(isSettled);
    EXPECT_EQ(ModeBaseData::GetInstance().getCurGameID(), games::classicSong);
    EXPECT_EQ(settings().getInt(playedSongKey), 7);
    // Playing a song from its button is not the same as choosing it, so random music stays in
    // force.
    EXPECT_TRUE(SongTool::GetInstance().isRandomMusic());

    openScreen(Screen::songChooser);
    stepSeconds(2);
    EXPECT_EQ(get<ListView>().contentOffset(), offset);
    tap(entry(0).playButton());
    EXPECT_EQ(settings().getInt(chosenSongKey), anyOwnedSong);
}

TEST_F(ChooseSongTest, BackReturnsToWhereThePlayerCameFrom) {
    const auto back = [this] {
        tapText("Back");
        stepUntil(isSettled);
        return screen();
    };
    openSongs();
    EXPECT_EQ(back(), Screen::mainMenu);
    for (const char* panel : {"Songs", "Instrument"}) {
        openFromSettings(panel);
        EXPECT_EQ(back(), Screen::settings) << panel;
    }

    openScreen(Screen::modeBrowser);
    ModeBaseData::GetInstance().setModeSelectPageIndex(2);
    openScreen(Screen::songChooser);
    EXPECT_EQ(back(), Screen::modeBrowser);
    stepSeconds(1);
    EXPECT_EQ(get<PageView>().currentPage(), 2);

    openGame(games::arcade);
    // The result screen is opened without a game having been lost, so its data is filled in by
    // hand. The flag set below is what sends Back there, and leaving uses it up.
    gameOverParam& result = ModeBaseData::GetInstance().lastGameOver;
    result.gameID = games::arcade;
    result.modeID = 1;
    settings().setBool("over_click_music", true);
    openScreen(Screen::songChooser);
    EXPECT_EQ(back(), Screen::gameOver);
    EXPECT_FALSE(settings().getBool("over_click_music"));
}

TEST_F(ChooseSongTest, SwitchingTheInstrumentHoldsOffTouchesAndIsKeptAfterARestart) {
    openFromSettings("Instrument");
    stepSeconds(2);
    tapPicture("shuqin.png");
    EXPECT_TRUE(find<LoadingLayer>());

    // The harness runs workers between frames; here the frames go on beside it, as they do for a player.
    const Vec2 backBar{320, 60};
    auto worker = std::async(std::launch::async, waitForWorkers);
    // At least one touch goes down while the layer is up, and Back is tried again in each frame
    // until loading is done; none of these touches may leave the screen.
    do {
        fingerDown(backBar);
        fingerUp(backBar);
        director().runFrame();
    } while (find<LoadingLayer>());
    worker.get();
    // Right after the layer has gone, touches are still held off: neither the other instrument nor
    // Back takes effect, and the sounds below remain those of the harp.
    tapPicture("gu.png");
    tap(backBar);
    EXPECT_FALSE(find<LoadingLayer>());
    EXPECT_EQ(screen(), Screen::songChooser);

    forgetEvents();
    stepSeconds(2);
    EXPECT_THAT(sounds(), Not(IsEmpty()));
    EXPECT_THAT(sounds(), Each(HasSubstr("Harp")));

    restart();
    openFromSettings("Instrument");
    EXPECT_EQ(findPicture("yueqi_xuanzhong.png")->worldBox().centre(), findPicture("shuqin.png")->worldBox().centre());
}

TEST_F(ChooseSongTest, WithTheSoundOffNothingIsHighlightedAndTheClickPreviewsOneTile) {
    bootOnce();
    MusicManager::getInstance().changeMelody(Instrument::off);
    openFromSettings("Instrument");
    EXPECT_FALSE(findPicture("yueqi_xuanzhong.png"));
    tapPicture("jingdian.png");
    stepSeconds(3);
    EXPECT_TRUE(findPicture("yueqi_xuanzhong.png"));
    // Although three seconds have passed, the index stands at 1: the click sounded a single tile
    // and did not set the song going.
    EXPECT_EQ(MusicManager::getInstance().getCurPlayingIdx(), 1);
}

} // namespace
} // namespace nivaro
