/*
 * Holds the current festival and an on switch as public fields; GlobalData's constructor sets the
 * festival to none, overriding the choice made here.
 */
#pragma once

namespace nivaro {

enum class Festival { none = 0, halloween = 1, christmas = 2, newYear = 3 };

/// Which festival decorates the screens.
class FestivalManager {
public:
    static FestivalManager& getInstance();

    FestivalManager() { initData(); }

    // Asking for `none` gives true while the switch is on and no festival is chosen.
    bool isRunning(Festival festival) const { return isFestivalOn && curFestival == festival; }

    Festival curFestival = Festival::none;
    bool isFestivalOn = false;

private:
    void initData();
};

} // namespace nivaro
