/*
 * Plays the lottery through its buttons: a draw takes 300 diamonds, leaves its prize in
 * collectTool and ends with a PrizeView. The helpers build on each other, from openLottery()
 * through startDraw() and draw() to win(), which repeats draws until a wanted kind turns up.
 * Prizes are random, so the tests loop until they have seen enough or accept whatever was won. The
 * balance is checked against the price throughout, because a draw must be paid for exactly once.
 */
#include "game/economy/GetCollcetPic.h"

#include "game/audio/MusicManager.h"
#include "game/audio/SongTool.h"
#include "game/data/CollectJson.h"
#include "game/data/DataConfig.h"
#include "game/data/ModeConfig.h"
#include "game/economy/CapsuleMachine.h"
#include "game/economy/PrizeView.h"
#include "tests/game/economy/EconomyTest.h"

#include <set>

namespace nivaro {
namespace {

using PrizeKind = collectTool::PrizeKind;

class GetCollcetPicTest : public EconomyTest {
protected:
    // Returns a copy, so a prize that a test holds stays the same through later draws and a
    // restart.
    static collectTool::Prize prize() { return collectTool::GetInstance().prize; }

    // Each kind of prize is recorded in a different place. A VIP mode counts as owned once the
    // lock on its mode 1 is gone.
    static bool owns(const collectTool::Prize& won) {
        if (won.kind == PrizeKind::theme)
            return collectTool::GetInstance().IsGetPicByCollectID(won.id);
        if (won.kind == PrizeKind::song)
            return SongTool::GetInstance().IsMusicGet(won.id);
        return !ModeBaseData::GetInstance().getVipLock(won.id, 1);
    }

    static std::string nameOf(const collectTool::Prize& won) {
        if (won.kind == PrizeKind::theme)
            return CollectJson::getInstance().getdataByID(won.id)->name.english;
        if (won.kind == PrizeKind::song)
            return DataConfig::getInstance().songs.find(won.id)->name.english;
        return ModeConfig::GetInstance().getdataByID(won.id)->record->name.english;
    }

    void openLottery(int diamonds) {
        bootOnce();
        setBalance(diamonds);
        openScreen(Screen::capsuleLottery);
    }

    // The button is "play" until a prize shows and "again" on the prize's own view.
    void startDraw() {
        tapName(find<PrizeView>() ? "again" : "play");
        step(2);
    }

    // The view of the previous prize has to be gone when startDraw() returns, or the wait would
    // end on it.
    void draw() {
        startDraw();
        waitFor<PrizeView>();
    }

