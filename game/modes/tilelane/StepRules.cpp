#include "game/modes/tilelane/StepRules.h"

namespace nivaro {
namespace {

/// The finish band is made this many hits before the end, when its place comes up to the top of the window.
constexpr int hitsInSightOfFinish = 2;

int newestRow(const TileField& field) {
    return std::ranges::max(field.pieces(), {}, &Tile::row)->row;
}

} // namespace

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

void renewRows(TileField& field, const StepRules& rules, int hits, const TrackBuilder& build) {
    // Earlier steps may still be under way, so a new piece goes where its row would be had they ended.
    const auto distanceOfRow = [&](int row) { return field.grid.rowDistance(row - hits + 1); };
    const bool hasEnd = rules.target > 0;
    const int hitsLeft = rules.target - hits;
    if (hasEnd && hitsLeft == hitsInSightOfFinish)
        build.addFinishBand(distanceOfRow(rules.target + 1));
    if (hasEnd && hitsLeft <= hitsInSightOfFinish)
        return;
    for (Tile* piece : field.pieces())
        if (piece->row > 0 && piece->role() == TileRole::spent && field.distanceOf(*piece) <= -field.grid.rowLength()) {
            field.remove(*piece);
            build.addRow(distanceOfRow(newestRow(field) + 1));
        }
}

} // namespace nivaro
