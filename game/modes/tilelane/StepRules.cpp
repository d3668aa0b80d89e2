#include "game/modes/tilelane/StepRules.h"

namespace nivaro {

StepTouch judgeStep(const TileField& field, Vec2 point, const StepRules& rules) {
    const Grid& grid = field.grid;
    const float row = grid.rowLength();
    const float distance = grid.along(point);
    Tile* live = field.lowestDue();
    if (!live || field.distanceOf(*live) >= 2 * row || distance > 3 * row)
        return {};

    const auto isWithinLiveRow = [&](float reach) { return row - reach < distance && distance < 2 * row + reach; };
    const float offLane = grid.across(point) - grid.across(live->position());
    if (offLane <= -rules.touchMargin || offLane >= grid.laneWidth() + rules.touchMargin)
        return {.isWrong = isWithinLiveRow(-rules.missInset)};

    // A target at rest can also be hit from anywhere before it, and through a target behind it in its lane.
    if (live->role() == TileRole::target && field.distanceOf(*live) == row) {
        if (distance <= row + rules.touchMargin)
            return {live};
        Tile* behind = field.lowest([&](const Tile& tile) {
            return tile.role() == TileRole::target && tile.position() == live->position() + grid.point(0, row);
        });
        if (behind && distance > 2 * row - rules.touchMargin)
            return {live, behind};
    }
    return {isWithinLiveRow(rules.touchMargin) ? live : nullptr};
}

} // namespace nivaro
