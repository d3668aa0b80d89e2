/*
 * Tests the gift for daily visits, which SignTip offers when the menu opens after a launch. Time
 * passes only through the manual clock, and comeBackAfter() relaunches the game so that the offer
 * is considered again. Each test compares the balance before and after, because a gift may be
 * collected by several buttons or doubled by a video but must be paid once.
 */
#include "game/economy/SignTip.h"

#include "game/data/DataConfig.h"
#include "tests/game/economy/EconomyTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SignTipTest : public EconomyTest {
protected:
    static int giftOf(int day) { return DataConfig::getInstance().signGifts.find(day)->diamonds; }
    // The spaces in front belong to the label, and the texts are compared whole.
    static std::string amountText(int diamonds) { return "   x " + std::to_string(diamonds); }

    void launchToMenu() {
        boot();
        stepSeconds(1);
    }

    void comeBackAfter(int hours) {
        // The clock moves before the restart, so the new launch already sees the later time.
        manualClock().advanceSeconds(hours * 3600);
        restart();
        launchToMenu();
    }
};

TEST_F(SignTipTest, AWeekOfVisitsPaysEachDayOnceAndGoesRound) {
    launchToMenu();
    // The closing 1 proves that the six gifts start over. The hint for tomorrow follows the same
    // circle: day 5 names gift 6, and day 6 names gift 1.
    for (const int day : {1, 2, 3, 4, 5, 6, 1}) {
        SCOPED_TRACE(day);
        const int before = balance();
        EXPECT_THAT(texts(), Contains(amountText(giftOf(day))));
        EXPECT_THAT(texts(), Contains(HasSubstr("get  " + std::to_string(giftOf(day % 6 + 1)) + " ")));
        // Closing the tip on even days must pay just as much as the button does on odd ones.
        if (day % 2 == 0)
            tapPicture(closeButton);
        else
            tapText("GET IT");
        stepSeconds(3);
        EXPECT_EQ(balance(), before + giftOf(day));
        EXPECT_TRUE(counterShows(balance()));
        EXPECT_FALSE(find<SignTip>());
        EXPECT_FALSE(findName("sign_in"));

        // An hour later is too soon for another gift. The 23 hours after it complete a day; the 95
        // after day 3 make four days, and day 4 must still come next.
        comeBackAfter(1);
        EXPECT_FALSE(find<SignTip>());
        // Days without a visit cost nothing.
        comeBackAfter(day == 3 ? 95 : 23);
    }
}

TEST_F(SignTipTest, QuittingAtOnceKeepsTheGift) {
    launchToMenu();
    const int before = balance();
    tapText("GET IT");
    comeBackAfter(0);
    EXPECT_FALSE(find<SignTip>());
    EXPECT_EQ(balance(), before + giftOf(1));
}

TEST_F(SignTipTest, TheMenuAnswersAgainOnlyWhenTheDiamondsHaveArrived) {
    launchToMenu();
    const int before = balance();
    tapText("GET IT");
    // One second in, the diamonds are still flying: the counter shows the old sum and the menu
    // ignores the tap. 1.1 seconds later the same tap works.
    stepSeconds(1);
    EXPECT_TRUE(counterShows(before));
    tap(*findName("lottery"));
    EXPECT_EQ(screen(), Screen::mainMenu);
    stepSeconds(1.1);
    tap(*findName("lottery"));
    EXPECT_EQ(screen(), Screen::capsuleLottery);
}

TEST_F(SignTipTest, OnlyAVideoWatchedToItsEndDoublesTheGift) {
    launchToMenu();
    const int before = balance();
    tapText("DOUBLE");
    EXPECT_THAT(hostCalls(), Not(Contains("showVideo")));

    scriptedHost().setVideoReady(true);
    tapText("DOUBLE");
    // A video broken off pays nothing and leaves the tip open, so "DOUBLE" can be tapped again
    // below.
    endVideo(false);
    EXPECT_EQ(balance(), before);

    tapText("DOUBLE");
    scriptedHost().endVideo(true);
    stepSeconds(0.2);
    EXPECT_TRUE(findText(amountText(2 * giftOf(1))));
    EXPECT_FALSE(findText("GET IT") || findText("DOUBLE"));
    stepSeconds(3);
    EXPECT_EQ(balance(), before + 2 * giftOf(1));
}

TEST_F(SignTipTest, NeitherAnotherButtonNorALateVideoCollectsAgain) {
    launchToMenu();
    const int before = balance();
    scriptedHost().setVideoReady(true);
    tapText("DOUBLE");
    // The first video is running by now. Forgetting its call means that any showVideo found below
    // would come from the second "DOUBLE".
    forgetEvents();
    tapText("GET IT");
    tapPicture(closeButton);
    tapText("DOUBLE");
    endVideo(true);
    stepSeconds(2);
    EXPECT_THAT(hostCalls(), Not(Contains("showVideo")));
    EXPECT_EQ(balance(), before + giftOf(1));
    // The stored day has moved on by one only, so the late video did not use up another gift
    // either.
    EXPECT_EQ(settings().getInt("Sign_Reward_number"), 2);
}

} // namespace
} // namespace nivaro
