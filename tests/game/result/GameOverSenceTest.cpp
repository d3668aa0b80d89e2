/*
 * Shows the result screen after invented games and checks what it stores, pays, displays and
 * opens. Most tests adjust the shared result, call showFresh and then read the settings, texts,
 * pictures or current screen. The result is also left in ModeBaseData as the last one, from which
 * the router can build the screen again. Festival, balance and presents live in settings and
 * singletons, so a test has to set those it depends on before the screen is built.
 */
#include "game/result/GameOverSence.h"

#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "game/data/FestivalManager.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/festivals/GiftLayer.h"
#include "game/festivals/SnowLayer.h"
#include "game/menus/NivaroGuides.h"
#include "game/modes/framework/ModeBase.h"
#include "game/result/NewBestBadge.h"
#include "game/result/OfferBars.h"
#include "game/shell/TimeTool.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct GameOverSenceTest : GameTest {
    // By default the score of 30 stays below the best of 40, so a test that wants a record has to
    // raise it.
    gameOverParam result{
        .diamonds = 12, .score = 30, .best = 40, .bestKey = "best", .modeID = 1, .gameID = games::arcade};

    GameOverSenceTest() { bootOnce(); }

    // Every call counts as a new result: it credits the diamonds and may store a record. Tests
    // that compare balances must therefore read them after this call or allow for the 12 diamonds.
    GameOverSence& showFresh() {
        ModeBaseData::GetInstance().lastGameOver = result;
        auto& shown = showAlone<GameOverSence>(result, GameOverSence::Occasion::fresh);
        stepSeconds(1.5);
        return shown;
    }

    /// Keeps the presents from taking the lottery's place.
    static void takeAllPresents() {
        // Marks one present after another as taken until getPresentID no longer returns a positive
        // number. RESET_PRESENT stays true afterwards, which matters to a test that wants the
        // presents to restart.
        auto& player = ModeBaseData::GetInstance();
        settings().setBool("RESET_PRESENT", true);
        while (player.getPresentID() > 0)
            player.setPresentGet(player.getPresentID(), true);
    }
};

TEST_F(GameOverSenceTest, OnlyABetterResultIsARecord) {
    // Against a best of 40, a score of 41 is a record and an equal 40 is not. With lowerIsBetter
    // the comparison turns round, so 39 wins and 41 does not. A failed game sets no record even
    // with 41.
    const struct {
        int score;
        bool lowerIsBetter;
        bool isSuccess;
        bool isRecord;
    } cases[] = {{41, false, true, true}, {40, false, true, false}, {39, false, true, false}, {39, true, true, true},
                 {40, true, true, false}, {41, true, true, false},  {41, false, false, false}};
    for (const auto& [score, lowerIsBetter, isSuccess, isRecord] : cases) {
        SCOPED_TRACE(testing::Message() << score << lowerIsBetter << isSuccess);
        // Without this, a record stored by an earlier case would still be there, and the default
        // of -1 could not show that nothing was written.
        settings().remove("best");
        result.score = score;
        result.lowerIsBetter = lowerIsBetter;
        result.isSuccess = isSuccess;
        const GameOverSence& shown = showFresh();
        EXPECT_EQ(settings().getInt("best", -1), isRecord ? score : -1);
        EXPECT_EQ(find<NewBestBadge>() != nullptr, isRecord);
        EXPECT_EQ(findText("Share to my friends") != nullptr, isRecord);
        EXPECT_EQ(findText("best:") != nullptr, isSuccess && !isRecord);
        EXPECT_EQ(findPicture("lose.png") != nullptr, !isSuccess);
        EXPECT_EQ(shown.position(), Vec2{});
    }
}

