#pragma once

#include "game/modes/action/puzzle/ConnectScreen.h"

namespace nivaro {

/// Coloured baubles under snow caps with monsters among them: chains of three or more baubles burst, and so do the
/// monsters beside them. Rounds follow one another until the moves run out.
class ModeChristmas114 final : public ConnectScreen {
public:
    ModeChristmas114();

private:
    void addScenery() override;
};

} // namespace nivaro
