/*
 * Scales a node about the middle of the window so that it still covers the window while its parent
 * moves, turns or grows.
 */
#include "game/modes/framework/WindowCover.h"

#include <algorithm>

namespace nivaro {

Matrix WindowCover::localTransform() const {
    const Vec2 middle = windowSize().centre();
    // The window as the parent's own coordinates see it. Its edge farthest from the middle sets
    // the scale: with middle.x 320 and seen.x -32, that is 352 / 320 = 1.1.
    const Rect seen = parent()->localTransform().inverse().apply(Rect{{}, windowSize()});
    const float scale = std::max({1.0f, (middle.x - seen.x) / middle.x, (seen.right() - middle.x) / middle.x,
                                  (middle.y - seen.y) / middle.y, (seen.top() - middle.y) / middle.y});
    return Matrix::translation(middle) * Matrix::rotation(rotation()) * Matrix::scaling({scale, scale});
}

} // namespace nivaro