TEST_F(GameOverSenceTest, ARebuiltResultCreditsNothingAndKeepsItsOffersWithoutFanfare) {
    settings().setInt("coins", 100);
    result.score = 50;
    showFresh();
    // 100 + 12 diamonds from the result.
    EXPECT_EQ(settings().getInt("coins"), 112);
    EXPECT_EQ(heard("newBest.wav"), 1);

    ChangeSceneLoad::GetInstance().curSceneType = Screen::game;
    // This time the router builds the screen from the stored last result. A second credit would
    // bring the balance to 124, and a second fanfare would raise the count to 2.
    openScreen(Screen::gameOver);
    stepSeconds(1.5);
    EXPECT_EQ(settings().getInt("coins"), 112);
    EXPECT_EQ(heard("newBest.wav"), 1);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"50", "New Best", "Share to my friends"}));

    tapText("Share to my friends");
    stepSeconds(1.5);
    EXPECT_THAT(hostCalls(), Contains("share(en, 50)"));
}

TEST_F(GameOverSenceTest, AVideoPaysOnceAndBringsTheLotteryWithinReach) {
    takeAllPresents();
    scriptedHost().setVideoReady(true);
    // 238 + 12 from the result makes 250, which is 50 short of the 300 that the lottery asks for.
    // The video then adds 100 and gives the 350 expected below.
    settings().setInt("coins", 238);
    showFresh();
    tapText("50 DIAMONDS TO GO");
    // Tapping the bar while diamonds are still lacking must not open the lottery.
    EXPECT_NE(screen(), Screen::capsuleLottery);

    tap(get<VideoBar>());
    // No further video is ready when this one ends, so the bar has no reason to stay.
    scriptedHost().setVideoReady(false);
    scriptedHost().endVideo(true);
    stepSeconds(3);
    EXPECT_EQ(settings().getInt("coins"), 350);
    EXPECT_FALSE(find<VideoBar>());
    EXPECT_THAT(texts(), Contains("WIN A PRIZE"));
}

TEST_F(GameOverSenceTest, ThePresentCountsDownAndCatchesUpAfterTheBackground) {
    auto& player = ModeBaseData::GetInstance();
    player.checkAndInitPresentData();
    auto& bar = showAlone<PresentBar>();
    const int wait = player.getPresentCountDownTime();
    // The extra half second keeps the check away from the moment when the display changes from one
    // second to the next.
    stepSeconds(10.5);
    EXPECT_THAT(texts(), Contains(HasSubstr(waitingTimeText(wait - 10))));
    EXPECT_FALSE(bar.isTouchEnabled());

    enterBackground();
    // The whole wait passes in the background, so the bar can only be ready soon after the return
    // if it reckons with the time spent away.
    stepSeconds(wait);
    enterForeground();
    stepSeconds(2);
    EXPECT_TRUE(bar.isTouchEnabled());

    EXPECT_EQ(waitingTimeText(9), "0:09");
    // 3725 = 1 * 3600 + 2 * 60 + 5. Minutes are padded to two digits once there are hours, while
    // below an hour the hours are left out, as in 0:09.
    EXPECT_EQ(waitingTimeText(3725), "1:02:05");
}

TEST_F(GameOverSenceTest, APresentThatIsDueIsPaidOnceAndTheWaitForTheNextBegins) {
    auto& player = ModeBaseData::GetInstance();
    restartPresentsWhenDue();
    const int present = player.getPresentID();
    // One second more than the countdown makes the present due before the result is built.
    stepSeconds(player.getPresentCountDownTime() + 1);
    showFresh();
    // Read after showFresh, because the result's own 12 diamonds would otherwise pass for the
    // present's.
    const int diamonds = player.getCurCoinNum();

    const PresentBar& bar = get<PresentBar>();
    tap(bar);
    stepSeconds(3);
    tapText("OPEN");
    stepSeconds(3);
    EXPECT_GT(player.getCurCoinNum(), diamonds);
    EXPECT_NE(player.getPresentID(), present);
    EXPECT_FALSE(bar.isTouchEnabled());
}

