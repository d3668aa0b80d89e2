#pragma once

#include "game/festivals/drive/HillDriveMode.h"
#include "game/festivals/newyear/NewYearModeBase.h"

namespace nivaro {

/// The lucky chicken's car on green hills, along a road past city signs, houses and plants; the restart and back
/// buttons stand beside the score.
class NewYearCar final : public NewYearModeBase<HillDriveMode> {
public:
    NewYearCar();

private:
    std::unique_ptr<Roadside> makeRoadside(Node& stage, const CarTerrain& terrain) override;
    Label& addDistanceLabel(Node& holder) override;
};

} // namespace nivaro
