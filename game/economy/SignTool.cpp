/*
 * Keeps the daily gift in the settings: whether it is taken, the cycle's day, and the date of the
 * last offer. checkDay brings the flag up to date before IsGetSignReward answers. The cycle moves
 * only when a gift is taken, so a missed day skips no gift.
 */
#include "game/economy/SignTool.h"

#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "game/shell/TimeTool.h"

namespace nivaro {
namespace {

constexpr const char* takenKey = "Is_Get_Sign_Reward";
constexpr const char* cycleDayKey = "Sign_Reward_number";
constexpr const char* offeredOnKey = "Sign_Time_Data";

// Day 5 leads to 6, and 6 back to 1.
int dayAfter(int day) {
    constexpr int cycleDays = 6;
    return day == cycleDays ? 1 : day + 1;
}

} // namespace

SignTool& SignTool::GetInstance() {
    return service<SignTool>();
}

bool SignTool::IsGetSignReward() {
    checkDay();
    return settings().getBool(takenKey);
}

void SignTool::setGetSignReward() {
    settings().setBool(takenKey, true);
    settings().setInt(cycleDayKey, dayAfter(settings().getInt(cycleDayKey)));
}

int SignTool::getSignRewardNum() {
    const int day = settings().getInt(cycleDayKey, 1);
    // Stores the default too, so that setGetSignReward, which reads the key without one, finds a
    // day.
    settings().setInt(cycleDayKey, day);
    return day;
}

int SignTool::getNextSignNum() {
    return dayAfter(getSignRewardNum());
}

void SignTool::setSignTimeData(std::int64_t dayStart) {
    settings().setInt(offeredOnKey, static_cast<int>(dayStart));
}

std::int64_t SignTool::getSignTimeData() const {
    return settings().getInt(offeredOnKey);
}

void SignTool::checkDay() {
    TimeTool& time = TimeTool::GetInstance();
    // Without network time the gift counts as taken. The offer date stays, so the first check with
    // network time on a later day still opens a new gift.
    if (!time.IsGetNetTime()) {
        settings().setBool(takenKey, true);
        return;
    }
    const std::int64_t today = time.getNetCurrentTimeToDay();
    if (getSignTimeData() == 0 || getSignTimeData() < today) {
        setSignTimeData(today);
        settings().setBool(takenKey, false);
    }
}

} // namespace nivaro
