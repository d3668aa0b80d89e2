#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nivaro {

/// A ribbon that trails behind the node through the 3D world as it moves, fading away behind it. It lies in the node's
/// own x-y plane, across the way it went, so turning the node by (90, 0, 0) lays the ribbon on the floor.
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
        /// Of the node's plane.
        Vec3 normal;
        float age = 0;
    };

    Point here() const;
    /// Half the width, across the ribbon at the point.
    Vec3 sideAt(std::size_t point) const;

    float fadeSeconds;
    float shortestStep;
    float width;
    SpriteFrame picture;
    std::vector<Point> points;
};

} // namespace nivaro
