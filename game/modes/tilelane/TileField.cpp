/*
 * Makes the pieces and lines of a lane board, moves the pieces and finds them by distance. Places
 * are given as lane and distance and turned into points by the grid, so the code need not know
 * which way the board runs. Whatever makes a piece ends in addPiece, which adds it to the parent
 * node and to pieces_; remove takes it out of both. Lines never enter pieces_, so the motions and
 * searches pass them by.
 */
#include "game/modes/tilelane/TileField.h"

#include "engine/action/Actions.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/ColorManage.h"

namespace nivaro {
namespace {

constexpr float lineWidth = ColorManage::lineWidth;
constexpr Color lineColor = colors::black.withAlpha(ColorManage::lineAlpha);
/// How many boards long a line is, so that it still reaches across when the board shakes or its tile shrinks.
constexpr float lineReach = 10;

// The line is centred on both counts: on a board 640 across it is 6400 long and starts at -3200,
// and half its width lies on each side of the distance.
Node& addLineAcross(Node& parent, const Grid& grid, float distance, int z) {
    const float length = lineReach * grid.across(grid.area);
    return parent.add<ColorLayer>({.at = grid.point(-length / 2, distance - lineWidth / 2), .z = z}, lineColor,
                                  grid.size(length, lineWidth));
}

} // namespace

Tile& TileField::addPiece(Vec2 corner, Size size, Color color, TileState state, int z) {
    Tile& piece = parent_->add<Tile>({.at = corner, .z = z}, color, size, state);
    // A band, too, gets the cell of one lane, not its own size, because cellAt works out the lane
    // count of the piece's time from it.
    piece.cell = grid.cell();
    pieces_.push_back(&piece);
    return piece;
}

Tile& TileField::addTile(int lane, float distance, Color color, TileState state, int z) {
    return addPiece(grid.corner(lane, distance), grid.cell(), color, state, z);
}

Tile& TileField::addBand(float distance, Color color, TileState state, int z) {
    Tile& band =
        addPiece(grid.corner(0, distance), grid.size(grid.across(grid.area), grid.rowLength()), color, state, z);
    // Callers that want another look must set it after addBand, which puts flat here.
    band.look = Tile::Look::flat;
    return band;
}

Tile& TileField::addStartBand(float distance, Color color, TileState state, int z) {
    const bool isPlain = ModeBaseData::GetInstance().BgUsingType() == BackgroundKind::plain;
    Tile& band = addBand(distance, color.withAlpha(isPlain ? 255 : 100), state, z);
    band.look = Tile::Look::startLine;
    return band;
}

Tile& TileField::addFinishBand(float distance, TileState state) {
    Tile& band = addBand(distance, colors::finishBand, state);
    band.look = Tile::Look::finishLine;
    return band;
}

void TileField::remove(Tile& piece) {
    std::erase(pieces_, &piece);
    piece.remove();
}

void TileField::clear() {
    // Walks the copy that pieces() returns, since remove erases from pieces_ itself.
    for (Tile* piece : pieces())
        remove(*piece);
}

void TileField::advance(float distance) {
    for (Tile* piece : pieces_)
        piece->shift(grid.point(0, -distance));
}

void TileField::glide(float distance, float seconds) {
    // Only the pieces that exist now get the motion; one made while it runs stays where it was
    // put.
    for (Tile* piece : pieces_)
        piece->run(act::moveBy(seconds, grid.point(0, -distance)));
}

// With pullBack, a piece at distance -120 gives a slide of 120 and ends on the edge.
void TileField::slideBack(float distance) {
    for (Tile* piece : pieces_)
        piece->run(act::sineOut(act::moveBy(0.15f, grid.point(0, distance))));
}

void TileField::addLaneLines(int z) const {
    const float length = lineReach * grid.along(grid.area);
    // Starts at lane 1, so four lanes get three lines and the outer edges none.
    for (int lane = 1; lane < grid.lanes; ++lane)
        parent_->add<ColorLayer>({.at = grid.corner(lane, 0) - grid.point(lineWidth / 2, length / 2), .z = z},
                                 lineColor, grid.size(lineWidth, length));
}

void TileField::addFixedRowLines(int z) const {
    for (int row = 1; row < grid.rows; ++row)
        parent_->add<ColorLayer>({.at = grid.point(0, grid.rowDistance(row) - lineWidth / 2), .z = z}, lineColor,
                                 grid.size(grid.across(grid.area), lineWidth));
}

void TileField::addRowLine(Tile& tile) const {
    // Distance 0 is the tile's own near edge, and the tag is what pinRowLine finds the line by.
    addLineAcross(tile, grid, 0, 1).setTag(Tile::rowLineTag);
}

Node& TileField::pinRowLine(Tile& tile) const {
    tile.removeChild(Tile::rowLineTag);
    return addLineAcross(*parent_, grid, distanceOf(tile), 1);
}

Tile* TileField::lowest(const std::function<bool(const Tile&)>& wanted) const {
    Tile* found = nullptr;
    // The comparison is strict, so of two pieces at the same distance the older one is kept.
    for (Tile* piece : pieces_)
        if (wanted(*piece) && (!found || distanceOf(*piece) < distanceOf(*found)))
            found = piece;
    return found;
}

std::vector<Tile*> TileField::targetsBetween(float from, float to) const {
    std::vector<Tile*> found;
    for (Tile* piece : pieces_)
        if (piece->role() == TileRole::target && distanceOf(*piece) >= from && distanceOf(*piece) < to)
            found.push_back(piece);
    return found;
}

std::optional<Rect> TileField::cellAt(Vec2 point) const {
    std::optional<Rect> cell;
    for (const Tile* piece : pieces_) {
        const float inside = grid.along(point) - distanceOf(*piece);
        if (inside <= 0 || inside >= grid.along(piece->cell))
            continue;
        // The row may date from a time when the board had another number of lanes.
        Grid then = grid;
        // Every piece level with the point overwrites the answer, which leaves the newest. A board
        // 640 across with a piece cell of 128 gives 5 lanes, even if the grid has 4 by now.
        then.lanes = static_cast<int>(std::lround(grid.across(grid.area) / grid.across(piece->cell)));
        cell = Rect{then.corner(then.laneAt(point), distanceOf(*piece)), piece->cell};
    }
    return cell;
}

} // namespace nivaro
