/*
 * Follows the chain of presents that PresentBar offers on the result screen. A present can be
 * opened only after its wait, pays its diamonds once, some time after the box opens, and makes way
 * for the next. The waits and amounts are read from the table, so the tests keep up with changes
 * to its rows.
 */
#include "game/economy/GetGiftScene.h"

#include "game/data/DataConfig.h"
#include "game/economy/GetCollcetPic.h"
#include "game/result/OfferBars.h"
#include "tests/game/economy/EconomyTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::Not;

class GetGiftSceneTest : public EconomyTest {
protected:
    static const std::vector<tagDataPackage>& presents() { return DataConfig::getInstance().presents.rows(); }

    /// The first result starts the wait, and the one after the wait offers the present.
    void reachTheFirstPresent() {
        loseAGame();
        stepSeconds(presents().front().waitSeconds);
        loseAGame();
    }
};

TEST_F(GetGiftSceneTest, EachPresentOfTheChainPaysOnceAfterItsWait) {
    reachTheFirstPresent();
    int earned = 0;
    for (const tagDataPackage& present : presents()) {
        SCOPED_TRACE(present.id);
        // reachTheFirstPresent() has already sat out the first wait. For the others the bar is
        // tapped 5 seconds too early, where it must do nothing, and again 2 seconds after the
        // wait.
        if (present.id > 1) {
            stepSeconds(present.waitSeconds - 5);
            tap(get<PresentBar>());
            EXPECT_FALSE(find<GetGiftScene>());
            stepSeconds(7);
        }
        tap(get<PresentBar>());
        stepSeconds(1);
        forgetEvents();
        // Even presents are opened by the button and odd ones by the box. The two taps on the box
        // follow in both cases, so at least one comes too late and must not pay again.
        if (present.id % 2 == 0)
            tapText("OPEN");
        tap(*findPicture("giftBox.png"));
        tap(*findPicture("giftBox.png"));
        stepSeconds(1.7);
        // The diamonds are still on their way 1.7 seconds after the taps; 2 seconds later they
        // must be there.
        EXPECT_EQ(balance(), earned);

        stepSeconds(2);
        earned += present.diamonds;
        EXPECT_EQ(balance(), earned);
        EXPECT_TRUE(counterShows(earned));
        EXPECT_TRUE(findText(std::to_string(present.diamonds) + " DIAMONDS EARNED"));
        tapPicture(backButton);
        EXPECT_FALSE(find<GetGiftScene>());
        EXPECT_THAT(hostCalls(), Contains("showAds"));
    }
    EXPECT_FALSE(find<PresentBar>());
}

TEST_F(GetGiftSceneTest, TheBoxWaitsForTheShakingToEndAndHopsUntilItIsOpened) {
    useTablet();
    useLanguage("zh");
    reachTheFirstPresent();
    tap(get<PresentBar>());
    // Until the button appears the box is still shaking, and the taps on it must not open it.
    while (!findText("打开")) {
        tap(*findPicture("giftBox.png"));
        ASSERT_EQ(heard("box_open.mp3"), 0);
    }
    // Left alone for 6 seconds the box hops twice. After opening, the count must stay at 2.
    stepSeconds(6);
    EXPECT_EQ(heard("GiftJump.mp3"), 2);
    EXPECT_EQ(findAll<GetGiftScene>().size(), 1u);

    tapText("打开");
    stepSeconds(6);
    EXPECT_EQ(heard("GiftJump.mp3"), 2);
    EXPECT_TRUE(findText("获得 " + std::to_string(balance()) + " 钻石"));
    forgetEvents();
    tapPicture(backButton);
    EXPECT_THAT(hostCalls(), Not(Contains("showAds")));
}

TEST_F(GetGiftSceneTest, ADetourToTheLotteryComesBackToTheResultWithoutPayingAgain) {
    reachTheFirstPresent();
    tap(get<PresentBar>());
    stepSeconds(1);
    tapText("OPEN");
    stepSeconds(2.5);
    tapText("Win a Prize");
    waitFor<GetCollcetPic>();
    tapPicture(backButton);
    waitFor<GameOverSence>();
    stepSeconds(1);
    tap(get<PresentBar>());
    // The bar is there again after the detour, but the first present is spent, so a tap opens
    // nothing and the balance holds a single payment.
    EXPECT_FALSE(find<GetGiftScene>());
    EXPECT_EQ(balance(), presents().front().diamonds);
}

} // namespace
} // namespace nivaro
