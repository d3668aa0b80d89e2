#pragma once

#include "engine/draw/Sprite.h"

#include <optional>
#include <vector>

namespace nivaro {

/// Lanes stacked from near the bottom of the window up to near its top, each a band that a touch picks by its height.
/// A single lane stands where its game puts it and takes every touch.
class LaneStack {
public:
    static constexpr float bottomLine = 150;
    /// The band of the top lane, and the height that the lanes share, end this far below the window's top.
    static constexpr float topMargin = 50;
    static constexpr float deadTop = 100;

    /// That many lanes, the first at the bottom.
    static LaneStack stacked(int count, float windowHeight);
    /// One lane on that line.
    static LaneStack single(float line);

    int count() const { return static_cast<int>(lines.size()); }
    /// The height of that lane's ground line.
    float line(int lane) const { return lines[lane]; }
    /// Between one lane's line and the next.
    float gap() const { return gap_; }
    /// The lane whose band holds that height: from its line up to the next lane's, or to `deadTop` below the top.
    std::optional<int> laneAt(float y) const;
    /// A point in the middle of that lane's band, where a touch certainly picks it.
    float bandMiddle(int lane) const;

private:
    std::vector<float> lines;
    float gap_ = 0;
    /// Touches at or above this height pick no lane.
    float top = 0;
};

/// A ground that slides to the left by a set step and wraps round: two copies of a seamless picture side by side,
/// whose top edge lies on the line given.
class ScrollingGround final : public Sprite {
public:
    ScrollingGround(std::string_view picture, float topEdge);

    /// One step of that many points.
    void scroll(float step);
};

} // namespace nivaro
