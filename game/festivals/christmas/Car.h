#pragma once

#include "game/festivals/drive/HillDriveMode.h"

namespace nivaro {

/// Santa's car on snowy hills, past fir trees, plants, ornaments and heaps of gifts.
class Car final : public HillDriveMode {
public:
    Car();

private:
    std::unique_ptr<Roadside> makeRoadside(Node& stage, const CarTerrain& terrain) override;
};

} // namespace nivaro