TEST_F(GameOverSenceTest, TheTipAboutShakingComesOnThreeResultsOnly) {
    // The number is the count before the showing, so 9, 29 and 79 stand for the tenth, thirtieth
    // and eightieth result. The neighbours 8 and 10 show that the tip does not come early or
    // linger.
    for (const auto& [before, comes] : {std::pair{8, false}, {9, true}, {10, false}, {29, true}, {79, true}}) {
        settings().setInt("Touch_Back_Bt_Times2", before);
        showFresh();
        EXPECT_EQ(find<NivaroGuides>() != nullptr, comes) << before;
    }
}

TEST_F(GameOverSenceTest, PresentsRestartAfterSixHoursAndAcrossTheNewYear) {
    constexpr int hour = 3600;
    auto& player = ModeBaseData::GetInstance();
    // Exactly six hours are not enough, but one second more is. A negative wait puts the last
    // present ahead of the clock: one hour ahead changes nothing, while 8000 hours, about 333
    // days, count as a clock that has started again with the year.
    for (const auto& [waited, restarts] :
         {std::pair{6 * hour, false}, {6 * hour + 1, true}, {-hour, false}, {-8000 * hour, true}}) {
        takeAllPresents();
        // takeAllPresents has just set this to true, so it has to be cleared after that call and
        // not before.
        settings().setBool("RESET_PRESENT", false);
        player.setLastPresentTime(TimeTool::GetInstance().getTotolSec() - waited);
        restartPresentsWhenDue();
        EXPECT_EQ(player.getPresentID() > 0, restarts) << waited;
    }
}

TEST_F(GameOverSenceTest, TheSwitchesToggleAndConfirm) {
    showFresh();
    tapPicture("favorites_off.png");
    EXPECT_TRUE(ModeBaseData::GetInstance().getGameOnMyFavorites(games::arcade, 1));
    EXPECT_THAT(texts(), Contains("Added to Favorites"));
    // The picture's name follows the state, so finding favorites_on.png also proves that the first
    // tap changed the button.
    tapPicture("favorites_on.png");
    EXPECT_FALSE(ModeBaseData::GetInstance().getGameOnMyFavorites(games::arcade, 1));
    tapPicture("themeOn.png");
    EXPECT_THAT(texts(), Contains("THEME OFF"));
    // A newly built screen has to show the switch as off, so the choice must outlive the screen on
    // which it was made.
    showFresh();
    EXPECT_TRUE(findPicture("themeOff.png"));
}

TEST_F(GameOverSenceTest, HomeAndReplayLeadWhereTheGameCameFrom) {
    // The game's ID, the VIP flag and the current festival together decide both targets. For
    // example, 500002 leads to the Christmas menu and door during Christmas, but to the mode
    // browser and the ordinary game without a festival. 600001 replays through the door of
    // whichever winter festival is current, yet has a menu to go home to only at New Year.
    const struct {
        int gameID;
        bool isVip;
        Festival festival;
        Screen home;
        Screen replay;
    } cases[] = {
        {games::arcade, false, Festival::christmas, Screen::modeBrowser, Screen::game},
        {games::classicSong, false, Festival::none, Screen::songChooser, Screen::game},
        {games::classicSong, true, Festival::none, Screen::vipModes, Screen::game},
        {500002, false, Festival::christmas, Screen::christmasMenu, Screen::christmasGame},
        {500002, false, Festival::none, Screen::modeBrowser, Screen::game},
        {600001, false, Festival::christmas, Screen::modeBrowser, Screen::christmasGame},
        {600001, false, Festival::newYear, Screen::newYearMenu, Screen::newYearGame},
        {games::firstHalloween, false, Festival::halloween, Screen::halloweenMenu, Screen::halloweenGame},
        // With their festival off, every Halloween game still comes back through the Halloween door.
        {400002017, false, Festival::none, Screen::modeBrowser, Screen::halloweenGame},
        {400002018, false, Festival::none, Screen::modeBrowser, Screen::halloweenGame},
        {400002019, false, Festival::none, Screen::modeBrowser, Screen::halloweenGame},
        {400002020, false, Festival::none, Screen::modeBrowser, Screen::halloweenGame},
        {400002021, false, Festival::none, Screen::modeBrowser, Screen::halloweenGame},
        {400002022, false, Festival::none, Screen::modeBrowser, Screen::halloweenGame},
    };
    for (const auto& [gameID, isVip, festival, home, replay] : cases) {
        for (const auto& [button, target] : {std::pair{"Button_Home.fw.png", home}, {"Button_Replay.fw.png", replay}}) {
            result.gameID = gameID;
            ModeBaseData::GetInstance().SetIsVIPMode(isVip);
            FestivalManager::getInstance().curFestival = festival;
            settings().remove("Touch_Back_Bt_Times2"); // The tenth result would be covered by the tip about shaking.
            showFresh();
            tapPicture(button);
            EXPECT_EQ(screen(), target) << gameID << button;
            if (target == Screen::halloweenGame) {
                stepUntil([] { return isSettled(); });
                // Several games share the Halloween door, so the screen alone does not tell
                // whether the right one was started again.
                EXPECT_EQ(get<ModeBase>().gameID, gameID);
            }
        }
    }
}

