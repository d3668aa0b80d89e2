#pragma once

#include "game/festivals/halloween/HallowModeBase.h"
#include "game/modes/action/slice/Mode64.h"

namespace nivaro {

/// What the Halloween fruit cutting throws and what its cut leaves fly.
using HalloweenBox64 = Box64;
using HalloweenBoxSplit = BoxSplit;

/// Fruit cutting on a Halloween night: six fruits, three lives, a minute with bananas and the pomegranate to hack at
/// the end, or ninety seconds of fruit alone.
class HallowMode5 final : public HallowModeBase<Mode64> {
public:
    HallowMode5();

    /// The night's fruit, sizes and colours.
    static const slice::Skin& halloweenSkin();

private:
    Sprite* addBoard() override { return &createHallowBg(); }
};

} // namespace nivaro
