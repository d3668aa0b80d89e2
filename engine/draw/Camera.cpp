/*
 * Builds projection and view matrices with GLM and copies them into the engine's own column-major
 * Matrix; a new camera keeps its default view and eye until `lookAt` sets both.
 */
#include "engine/draw/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace nivaro {
namespace {

/// How far in front of and behind the plane a flat camera sees, in points.
constexpr float flatDepth = 4096;

Matrix toMatrix(const glm::mat4& source) {
    Matrix result;
    std::copy_n(glm::value_ptr(source), std::size(result.m), result.m);
    return result;
}

} // namespace

Camera Camera::flat(const Rect& shown) {
    return {toMatrix(glm::ortho(shown.x, shown.right(), shown.y, shown.top(), -flatDepth, flatDepth))};
}

Camera Camera::perspective(float fieldOfView, float aspect, float nearest, float farthest) {
    return {toMatrix(glm::perspective(toRadians(fieldOfView), aspect, nearest, farthest))};
}

void Camera::lookAt(Point eye, Point target, Point up) {
    const auto vector = [](Point point) { return glm::vec3(point.x, point.y, point.z); };
    view = toMatrix(glm::lookAt(vector(eye), vector(target), vector(up)));
    // The parameter hides the member, hence `this->`.
    this->eye = {eye.x, eye.y, eye.z};
}

float Camera::eyeDistance(float height) {
    constexpr float usualFieldOfView = 60;
    // Half the height over the tangent of half the angle: a height of 640 gives 320 / tan 30°,
    // about 554.
    return height / 2 / std::tan(toRadians(usualFieldOfView / 2));
}

} // namespace nivaro
