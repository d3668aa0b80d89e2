#pragma once

#include "game/modes/framework/Countdown.h"
#include "game/modes/framework/RaceClock.h"
#include "game/modes/tilelane/SteppingTileMode.h"

namespace nivaro {

/// The tap-driven board with a clock that runs down. When it runs out the game is over, and there is no continue.
class CountdownTileMode : public SteppingTileMode {
public:
    /// Seconds left.
    float time() const { return timeLeft.shown(); }

protected:
    /// Seconds that a game starts with, and that it earns again and again.
    static constexpr float timeBonus = 10;

    /// The clock loses `clockStep` seconds in each frame. A game without a `clockStyle` shows the time itself.
    CountdownTileMode(std::optional<RaceClock::Style> clockStyle, float clockStep)
        : timeLeft({.start = timeBonus, .drain = clockStep, .pace = Countdown::Pace::perFrame}),
          clockStyle(clockStyle) {}

    void Wbody() override;
    void onFinalLoss(Loss) override { showCounters(false); }
    virtual void showTime() { clock->show(time()); }
    virtual void showCounters(bool shown) { clock->setVisible(shown); }
    /// The words that blink when the time has run out.
    virtual Node& addTimeOutText() = 0;

    Countdown timeLeft;
    RaceClock* clock = nullptr;

private:
    void Timed();
    /// Ends the game once the time is up.
    void gameLogic();

    std::optional<RaceClock::Style> clockStyle;
};

} // namespace nivaro
