#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nivaro {

/// A ribbon that trails behind the node through the 3D world as it moves, fading away behind it. Its width lies along
/// the node's own y axis, so turning the node turns the ribbon.
class MotionStreak3D : public Node {
public:
    /// Seconds for a part of the ribbon to fade; the shortest step worth a new part, and the width, in its parent's
    /// units.
    MotionStreak3D(float fadeSeconds, float shortestStep, float width, Color color, std::string_view picture);

    /// Forgets the ribbon so far.
    void reset() { points.clear(); }
    int pointCount() const { return static_cast<int>(points.size()); }

protected:
    void onEnter() override;
    void update(float seconds) override;
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    struct Point {
        /// In the parent's space.
        Vec3 at;
        /// Half the width, across.
        Vec3 side;
        float age = 0;
    };

    Point here() const;

    float fadeSeconds;
    float shortestStep;
    float width;
    SpriteFrame picture;
    std::vector<Point> points;
};

} // namespace nivaro
