/*
 * Answers questions about time from three sources: the network clock of `Http`, the device's
 * calendar and moments kept in the settings. The start of the day comes from network time, cut
 * back to local midnight, and is held in memory and in the settings. The holiday tests use the
 * calendar alone, while the check for the next report compares the network clock with the stored
 * time of the last one. Separate functions at the end read numbers out of the names of a theme's
 * pictures.
 */
#include "game/shell/TimeTool.h"

#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "game/bridge/Http.h"
#include "game/data/CollectJson.h"
#include "game/data/Fields.h"
#include "game/data/ItemTool.h"

#include <cstdlib>

namespace nivaro {
namespace {

constexpr const char* dayStartKey = "Time_Tool_Time_Data";
constexpr const char* reportTimeKey = "UserInfo_Send_Time";

constexpr int secondsPerDay = 86400;
constexpr int secondsPerMonth = 30 * secondsPerDay;
constexpr int reportInterval = 6 * secondsPerDay;
constexpr int holidayReachDays = 3;
constexpr int christmasMonth = 12;
constexpr int christmasDay = 25;

int secondsSinceMidnight(const CalendarTime& time) {
    return 3600 * time.hour + 60 * time.minute + time.second;
}

// Goes from the theme to the item that `itemID` selects, then reads the number behind the first
// `marker` in its picture's name. With the marker "ne", "scene12.png" is read from "12.png" on.
int numberInPictureName(int themeID, int tagDataCollect::*itemID, std::string_view marker) {
    const tagDataCollect* theme = CollectJson::getInstance().getdataByID(themeID);
    const tagDataitem* item = theme ? ItemTool::getInstance().getItemDataById(theme->*itemID) : nullptr;
    // A missing theme or item also ends as `npos`, so the next line touches `item` only when there
    // is one.
    const std::size_t found = item ? item->picture.find(marker) : std::string::npos;
    return found == std::string::npos ? -1 : leadingInt(item->picture.substr(found + marker.size()));
}

} // namespace

TimeTool& TimeTool::GetInstance() {
    return service<TimeTool>();
}

bool TimeTool::IsGetNetTime() const {
    return Http::getInstance().isClockRunning();
}

std::int64_t TimeTool::getNetCurrentTime() const {
    return Http::getInstance().getCurTime();
}

void TimeTool::resetCurTime() {
    Http::getInstance().resetCurTime();
}

std::string TimeTool::getCurTimeString() const {
    return std::to_string(getNetCurrentTime());
}

std::int64_t TimeTool::getNetCurrentTimeToDay() {
    const std::int64_t now = getNetCurrentTime();
    // Zero means that no start is known: memory is asked first, then the settings, and only then
    // is the start worked out.
    if (dayStart == 0)
        dayStart = getNetTimeToolTimeData();
    if (dayStart == 0 || dayStart + secondsPerDay < now) {
        // At 01:02:03 local time, 3723 seconds are taken off.
        dayStart = now - secondsSinceMidnight(wallClock().localTime(now));
        setNetTimeToolTimeData(dayStart);
    }
    return dayStart;
}

void TimeTool::setNetTimeToolTimeData(std::int64_t start) {
    settings().setInt(dayStartKey, static_cast<int>(start));
}

std::int64_t TimeTool::getNetTimeToolTimeData() const {
    return settings().getInt(dayStartKey);
}

int TimeTool::getYear() const {
    return wallClock().localNow().year;
}

int TimeTool::getMonth() const {
    return wallClock().localNow().month;
}

int TimeTool::getDay() const {
    return wallClock().localNow().day;
}

bool TimeTool::isInThreeDay(int month, int day) const {
    // For the 25th this accepts the 22nd to the 28th. As the month has to match, a date near the
    // end of a month does not reach into the next.
    return getMonth() == month && std::abs(getDay() - day) <= holidayReachDays;
}

bool TimeTool::isInChristmasThreeDay() const {
    return isInThreeDay(christmasMonth, christmasDay);
}

bool TimeTool::hasPassChristmas() const {
    // True from 29 to 31 December, and false again once January begins.
    return getMonth() == christmasMonth && getDay() > christmasDay + holidayReachDays;
}

int TimeTool::getTotolSec() const {
    const CalendarTime now = wallClock().localNow();
    // Ten seconds after midnight on 2 January this gives 10 + 172800 + 2592000 = 2764810.
    return secondsSinceMidnight(now) + secondsPerDay * now.day + secondsPerMonth * now.month;
}

void TimeTool::setUserInfoSendTime(std::int64_t time) {
    settings().setInt(reportTimeKey, static_cast<int>(time));
}

std::int64_t TimeTool::getUserInfoSendTime() const {
    return settings().getInt(reportTimeKey);
}

bool TimeTool::checkCanSendUserInfoMessage() const {
    const std::int64_t lastReport = getUserInfoSendTime();
    // With no report on record one may go out at once; otherwise more than 518400 seconds, six
    // days, must have passed.
    return lastReport == 0 || getNetCurrentTime() - lastReport > reportInterval;
}

int globalFunc::getBackgroundIndexByBgID(int id) {
    return numberInPictureName(id, &tagDataCollect::backgroundItemId, "ne");
}

int globalFunc::getTileIndexByBgID(int id) {
    return numberInPictureName(id, &tagDataCollect::tileSkinItemId, "in");
}

} // namespace nivaro
