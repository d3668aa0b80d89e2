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
};

} // namespace nivaro
