#pragma once

#include "game/modes/action/puzzle/ConnectScreen.h"

namespace nivaro {

/// Coloured dots of five kinds with monsters among them: chains of three or more dots burst, and so do the monsters
/// beside them. Every sub-mode plays alike and keeps its own best.
class ModeConnect120 final : public ConnectScreen {
public:
    ModeConnect120();

private:
    void addScenery() override;
};

} // namespace nivaro
