/*
 * Moves a scripted clock about and checks what depends on network time: the start of the day,
 * calendar windows, the daily sign-in, the timed presents and the tip after a game. Relaunching a
 * singleton shows that its progress outlives the object. Several tests end by stopping the clock,
 * because each of those features needs a defined answer when there is no network time.
 */
#include "game/bridge/Http.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/SignTool.h"
#include "game/shell/TimeTool.h"
#include "tests/support/DataFixture.h"

namespace nivaro {
namespace {

constexpr int day = 86400;

/// What runs on the network clock: the start of the day, the sign-in and the timed presents.
class NetworkClockTest : public DataFixture {
protected:
    static constexpr std::int64_t midnight = startTime - day / 2;

    static void moveTo(std::int64_t time) {
        clock().set(time);
        TimeTool::GetInstance().resetCurTime();
    }

    /// How often each of the present, lottery, rating and share tips is chosen in 900 draws.
    std::array<int, 4> tipCounts() {
        std::array<int, 4> counts{};
        for (int draw = 0; draw < 900; ++draw) {
            const auto& tips = player.getTipsAferGameOver();
            counts[0] += tips.tipPresent;
            counts[1] += tips.tipLottery;
            counts[2] += tips.tipRating;
            counts[3] += tips.tipShare;
        }
        return counts;
    }

    ModeBaseData& player = ModeBaseData::GetInstance();
};

TEST_F(NetworkClockTest, TheStartOfTheDayLastsADayAndSurvivesALaunch) {
    EXPECT_EQ(TimeTool::GetInstance().getNetCurrentTimeToDay(), midnight);
    moveTo(midnight + day);
    EXPECT_EQ(relaunch<TimeTool>().getNetCurrentTimeToDay(), midnight);
    moveTo(midnight + day + 1);
    EXPECT_EQ(TimeTool::GetInstance().getNetCurrentTimeToDay(), midnight + day);
}

TEST_F(NetworkClockTest, CalendarWindowsEndWhereTheyShould) {
    TimeTool& time = TimeTool::GetInstance();
    // Dates count from January 1, so 31 + 27 is February 27: the same day of another month must
    // not match. The window runs three days either side of January 27, from 24 to 30.
    for (const auto& [date, isNear] : {std::pair{23, false}, {24, true}, {30, true}, {31, false}, {31 + 27, false}}) {
        moveTo(midnight + (date - 1) * day);
        EXPECT_EQ(time.isInThreeDay(1, 27), isNear) << date;
    }
    moveTo(midnight + 3661);
    // 31 days of 86400 s make 2678400; 3661 s is one hour, one minute and one second into the day.
    EXPECT_EQ(time.getTotolSec(), 2678400 + 3661);

    time.setUserInfoSendTime(midnight);
    moveTo(midnight + 6 * day);
    EXPECT_FALSE(time.checkCanSendUserInfoMessage());
    moveTo(midnight + 6 * day + 1);
    EXPECT_TRUE(time.checkCanSendUserInfoMessage());
}

TEST_F(NetworkClockTest, TheSignInOffersOneGiftADayAndWaitsForMissedDays) {
    std::vector<int> gifts;
    // Ten visits give seven gifts: a second visit on day 0 or 11 and the step back from 9 to 5
    // give none, the gap from 2 to 9 costs nothing, and after the sixth gift the count starts
    // again at 1.
    for (const int date : {0, 0, 1, 2, 9, 5, 10, 11, 11, 12}) {
        moveTo(startTime + date * day);
        SignTool& signIn = relaunch<SignTool>();
        if (!signIn.IsGetSignReward()) {
            gifts.push_back(signIn.getSignRewardNum());
            signIn.setGetSignReward();
        }
    }
    EXPECT_THAT(gifts, testing::ElementsAre(1, 2, 3, 4, 5, 6, 1));

    moveTo(startTime + 20 * day);
    Http::getInstance().stopClock();
    EXPECT_TRUE(SignTool::GetInstance().IsGetSignReward());
}

TEST_F(NetworkClockTest, EachPresentWaitsFromTheTakingOfTheLast) {
    std::int64_t now = startTime;
    for (const auto& [id, wait, diamonds] : tables().presents.rows()) {
        EXPECT_EQ(player.getPresentID(), id);
        EXPECT_EQ(player.getPresentCountDownTime(), wait);
        moveTo(now + wait - 3);
        EXPECT_EQ(player.getPresentCountDownTime(), 3);
        // Taken 10 seconds late: the next wait has to count from here, not from when the present
        // was due.
        moveTo(now += wait + 10);
        EXPECT_EQ(player.getPresentCountDownTime(), 0);
        player.setPresentGet(id, true);
        player.setLastPresentGetTime();
    }
    // 0 stands while all presents are taken, until the check starts the round again; -1 is the
    // answer without a clock.
    EXPECT_EQ(player.getPresentID(), 0);
    player.checkAndInitPresentData();
    EXPECT_EQ(player.getPresentID(), 1);
    Http::getInstance().stopClock();
    EXPECT_EQ(player.getPresentID(), -1);
}

TEST_F(NetworkClockTest, TheTipFollowsTheRecordAndThePresent) {
    using testing::ElementsAre;
    const int wait = player.getPresentCountDownTime();
    moveTo(startTime + wait - 6);
    const auto counts = tipCounts();
    // With six seconds left, the present tip comes about once in nine draws and the lottery tip
    // otherwise; the margin of 30 is over three standard deviations. With five left the present is
    // certain, unless there is a new record.
    EXPECT_NEAR(counts[0], 100, 30);
    EXPECT_EQ(counts[0] + counts[1], 900);

    moveTo(startTime + wait - 5);
    EXPECT_THAT(tipCounts(), ElementsAre(900, 0, 0, 0));
    player.isNewRecord = true;
    EXPECT_THAT(tipCounts(), ElementsAre(0, 0, 0, 900));
    player.isNewRecord = false;
    Http::getInstance().stopClock();
    EXPECT_THAT(tipCounts(), ElementsAre(0, 900, 0, 0));
}

} // namespace
} // namespace nivaro
