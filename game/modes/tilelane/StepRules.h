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

/// What a board does to add to its track, at a distance from the edge where the rows leave.
struct TrackBuilder {
    /// Its tiles must carry the number of their row.
    std::function<void(float distance)> addRow;
    std::function<void(float distance)> addFinishBand;
};

/// After hit number `hits` and before its step: replaces the rows that have left, until the finish comes into sight.
void renewRows(TileField& field, const StepRules& rules, int hits, const TrackBuilder& build);

} // namespace nivaro
