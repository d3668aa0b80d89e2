#pragma once

#include "engine/draw/MotionStreak.h"

namespace nivaro {

/// The engine's trail, always in fast mode, whose alpha runs evenly from faint at the tail to opaque at the head
/// whenever its number of points changes. It begins once the node has left the origin.
class MotionStreak_N final : public MotionStreak {
public:
    MotionStreak_N(float fade, float minSeg, float stroke, Color color, TexturePtr texture);
    MotionStreak_N(float fade, float minSeg, float stroke, Color color, std::string_view path);

private:
    void onCountChanged() override;
};

} // namespace nivaro
