#pragma once

#include "game/audio/SongSheet.h"

namespace nivaro {

constexpr int songLaneCount = 4;

enum class SongTileKind { normal = 1, held = 2, big = 3 };

/// A tile of the song game before it has a picture. Heights are steps: quarters of the window.
struct TilePlan {
    TileGroup group;
    /// From 1 at the left. A big tile stands in the middle, yet its lane steers the next row's.
    int lane = 1;

    SongTileKind kind() const;
    bool isHidden() const { return group.back().tileMode127; }
    int height() const;
    /// The empty steps between it and the next row.
    int gapAbove() const;
};

struct RowPlan {
    /// From 1 for the start row.
    int id = 1;
    /// Steps from the bottom of the window as it is before the rows move.
    int bottom = 1;
    /// One, or two for a double row.
    std::vector<TilePlan> tiles;

    bool isDouble() const { return tiles.size() == 2; }
    int top() const { return bottom + tiles.front().height(); }
};

/// Lays a sheet's groups out as rows, for ever: the first group once, then all but the first and the last in a loop.
class RowMaker {
public:
    static constexpr std::size_t fewestGroups = 2;

    /// It starts on the start row.
    explicit RowMaker(std::vector<TileGroup> groups);

    const RowPlan& newest() const { return row; }
    const RowPlan& next();

private:
    int drawLane() const;

    std::vector<TileGroup> groups;
    std::size_t groupIndex = 0;
    RowPlan row;
};

} // namespace nivaro
