#pragma once

#include "game/festivals/halloween/HallowModeBase.h"
#include "game/modes/action/boards/PillarFlightMode.h"

namespace nivaro {

/// The pillar flight on a Halloween night: a monster ball hops through black pillars, and each pair it passes
/// vanishes in a swarm of bats. No continue.
class HallowMode4 final : public HallowModeBase<PillarFlightMode> {
private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void Score() override;
};

} // namespace nivaro
