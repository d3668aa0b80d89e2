#include "engine/core/Geometry.h"

#include <cmath>

namespace nivaro {

float Vec2::length() const {
    return std::sqrt(dot(*this));
}

float Vec2::angle() const {
    return std::atan2(y, x);
}

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : *this;
}

Vec2 Vec2::rotated(float radians) const {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

} // namespace nivaro
