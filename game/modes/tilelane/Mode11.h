#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling rows of two tiles, never side by side, for two fingers at once.
class Mode11 : public ScrollingTileMode {
protected:
    void initBaseModeStruct() override;
    std::vector<int> pickLanes() override;
};

/// The same with pairs that mirror each other.
class Mode11b final : public Mode11 {
    void initBaseModeStruct() override;
    std::vector<int> pickLanes() override;
};

} // namespace nivaro