TEST_F(GameOverSenceTest, SnowFallsInTheWinterFestivalsExceptAfterAChristmasGame) {
    // Snow needs the festival switched on, a winter festival as the current one, and a game other
    // than 500002 or 501000. 600001 still gets its snow at New Year.
    const struct {
        int gameID;
        Festival festival;
        bool on;
        bool snows;
    } cases[] = {{games::arcade, Festival::christmas, true, true},  {600001, Festival::newYear, true, true},
                 {500002, Festival::christmas, true, false},        {501000, Festival::newYear, true, false},
                 {games::arcade, Festival::halloween, true, false}, {games::arcade, Festival::newYear, false, false}};
    auto& festivals = FestivalManager::getInstance();
    for (const auto& [gameID, festival, on, snows] : cases) {
        result.gameID = gameID;
        festivals.curFestival = festival;
        festivals.isFestivalOn = on;
        ModeBaseData::GetInstance().lastGameOver = result;
        auto& shown = showAlone<GameOverSence>(result, GameOverSence::Occasion::fresh);
        int layers = 0;
        // Only direct children are counted, so the two layers must be added to the result itself.
        for (Node* child : shown.children())
            layers += dynamic_cast<SnowLayer*>(child) != nullptr;
        EXPECT_EQ(layers, snows ? 2 : 0) << gameID;
        EXPECT_EQ(findPicture("snowflower.plist", &shown) != nullptr, snows) << gameID;
    }
    // The manager is shared, so the festival is put back for whatever runs next.
    festivals.curFestival = Festival::none;
    festivals.isFestivalOn = false;
}