    /// Opens the lottery and draws until a new prize of that kind shows.
    collectTool::Prize win(PrizeKind kind) {
        openLottery(100'000);
        // 100,000 diamonds pay for 333 draws. If they run out first, the loop ends and the last
        // prize is returned whatever its kind, so a caller's own checks have to notice.
        do
            draw();
        while ((prize().kind != kind || !prize().isNew) && balance() >= 300);
        return prize();
    }
};

TEST_F(GetCollcetPicTest, EveryDrawIsChargedOnceAndShowsWhatItGave) {
    openLottery(100'000);
    std::set<std::pair<PrizeKind, bool>> outcomes;
    std::set<std::pair<PrizeKind, int>> won;
    std::set<std::string> animations;
    // Six outcomes are the three kinds, each new and repeated. The limit allows 299 draws, which
    // cost 89,700, so the diamonds last for the whole loop.
    for (int draws = 1; outcomes.size() < 6 || animations.size() < 7; ++draws) {
        ASSERT_LT(draws, 300);
        forgetEvents();
        startDraw();
        // Taps while the machine turns must neither buy another draw nor upset this one; the
        // balance below would show a second charge.
        for (const Vec2 impatient : {Vec2{320, 60}, {520, 90}, {50, 1090}})
            tap(impatient);
        // The name is noted at every check because it changes while the machine turns.
        stepUntil([&] {
            animations.insert(get<CapsuleMachine>().animationName());
            return find<PrizeView>() != nullptr;
        });

        const collectTool::Prize shown = prize();
        outcomes.emplace(shown.kind, shown.isNew);
        const bool isFirstWin = won.emplace(shown.kind, shown.id).second;
        // This holds one way only: a prize won before can't be new, but a first win here may be
        // something that the player already owned.
        EXPECT_TRUE(isFirstWin || !shown.isNew);
        ASSERT_EQ(balance(), 100'000 - 300 * draws);
        EXPECT_TRUE(owns(shown));
        EXPECT_TRUE(findText(std::to_string(balance()), &get<PrizeView>()));
        EXPECT_TRUE(findText(nameOf(shown)));
        EXPECT_EQ(findPicture("newFlag5.png") != nullptr, shown.isNew);
        // The count is compared with a bool, so the right sound must be heard exactly once and the
        // other not at all. forgetEvents() above makes each draw count from zero.
        EXPECT_EQ(heard("Gashapon_GetGood.mp3"), shown.isNew);
        EXPECT_EQ(heard("Gashapon_GetNormal.mp3"), !shown.isNew);
    }
}

TEST_F(GetCollcetPicTest, QuittingWhileTheMachineTurnsKeepsTheChargeAndThePrize) {
    for (int draws = 0; draws < 5; ++draws) {
        openLottery(600);
        // Two fingers at once are still one draw.
        for (const int finger : {0, 1})
            fingerDown(findName("play")->worldBox().centre(), finger);
        // One step after the touch the game is restarted, so the charge and the prize must both be
        // stored by then, not when the animation ends. Of 600 diamonds 300 remain; a second draw
        // would leave none.
        step();
        const collectTool::Prize won = prize();
        restart();
        bootOnce();
        EXPECT_EQ(balance(), 300);
        EXPECT_TRUE(owns(won));
    }
}

TEST_F(GetCollcetPicTest, WithoutThePriceTheShopOpensAndAVideoMakesUpForIt) {
    // 200 is short of the price, and the video's 100 makes it exactly 300. The draw then leaves 0,
    // so the second shortage is met on the prize's view, which must show the 100 earned there.
    openLottery(200);
    scriptedHost().setVideoReady(true);
    const auto earnInTheShop = [this](int before) {
        startDraw();
        EXPECT_TRUE(findText("No Enough Diamonds!"));
        EXPECT_EQ(balance(), before);
        tapOnPopup(videoButton);
        endVideo(true);
        EXPECT_FALSE(findText("No Enough Diamonds!"));
        tapPicture(closeButton);
    };
    earnInTheShop(200);
    EXPECT_TRUE(counterShows(300));
    draw();
    earnInTheShop(0);
    EXPECT_TRUE(findText("100", &get<PrizeView>()));
    // The two refused draws must not start the machine, so its sound belongs to the one paid draw.
    EXPECT_EQ(heard("Gashapon_Start.mp3"), 1);
}

TEST_F(GetCollcetPicTest, TryPutsThePrizeToUseInTheLastGameOrElseOpensTheBrowser) {
    auto& player = ModeBaseData::GetInstance();
    const int theme = win(PrizeKind::theme).id;
    EXPECT_TRUE(collectTool::GetInstance().getCollectIsNew(theme));
    // Cleared first, so that the true found below can only come from "try".
    collectTool::GetInstance().setCanUseTheme(false);
    tapName("try");
    EXPECT_EQ(screen(), Screen::modeBrowser);
    EXPECT_EQ(player.getBgIDInCollect(), theme);
    EXPECT_TRUE(collectTool::GetInstance().getCanUseTheme());
    stepUntil(isSettled);

    loseAGame();
    // With random music on, the song that was won must still be the one that plays.
    SongTool::GetInstance().setRandomMusic(true);
    const int song = win(PrizeKind::song).id;
    tapName("try");
    waitFor<ModeBase>();
    EXPECT_EQ(player.getCurGameID(), games::arcade);
    EXPECT_EQ(MusicManager::getInstance().curSong()->id, song);

    // A mix is now the last game, so "try" must lead back to it and not to the arcade game lost
    // earlier.
    loseAMix(2);
    win(PrizeKind::theme);
    tapName("try");
    EXPECT_EQ(waitFor<ModeBase>().gameID, 2);
    EXPECT_EQ(screen(), Screen::mixGame);
}

TEST_F(GetCollcetPicTest, TryOnAVipPrizeStartsItsGameOrChangesNothing) {
    // The draw decides which VIP mode is won, and create() gives null for one that has no game.
    // Both cases are accepted here, each with its own screen.
    const bool exists = ModeBase::create(win(PrizeKind::vipMode).id, 1) != nullptr;
    tapName("try");
    EXPECT_EQ(screen(), exists ? Screen::game : Screen::capsuleLottery);
    EXPECT_EQ(ModeBaseData::GetInstance().GetIsVIPMode(), exists);
}

TEST_F(GetCollcetPicTest, ASecondFingerBuysNoDrawOnTheWayOut) {
    win(PrizeKind::theme);
    const int before = balance();
    // The first finger already leaves through "try" when the second lands on "again", which must
    // then charge nothing.
    fingerDown(findName("try")->worldBox().centre(), 0);
    fingerDown(findName("again")->worldBox().centre(), 1);
    stepSeconds(1);
    EXPECT_EQ(screen(), Screen::modeBrowser);
    EXPECT_EQ(balance(), before);
}

TEST_F(GetCollcetPicTest, ViewOpensThePrizesOwnScreen) {
    for (const auto& [kind, expected] : {std::pair{PrizeKind::theme, Screen::themeGallery},
                                         {PrizeKind::song, Screen::songChooser},
                                         {PrizeKind::vipMode, Screen::vipModes}}) {
        win(kind);
        tapName("view");
        EXPECT_EQ(screen(), expected);
        // The change of screen has to finish before the next round opens the lottery again.
        stepUntil(isSettled);
    }
}

TEST_F(GetCollcetPicTest, BackDependsOnWhereThePlayerCameFromAndOnWhetherAPrizeShows) {
    const struct {
        Screen from;
        bool afterDraw;
        Screen to;
    } cases[] = {{Screen::mainMenu, false, Screen::mainMenu},
                 {Screen::themeGallery, false, Screen::themeGallery},
                 {Screen::themeGallery, true, Screen::mainMenu},
                 {Screen::game, true, Screen::gameOver},
                 {Screen::gameOver, false, Screen::gameOver}};
    loseAGame();
    for (const auto& [from, afterDraw, to] : cases) {
        // Set before the lottery opens, which takes it as the place to go back to. The game lost
        // above gives the result screen something to show, and 300 diamonds pay for just the one
        // draw.
        ChangeSceneLoad::GetInstance().curSceneType = from;
        openLottery(300);
        if (afterDraw)
            draw();
        tapPicture(backButton);
        EXPECT_EQ(screen(), to) << static_cast<int>(from) << afterDraw;
        stepUntil(isSettled);
    }
}

} // namespace
} // namespace nivaro
