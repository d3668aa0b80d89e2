// What a new player goes through, by touches alone.

#include "game/data/DataConfig.h"
#include "game/economy/SignTip.h"
#include "game/menus/ModeSelection.h"
#include "game/menus/StartMain.h"
#include "game/menus/browser/WelcomeBanner.h"
#include "game/shell/DiamondCounter.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

using testing::Contains;

class FirstRunTest : public TileBot {
protected:
    static int balance() { return settings().getInt("coins"); }
    // The day must be in the gift table, as the lookup is dereferenced unchecked.
    static int giftOfDay(int day) { return DataConfig::getInstance().signGifts.find(day)->diamonds; }

    void collectTheGift() {
        // The gift window needs 0.6 seconds to open before its button can be tapped, and 2.5 more
        // to pay out and close.
        stepSeconds(0.6);
        tapText("GET IT");
        stepSeconds(2.5);
    }
};

TEST_F(FirstRunTest, FromAFreshInstallThroughTheGiftsIntoAGameAndHomeAgain) {
    boot();
    EXPECT_EQ(balance(), 1000);
    ASSERT_TRUE(find<SignTip>());
    // With the gift window open, neither a tap on a menu button nor a drag may reach the menu
    // behind it.
    tap(*findText("Settings"));
    drag({600, 60}, {100, 60});
    EXPECT_EQ(screen(), Screen::mainMenu);

    collectTheGift();
    const int purse = 1000 + giftOfDay(1);
    EXPECT_THAT(texts(&get<DiamondCounter>()), Contains(std::to_string(purse)));
    EXPECT_FALSE(findName("sign_in"));

    tapName("start");
    waitFor<WelcomeBanner>();
    // The banner swallows this tap. The same one works four seconds later, when the banner has
    // gone.
    tap(*findText("Arcade"));
    EXPECT_EQ(screen(), Screen::modeBrowser);
    stepSeconds(4);
    tapText("Arcade");

    auto& game = waitFor<TileMode>();
    stepUntil([&] { return game.isTouchEnabled(); });
    // Sixteen tiles make the score that is looked up as the best after the restart; the wrong tap
    // then ends the run.
    playTiles(game, 16);
    tapWrong(game);
    const int earned = awaitResult().diamonds;
    stepSeconds(3);
    tapPicture("Button_Home.fw.png");
    waitFor<ModeSelection>();
    EXPECT_FALSE(find<WelcomeBanner>());
    // Dragging to the right on the first page leads back to the main menu, where today's gift must
    // not be offered again.
    drag({60, 600}, {560, 600});
    waitFor<StartMain>();
    EXPECT_FALSE(find<SignTip>());
    EXPECT_GT(earned, 0);
    EXPECT_EQ(balance(), purse + earned);

    restart();
    boot();
    EXPECT_FALSE(find<SignTip>());
    EXPECT_EQ(balance(), purse + earned);
    EXPECT_EQ(settings().getInt("best_score_10003_1"), 16);
    tapName("start");
    waitFor<ModeSelection>();
    EXPECT_FALSE(find<WelcomeBanner>());
}

TEST_F(FirstRunTest, TheSignInOpensByItselfOnceALaunchAndThenFromItsButton) {
    boot();
    collectTheGift();
    manualClock().advanceSeconds(24 * 60 * 60);
    restart();
    boot();
    EXPECT_TRUE(find<SignTip>());

    // The second day's gift is still waiting, but a return to the menu within the same launch
    // leaves it behind the button.
    openScreen(Screen::mainMenu);
    EXPECT_FALSE(find<SignTip>());
    tapName("sign_in");
    collectTheGift();
    EXPECT_EQ(balance(), 1000 + giftOfDay(1) + giftOfDay(2));
}

} // namespace
} // namespace nivaro
