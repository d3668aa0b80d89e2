#pragma once

#include "game/modes/tilelane/TileField.h"

namespace nivaro {

/// How a board plays that moves one row for each hit. Only the live row, the second from the edge, can be tapped.
struct StepRules {
    /// Hits that finish the track; 0 is a track without an end.
    int target = 0;
    /// All rows of the track exist from the start, in place of a few that circulate.
    bool buildsWholeTrack = false;
    /// Points by which a hit may be off the tile's lane and the live row.
    float touchMargin = 150;
    /// A touch beside the tile is wrong only this far inside the live row.
    float missInset = 30;
    /// Seconds that the board takes over a row.
    float moveTime = 0.15f;
};

/// What a touch on such a board comes to. With neither a tile nor a wrong tap it is ignored.
struct StepTouch {
    Tile* tile = nullptr;
    /// The tile behind it in the same lane, when the finger came down on that one.
    Tile* aimedAt = nullptr;
    bool isWrong = false;
};

StepTouch judgeStep(const TileField& field, Vec2 point, const StepRules& rules);

} // namespace nivaro
