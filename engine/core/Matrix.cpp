#include "engine/core/Matrix.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace nivaro {
namespace {

Matrix fromGlm(const glm::mat4& source) {
    Matrix result;
    std::copy_n(glm::value_ptr(source), std::size(result.m), result.m);
    return result;
}

/// The cosine and the sine of an angle.
Vec2 direction(float degrees) {
    constexpr Vec2 quarters[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // The remainder of an angle within a turn is the angle itself, and within a turn only these are whole quarters;
    // most nodes turn less than a turn, and this runs for every turned node in every frame.
    const float turn = std::abs(degrees) < 360 ? degrees : std::fmod(degrees, 360.0f);
    const float size = std::abs(turn);
    if (size == 0 || size == 90 || size == 180 || size == 270)
        return quarters[(static_cast<int>(turn) / 90 + 4) % 4];
    return {std::cos(toRadians(turn)), std::sin(toRadians(turn))};
}

} // namespace

Matrix Matrix::translation(Vec2 offset) {
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, offset.x, offset.y, 0, 1}};
}

Matrix Matrix::scaling(Vec2 factors) {
    return {{factors.x, 0, 0, 0, 0, factors.y, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

Matrix Matrix::rotation(float degrees) {
    const auto [cosine, sine] = direction(degrees);
    return {{cosine, -sine, 0, 0, sine, cosine, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

Matrix Matrix::operator*(const Matrix& other) const {
    return fromGlm(glm::make_mat4(m) * glm::make_mat4(other.m));
}

Matrix Matrix::inverse() const {
    return fromGlm(glm::inverse(glm::make_mat4(m)));
}

bool Matrix::isFinite() const {
    return std::all_of(std::begin(m), std::end(m), [](float value) { return std::isfinite(value); });
}

Rect Matrix::apply(const Rect& rect) const {
    // Working from the two edges keeps the size of an unturned box exact wherever it lies.
    const Vec2 corner = apply(rect.origin());
    const Vec2 along{m[0] * rect.width, m[1] * rect.width};
    const Vec2 up{m[4] * rect.height, m[5] * rect.height};
    return {corner.x + std::min(along.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(along.y, 0.0f) + std::min(up.y, 0.0f), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

Matrix Matrix::translation(Vec3 offset) {
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, offset.x, offset.y, offset.z, 1}};
}

Matrix Matrix::scaling(Vec3 factors) {
    return {{factors.x, 0, 0, 0, 0, factors.y, 0, 0, 0, 0, factors.z, 0, 0, 0, 0, 1}};
}

Matrix Matrix::rotation(Vec3 degrees) {
    const auto [cx, sx] = direction(degrees.x);
    const auto [cy, sy] = direction(degrees.y);
    const Matrix aboutX{{1, 0, 0, 0, 0, cx, sx, 0, 0, -sx, cx, 0, 0, 0, 0, 1}};
    const Matrix aboutY{{cy, 0, -sy, 0, 0, 1, 0, 0, sy, 0, cy, 0, 0, 0, 0, 1}};
    return rotation(degrees.z) * aboutY * aboutX;
}

Vec3 Matrix::anglesOf(const Matrix& turn) {
    // The columns are the turned axes; the z angle is clockwise, hence the signs.
    const float* r = turn.m;
    const float y = std::asin(std::clamp(-r[2], -1.0f, 1.0f));
    // Straight up or down, x and z turn about the same axis, and x takes it all.
    if (std::abs(r[2]) > 0.99999f)
        return {toDegrees(std::atan2(r[2] < 0 ? r[4] : -r[4], r[5])), toDegrees(y), 0};
    return {toDegrees(std::atan2(r[6], r[10])), toDegrees(y), -toDegrees(std::atan2(r[1], r[0]))};
}

} // namespace nivaro
