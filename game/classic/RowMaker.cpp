/*
 * Turns a sheet's groups into an endless run of rows, each resting on the one before, and picks
 * lanes so that no lane is used by two rows in succession. The newest row is the only memory: its
 * top, gap and lane decide the next one.
 */
#include "game/classic/RowMaker.h"

#include "engine/core/Random.h"

namespace nivaro {

namespace {

/// The lanes pair up as the two outer and the two inner ones. This is the left one of the pair that `lane` is not in.
int leftOfOtherPair(int lane) {
    return lane == 1 || lane == songLaneCount ? 2 : 1;
}

// Gives the partner within a pair: 1 and 4, or 2 and 3.
int mirrored(int lane) {
    return songLaneCount + 1 - lane;
}

} // namespace

SongTileKind TilePlan::kind() const {
    // The last sheet tile decides for the whole group, and before its length is looked at.
    if (group.back().tileMode102)
        return SongTileKind::big;
    return group.size() > 1 ? SongTileKind::held : SongTileKind::normal;
}

int TilePlan::height() const {
    constexpr int bigTileHeight = 2;
    return kind() == SongTileKind::big ? bigTileHeight : static_cast<int>(group.size());
}

int TilePlan::gapAbove() const {
    constexpr int widestCode = 13;
    constexpr int narrowestCode = 16;
    const int code = group.back().space;
    // Codes run backwards: 13 gives 4 empty steps, 16 gives 1, and a code outside that range gives
    // none.
    return code >= widestCode && code <= narrowestCode ? narrowestCode + 1 - code : 0;
}

RowMaker::RowMaker(std::vector<TileGroup> sheetGroups) : groups(std::move(sheetGroups)) {
    row.tiles.push_back({groups.front()});
}

const RowPlan& RowMaker::next() {
    // Five groups play as 0, 1, 2, 3, 1, 2, 3. With two, group 1 repeats; with a single one, index
    // 1 would be out of range, hence `fewestGroups`.
    if (++groupIndex >= groups.size() - 1)
        groupIndex = 1;
    const TileGroup& group = groups[groupIndex];
    const TilePlan& below = row.tiles.front();

    // Built apart from `row`, since `below` and `drawLane` still read the old row until the
    // assignment at the end.
    RowPlan above{.id = row.id + 1, .bottom = row.top() + below.gapAbove(), .tiles = {{group, drawLane()}}};
    if (group.size() == 1 && group.front().tileMode101) {
        const int left = leftOfOtherPair(below.lane);
        above.tiles = {{group, left}, {groups.front(), mirrored(left)}};
    }
    return row = std::move(above);
}

int RowMaker::drawLane() const {
    const int below = row.tiles.front().lane;
    const int drawn = randomInt(1, songLaneCount);
    if (row.isDouble()) {
        const int left = leftOfOtherPair(below);
        return randomInt(0, 1) ? mirrored(left) : left;
    }
    // A repeated lane moves one to the right, and 4 wraps round to 1.
    return drawn == below ? drawn % songLaneCount + 1 : drawn;
}

} // namespace nivaro
