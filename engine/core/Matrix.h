#pragma once

#include "engine/core/Geometry.h"

namespace nivaro {

/// A 4 x 4 transform, column by column as GL and GLM lay it out. GLM does the arithmetic, out of sight of includers.
struct Matrix {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix translation(Vec2 offset);
    static Matrix scaling(Vec2 factors);
    /// Clockwise, and exact for multiples of a quarter turn.
    static Matrix rotation(float degrees);

    /// `other` is applied first.
    Matrix operator*(const Matrix& other) const;
    /// Not finite when the transform flattens the plane.
    Matrix inverse() const;
    bool isFinite() const;

    Vec2 apply(Vec2 point) const {
        return {m[0] * point.x + m[4] * point.y + m[12], m[1] * point.x + m[5] * point.y + m[13]};
    }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;

    // In three dimensions

    static Matrix translation(Vec3 offset);
    static Matrix scaling(Vec3 factors);
    /// Degrees about x, then y, then z. About x and y it turns anticlockwise as seen from the positive end of the axis;
    /// about z clockwise as seen from the front, like `rotation`.
    static Matrix rotation(Vec3 degrees);
    /// The turn that `rotation` makes of these degrees; rounding aside, `rotation(anglesOf(turn)) == turn`.
    static Vec3 anglesOf(const Matrix& turn);

    Vec3 apply(Vec3 point) const {
        return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
                m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
                m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
    }
    /// A direction: turned and scaled but not moved.
    Vec3 turn(Vec3 direction) const {
        return {m[0] * direction.x + m[4] * direction.y + m[8] * direction.z,
                m[1] * direction.x + m[5] * direction.y + m[9] * direction.z,
                m[2] * direction.x + m[6] * direction.y + m[10] * direction.z};
    }
};

} // namespace nivaro
