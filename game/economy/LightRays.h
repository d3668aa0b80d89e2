#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

#include <vector>

namespace nivaro {

/// Twelve soft white rays around a glow, 450 points across with its origin in the middle, as the screens that hand
/// something out turn it behind the prize. It is drawn as shaded triangles, which software GL fills far faster than
/// a magnified picture, and only where it is not clear. The node's tint and opacity apply to it.
class LightRays final : public Node {
public:
    static constexpr float radius = 225;

    LightRays();

    /// How strong it is this far from the middle, at the middle of a ray or between two, from 0 to 1.
    static float strength(float distance, bool onRay);
    /// How strong its glow alone is there.
    static float glowStrength(float distance);

    /// The picture under it already shows its glow, white, at this opacity: it then draws only what it adds to that,
    /// most of it on the rays, so that it looks the same at this opacity or more.
    void setGlowBeneath(int opacity) { glowBeneath = opacity; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    struct Corner {
        Vec2 at;
        float strength = 0;
        float glow = 0;
    };

    /// Four for each quadrangle, around it, in the node's space.
    std::vector<Corner> corners;
    std::vector<Vertex> shown;
    int glowBeneath = 0;
};

} // namespace nivaro
