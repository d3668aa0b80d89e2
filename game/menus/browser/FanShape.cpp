/*
 * Works out the resting places of a fan from a few base shapes: straight ones that open to the
 * right and a diagonal one that opens down and to the left. getPositionWithType picks one, turns
 * or mirrors it to the wanted direction and puts the order right. A count without a shape gets a
 * ring instead.
 */
#include "game/menus/browser/FanShape.h"

#include <algorithm>

namespace nivaro {

namespace {

/// To the right, from the top, in cell widths and cell heights. The lower half mirrors the upper.
std::vector<Vec2> upperHalf(int count) {
    switch (count) {
    case 2:
        return {{1.1, 0.55}};
    case 3:
        return {{0.9, 1}, {1.3, 0}};
    case 4:
        return {{0.8, 1.5}, {1.3, 0.55}};
    case 5:
        return {{0.5, 1.85}, {1.1, 1}, {1.3, 0}};
    case 9:
        return {{1, 3.3}, {1.5, 2.626}, {1.825, 1.738}, {2, 0.888}, {2.05, 0}};
    default:
        return {};
    }
}

std::vector<Vec2> straightFan(int count, Size cell) {
    std::vector<Vec2> offsets = upperHalf(count);
    for (Vec2& offset : offsets)
        offset = cell.at(offset);
    // An odd count has a middle place on the axis, which is not mirrored. With 3, index 0 is
    // mirrored; with 4, indices 1 and then 0, so the list runs on from top to bottom.
    for (int mirrored = count / 2 - 1; !offsets.empty() && mirrored >= 0; --mirrored)
        offsets.push_back({offsets[mirrored].x, -offsets[mirrored].y});
    return offsets;
}

/// Down and to the left.
std::vector<Vec2> diagonalFan(int count, float unit) {
    if (count != 4)
        return {};
    return {Vec2{-2, 0} * unit, Vec2{-1.6, -0.9} * unit, Vec2{-0.9, -1.6} * unit, Vec2{0, -2} * unit};
}

std::vector<Vec2> ring(int count, float radius) {
    std::vector<Vec2> offsets;
    for (int index = 0; index < count; ++index)
        offsets.push_back(Vec2{0, radius}.rotated(-2 * pi * index / count));
    return offsets;
}

} // namespace

std::vector<Vec2> getPositionWithType(int count, FanDirection direction, Size cell) {
    using enum FanDirection;
    const bool isStraight = direction == up || direction == right || direction == down || direction == left;
    std::vector<Vec2> offsets = isStraight ? straightFan(count, cell) : diagonalFan(count, cell.height);
    if (offsets.empty())
        return ring(count, cell.width);

    // The shape was scaled before this turn, so the middle one of three places in an upward fan
    // lies 1.3 cell widths up, not heights.
    const bool turnsLeft = direction == up || direction == downRight;
    const bool turnsRight = direction == down || direction == upLeft;
    const bool flips = direction == left || direction == upRight;
    for (Vec2& offset : offsets) {
        if (turnsLeft)
            offset = {-offset.y, offset.x};
        else if (turnsRight)
            offset = {offset.y, -offset.x};
        else if (flips)
            offset = {-offset.x, count == 4 ? -offset.y : offset.y};
    }
    // The order decides which sub-mode gets which place. Turning right sends the first place of a
    // downward fan to the right-hand side, so the list is reversed to read from left to right.
    if (turnsRight || direction == downRight || (flips && count == 4))
        std::reverse(offsets.begin(), offsets.end());
    return offsets;
}

} // namespace nivaro
