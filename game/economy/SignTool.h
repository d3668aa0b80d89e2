#pragma once

#include <cstdint>

namespace nivaro {

/// The daily sign-in: whether today's gift is taken, and which day of the six-day cycle is on offer.
class SignTool {
public:
    static SignTool& GetInstance();

    SignTool() { checkDay(); }

    bool IsGetSignReward();
    /// Marks today's gift as taken and moves the cycle on.
    void setGetSignReward();
    /// The day of the cycle that is on offer, from 1.
    int getSignRewardNum();
    int getNextSignNum();

    /// The start of the day on which the gift was last offered anew.
    void setSignTimeData(std::int64_t dayStart);
    std::int64_t getSignTimeData() const;

private:
    void checkDay();
};

} // namespace nivaro
