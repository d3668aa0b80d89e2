/*
 * Drives the main menu with simulated touches and stepped frames, and checks where it leads, what
 * it plays and what it leaves in the settings. The tests open the menu, act on it by finger or
 * through the shared settings and singletons, and step time before they read anything animated.
 * Where a choice must hold for the menu as it opens, such as the melody or the day's gift, it is
 * made first and the menu is opened afresh.
 */
#include "game/menus/StartMain.h"

#include "game/audio/MusicManager.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/SignTool.h"
#include "game/economy/WatchADV.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/DiamondCounter.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace nivaro {
namespace {

using testing::Contains;
using testing::IsEmpty;

class StartMainTest : public GameTest {
protected:
    StartMain& openMenu() { return openScreen<StartMain>(Screen::mainMenu); }
    // The stored balance, which may differ from the number on the DiamondCounter while diamonds
    // are still flying.
    static int balance() { return settings().getInt("coins"); }
};

TEST_F(StartMainTest, OnlyTheFirstMenuEverGivesTheGiftAndPicksTheTileColour) {
    boot();
    EXPECT_THAT(texts(&get<DiamondCounter>()), Contains("1000"));
    EXPECT_EQ(settings().getInt(ColorManage::numberKey), ColorManage::anyFixedColor);
    EXPECT_EQ(settings().getInt("IS_GET_DIAMONDS"), 1);

    // Replaces the colour that the first menu picked, so that a second pick after the restart
    // would show as a change from 104. A second gift would likewise raise the balance above 1000.
    settings().setInt(ColorManage::numberKey, 104);
    restart();
    boot();
    EXPECT_EQ(balance(), 1000);
    EXPECT_EQ(settings().getInt(ColorManage::numberKey), 104);
}

TEST_F(StartMainTest, EachButtonAsksForItsScreen) {
    const std::pair<std::function<void()>, Screen> ways[] = {
        {[this] { tapName("start"); }, Screen::modeBrowser},
        {[this] { tapText("Vip"); }, Screen::vipModes},
        {[this] { tapText("Play"); }, Screen::songChooser},
        {[this] { tapText("Settings"); }, Screen::settings},
        {[this] { tapText("Theme"); }, Screen::themeGallery},
        {[this] { tapName("lottery"); }, Screen::capsuleLottery},
        {[this] {
             // A swipe of 201 points to the left is just long enough; the next row shows that 200
             // is not.
             drag({500, 60}, {299, 60});
         },
         Screen::modeBrowser},
        {[this] {
             drag({500, 60}, {300, 60});
         },
         Screen::mainMenu},
        {[this] {
             // To the right even 400 points lead nowhere.
             drag({100, 60}, {500, 60});
         },
         Screen::mainMenu},
    };
    for (const auto& [touch, expected] : ways) {
        openMenu();
        touch();
        EXPECT_EQ(screen(), expected);
        // Lets the transition end before the next row opens its menu.
        stepUntil(isSettled);
    }
}

TEST_F(StartMainTest, TheSongPlaysRoundAndRoundOnMelodicInstrumentsOnly) {
    bootOnce();
    MusicManager& music = MusicManager::getInstance();
    for (const Instrument quiet : {Instrument::drum, Instrument::classic, Instrument::off}) {
        music.changeMelody(quiet);
        openMenu();
        stepSeconds(2);
        EXPECT_THAT(sounds(), IsEmpty());
    }

    music.changeMelody(Instrument::harp);
    music.resetMusic();
    openMenu();
    // The play speed is the time per note, so the extra half note keeps the check away from the
    // moment when the index changes.
    stepSeconds(10.5 * music.getPlaySpeed());
    EXPECT_EQ(music.getCurPlayingIdx(), 10);
    // The index has already passed 1, so it can come back there only when the song starts over.
    stepUntil([&] { return music.getCurPlayingIdx() == 1; }, 600);
}

TEST_F(StartMainTest, TheCounterWaitsForTheFlyingDiamonds) {
    StartMain& menu = openMenu();
    const auto diamonds = [] { return std::ranges::count(pictures(), "Icon_Diamond.fw.png"); };
    const auto before = diamonds();
    // The balance is stored before the animation starts: addCoinActions() only shows the gain, and
    // the balance stays 300, not 600.
    settings().setInt("coins", 300);
    menu.addCoinActions(300);
    stepSeconds(0.4);
    EXPECT_EQ(diamonds(), before + 20);
    EXPECT_THAT(texts(&get<DiamondCounter>()), Contains("0"));
    stepSeconds(1.5);
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(balance(), 300);
    EXPECT_THAT(texts(&get<DiamondCounter>()), Contains("300"));
}

TEST_F(StartMainTest, TheGiftButtonShowsUntilTodaysGiftIsTaken) {
    openMenu();
    EXPECT_TRUE(findName("sign_in"));
    SignTool::GetInstance().setGetSignReward();
    openMenu();
    EXPECT_FALSE(findName("sign_in"));
}

TEST_F(StartMainTest, TheVideoOfferOpensAsSoonAsAFingerLands) {
    openMenu();
    EXPECT_FALSE(find<WatchADV>());
    // The finger is never lifted, so the offer must react to the touch itself.
    fingerDown(findName("free_diamonds")->worldBox().centre());
    step();
    EXPECT_TRUE(find<WatchADV>());
}

TEST_F(StartMainTest, TheVipBadgeCountsUntriedGames) {
    bootOnce();
    ModeBaseData::GetInstance().gameOver({games::vipSnake, 1});
    openMenu();
    stepSeconds(0.3);
    EXPECT_THAT(texts(findText("Vip")), Contains("3"));
}

TEST(BalanceLevelTest, EachLimitBelongsToTheLevelBelow) {
    // A limit still counts for the lower level: 1000 diamonds are level 1 and 1001 are level 2.
    for (const auto& [diamonds, level] : {std::pair{0, 1}, {1000, 1}, {1001, 2}, {3000, 2}, {500000, 12}, {500001, 13}})
        EXPECT_EQ(StartMain::getLevelByCoin(diamonds), level) << diamonds;
}

} // namespace
} // namespace nivaro
