/*
 * Puts the trail in fast mode and spreads the opacity over its points again whenever their number
 * changes. The constructor that takes a path loads the texture and hands over to the other.
 */
#include "game/shell/MotionStreak_N.h"

#include "engine/draw/TextureCache.h"

namespace nivaro {

MotionStreak_N::MotionStreak_N(float fade, float minSeg, float stroke, Color color, TexturePtr texture)
    : MotionStreak(fade, minSeg, stroke, color, std::move(texture)) {
    setFastMode(true);
}

MotionStreak_N::MotionStreak_N(float fade, float minSeg, float stroke, Color color, std::string_view path)
    : MotionStreak_N(fade, minSeg, stroke, color, textureCache().load(path)) {}

void MotionStreak_N::onCountChanged() {
    // With four points the step is 0.25, and the alphas are 63.75, 127.5, 191.25 and 255. With no
    // points the loop does not run.
    const float step = 1 / static_cast<float>(pointCount());
    for (std::size_t point = 0; point < pointCount(); ++point)
        setAlpha(point, static_cast<float>(point + 1) * (step * 255));
}

} // namespace nivaro
