#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <vector>

namespace nivaro {

/// A row of hills 768 wide behind the road, which repeats seamlessly: from the middle of its left edge, one quadratic
/// curve to each peak's foot, bent towards a crest just before it, over a body that reaches down to the row's bottom.
struct HillShape {
    struct Peak {
        /// Where the curve ends, at 0.4 of the crest's height.
        float x;
        /// How high the curve's control point stands, 96 to the left of its end.
        float crest;
    };

    Color color;
    float height;
    std::array<Peak, 4> peaks;
    /// Snow drifting just above each crest.
    bool caps = false;
};

/// The six rows of a drive: three near ones, then three far ones.
using HillShapes = std::array<HillShape, 6>;

/// The drives' rows of hills in these colours, the near ones 512 high and the far ones 672, with snow caps or not.
HillShapes driveHills(const std::array<Color, 6>& colors, bool caps);

/// A row of hills drawn as plain shapes: an opaque body without blending, a smoothed rim one pixel wide along its
/// crests, and its snow caps. The node's tint and opacity apply to them all. It is 768 wide and its height high, and
/// is placed by its lower left corner.
class HillRow final : public Node {
public:
    static constexpr float width = 768;

    explicit HillRow(const HillShape& shape);

    /// The crest from left to right, at its left and right edges too.
    const std::vector<Vec2>& crest() const { return crest_; }
    /// The lowest the crest comes between these places of the parent's, in the parent's space; minus infinity unless
    /// the row reaches over all of them. It stands unscaled and upright in its parent.
    float lowestCrest(float from, float to) const;
    /// What is drawn after the row hides all of it below this height, in the parent's space, between two places of
    /// its x; the body is not drawn there. Any height is safe where nothing would hide it: minus infinity, or 0.
    void setCover(std::function<float(float from, float to)> below) { cover = std::move(below); }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    Color color;
    std::vector<Vec2> crest_;
    std::vector<std::vector<Vec2>> caps;
    std::function<float(float, float)> cover;
};

/// A strip `width` wide along the upper side of a line from left to right, in `color` at the line and fading to nothing
/// away from it: the smoothed edge of a shape with a hard edge along the line, which lies under it.
std::vector<Vertex> fadingEdge(const std::vector<Vec2>& line, Color color, float width);

/// A crest from left to right placed in the window, and the pieces of it that the window shows: the points from
/// `first - 1` to before `end` (none when `first >= end`).
struct ShownCrest {
    std::vector<Vec2> placed;
    std::size_t first = 0, end = 0;
};
ShownCrest shownCrest(const std::vector<Vec2>& crest, const Matrix& toWorld, const Rect& window);

/// The lowest that a line through these points, from left to right, comes between `from` and `to`; minus infinity
/// unless it reaches over all of that.
float lowestAlong(const std::vector<Vec2>& line, float from, float to);

} // namespace nivaro
