#pragma once

#include "game/modes/framework/RaceClock.h"
#include "game/modes/tilelane/SteppingTileMode.h"

namespace nivaro {

struct RaceRules {
    RaceClock::Style clockStyle = RaceClock::Style::corner;
    /// Of the times on the result screen.
    int decimals = 2;
    /// A crowd greets the finish.
    bool cheers = true;
};

/// The tap-driven board against the clock: the result is the time taken for `step.target` tiles, and lower is better.
/// Only a finished race has a result.
class RaceTileMode : public SteppingTileMode {
public:
    static constexpr int usualLength = 50;

    RaceTileMode() { step.target = usualLength; }

    /// Seconds on the race clock.
    float time() const { return raceTime; }

protected:
    /// Seven rows spread over a track of the usual length. The first row is never one of them.
    static std::set<int> drawObstacleRows();

    void Wbody() override;
    void readBest() override { loadBestTime(olderBestKey); }
    void countHit() override {}
    void Win() override;
    void onFinalLoss(Loss cause) override;
    int reliveProgress() const override { return tileCount; }
    Shortfall shortfall() const override { return {step.target - tileCount, false}; }
    void GameOver() override;
    int earnedDiamonds() const override;
    bool isWon() const { return tileCount >= step.target; }

    RaceRules race;
    RaceClock* clock = nullptr;

private:
    void Timed();

    float raceTime = 0;
};

} // namespace nivaro
