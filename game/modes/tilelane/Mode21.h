#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which the tiles in the third row of the window jump to another lane once a second.
class Mode21 : public ScrollingTileMode {
protected:
    void initBaseModeStruct() override;

    /// Share of the window's height at and below which a tile stays in its lane.
    float calmHeight = 0.5f;

private:
    void Teleport();
};

/// The same, with tiles that go on jumping through the second row.
class Mode21b final : public Mode21 {
    void initBaseModeStruct() override;
};

} // namespace nivaro
