#pragma once

#include "engine/core/Matrix.h"

namespace nivaro {

/// How the world maps to the window.
struct Camera {
    struct Point {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    Matrix projection;
    Matrix view;
    /// Where it stands in the world.
    Vec3 eye;

    /// Shows exactly this rectangle of the plane.
    static Camera flat(const Rect& shown);
    /// `fieldOfView` is vertical, in degrees.
    static Camera perspective(float fieldOfView, float aspect, float nearest, float farthest);

    void lookAt(Point eye, Point target, Point up = {0, 1, 0});
    Matrix worldToClip() const { return projection * view; }
    /// How far before the plane a camera of 60 degrees stands to see this height of it whole.
    static float eyeDistance(float height);
};

} // namespace nivaro
