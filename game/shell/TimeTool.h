#pragma once

#include <cstdint>
#include <string>

namespace nivaro {

/// Answers the game's questions about time, from the network clock and from the device's calendar.
class TimeTool {
public:
    enum class ConnectState { failed = -1, reachable = 0, checking = 1 };

    static TimeTool& GetInstance();

    // The network clock, in seconds since 1970.
    bool IsGetNetTime() const;
    std::int64_t getNetCurrentTime() const;
    void resetCurTime();
    std::string getCurTimeString() const;

    /// The local midnight that began the day. It is kept, across launches too, until it is more than a day old.
    std::int64_t getNetCurrentTimeToDay();
    void setNetTimeToolTimeData(std::int64_t start);
    std::int64_t getNetTimeToolTimeData() const;

    // The device's calendar. Months and days count from 1.
    int getYear() const;
    int getMonth() const;
    int getDay() const;
    /// Within three days of the date, and in its month.
    bool isInThreeDay(int month, int day) const;
    bool isInChristmasThreeDay() const;
    bool hasPassChristmas() const;
    /// Seconds on a calendar of 30-day months without years: good only for comparing moments close together.
    int getTotolSec() const;

    void ReSetIsConnect(ConnectState state) { connectState = state; }
    ConnectState CheckNetState() const { return connectState; }

    void setUserInfoSendTime(std::int64_t time);
    std::int64_t getUserInfoSendTime() const;
    bool checkCanSendUserInfoMessage() const;

private:
    std::int64_t dayStart = 0;
    ConnectState connectState = ConnectState::checking;
};

/// The numbers in the names of a theme's pictures; -1 when the theme, the picture or the number is missing.
namespace globalFunc {
int getBackgroundIndexByBgID(int id);
int getTileIndexByBgID(int id);
} // namespace globalFunc

} // namespace nivaro