TEST_F(GameOverSenceTest, TheNewYearGiftComesOnlyInItsDaysAndPaysItsPrize) {
    constexpr std::int64_t day = 24 * 3600;
    constexpr std::int64_t springFestival = 1801051200; // 2027-01-27 12:00 UTC
    auto& festivals = FestivalManager::getInstance();
    // The result's own draws before the gift's are the same from one showing to the next: find a lucky seed.
    const auto showSeeded = [&](std::uint32_t seed) -> GiftLayer* {
        // Both generators are seeded right before the screen is built, so a seed repeats the same
        // draws each time. Anything that draws a number between here and the gift changes which
        // seeds are lucky.
        seedRand31(seed);
        seedRandom(seed);
        ModeBaseData::GetInstance().lastGameOver = result;
        auto& shown = showAlone<GameOverSence>(result, GameOverSence::Occasion::fresh);
        stepSeconds(0.6);
        return find<NewYearGameOver>(&shown);
    };
    festivals.curFestival = Festival::newYear;
    festivals.isFestivalOn = true;
    manualClock().set(springFestival);
    std::uint32_t lucky = 0;
    int gifts = 0;
    // The search goes on after the first hit, because all 150 seeds are needed to judge how often
    // the gift comes. At one in thirty about 5 are expected, well under the limit of 20. Seeds
    // start at 1, so a lucky seed of 0 means that none was found.
    for (std::uint32_t seed = 1; seed <= 150; ++seed)
        if (showSeeded(seed) != nullptr && ++gifts == 1)
            lucky = seed;
    ASSERT_NE(lucky, 0u);
    EXPECT_LT(gifts, 20) << "the gift comes about once in thirty results";

    // The seed is known to bring the gift, so a case without one must be due to its date or
    // festival. Three days either side of the middle still count, four do not.
    const struct {
        std::int64_t offset;
        Festival festival;
        bool on;
        bool shown;
    } cases[] = {{-3 * day, Festival::newYear, true, true},  {3 * day, Festival::newYear, true, true},
                 {-4 * day, Festival::newYear, true, false}, {4 * day, Festival::newYear, true, false},
                 {0, Festival::newYear, false, false},       {0, Festival::christmas, true, false}};
    for (const auto& [offset, festival, on, shown] : cases) {
        manualClock().set(springFestival + offset);
        festivals.curFestival = festival;
        festivals.isFestivalOn = on;
        EXPECT_EQ(showSeeded(lucky) != nullptr, shown) << offset / day << " days, festival on " << on;
    }

    manualClock().set(springFestival);
    festivals.curFestival = Festival::newYear;
    festivals.isFestivalOn = true;
    GiftLayer* gift = showSeeded(lucky);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->z(), 1000);
    stepSeconds(1);
    // Read once the result has been up for 1.6 seconds, so that its own credit is not taken for
    // part of the prize.
    const int balance = ModeBaseData::GetInstance().getCurCoinNum();
    tapPicture("action/16chunjie_dalibao/open.png");
    // The prize turning positive is the sign that the gift has been opened, and the balance is
    // compared only after that.
    stepUntil([&] { return gift->prize() > 0; }, 3);
    EXPECT_GE(gift->prize(), 20);
    EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), balance + gift->prize());
    festivals.curFestival = Festival::none;
    festivals.isFestivalOn = false;
}

TEST_F(GameOverSenceTest, TheSongGameStoresItsBestAtOnceAndShowsItAfterTheCrowns) {
    result.gameID = games::classicSong;
    result.score = 300;
    result.stars = 5;
    showAlone<GameOverSence>(result, GameOverSence::Occasion::fresh);
    // Checked before a single further frame is stepped: the best must not wait for the crowns, or
    // leaving early would lose it.
    EXPECT_EQ(settings().getInt("best"), 300);
    stepSeconds(0.6);
    // The badge must still be missing at this point, as it is to follow the crowns.
    EXPECT_FALSE(find<NewBestBadge>());
    waitFor<NewBestBadge>(3);
    EXPECT_THAT(get<Armature>().shownPicture(), HasSubstr("huangguan"));
    EXPECT_EQ(get<Armature>().animationIndex(), 1);
}

TEST_F(GameOverSenceTest, OfTwoPlayersTheFirstSitsAtTheTop) {
    result.type = gameOverParam::Type::twoPlayers;
    for (const bool player1Win : {true, false}) {
        result.player1Win = player1Win;
        showFresh();
        // y grows upwards, so a centre line at half the height separates the two players. The
        // winner's picture is in the upper half only if the first player won, and the loser's is
        // then in the other half.
        EXPECT_EQ(findPicture("win.png")->worldBox().y > windowSize().height / 2, player1Win);
        EXPECT_NE(findPicture("lose.png")->worldBox().y > windowSize().height / 2, player1Win);
        EXPECT_THAT(texts(), Not(Contains("best:")));
    }
}

} // namespace
} // namespace nivaro
