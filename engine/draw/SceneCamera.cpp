/*
 * Derives a view from a node's place in the world, so that moving the node or a parent moves what
 * is seen. The result is worked out from the window's size at each call. The node enlists with its
 * scene on entering and is dismissed on leaving.
 */
#include "engine/draw/SceneCamera.h"

#include "engine/scene/Scene.h"

#include <cmath>

namespace nivaro {
namespace {

Vec3 normalized(Vec3 vector) {
    const float length = std::sqrt(vector.dot(vector));
    return length > 0 ? vector / length : vector;
}

/// The usual camera sees this far beyond the plane that it shows whole.
constexpr float usualDepthBeyond = 1000;

Vec3 beforeTheMiddle() {
    const Size window = windowSize();
    return {window.centre(), Camera::eyeDistance(window.height)};
}

} // namespace

SceneCamera::SceneCamera() : SceneCamera(Perspective{}) {
    lens.farthest = beforeTheMiddle().z + usualDepthBeyond;
    setPosition3D(beforeTheMiddle());
}

SceneCamera::SceneCamera(const Perspective& lens) : lens(lens) {}

SceneCamera::SceneCamera(Flat) : SceneCamera() {
    flat = true;
}

void SceneCamera::lookAt(Vec3 target, Vec3 up) {
    const Vec3 forward = normalized(target - position3D());
    const Vec3 right = normalized(forward.cross(up));
    // A target at the camera's own place leaves no forward, and an `up` along the line of sight
    // leaves no right: the rotation then stays as it was.
    if (forward == Vec3{} || right == Vec3{})
        return;
    const Vec3 upwards = right.cross(forward);
    // The third axis is forward negated, as the camera looks along its own negative z.
    const Matrix turn{{right.x, right.y, right.z, 0, upwards.x, upwards.y, upwards.z, 0, -forward.x, -forward.y,
                       -forward.z, 0, 0, 0, 0, 1}};
    setRotation3D(Matrix::anglesOf(turn));
}

Camera SceneCamera::camera() const {
    const Size window = windowSize();
    Camera result;
    if (flat) {
        // Centred on the camera: an 800 by 600 window gives an area from (-400, -300) to (400,
        // 300).
        result = Camera::flat({-window.centre(), window});
    } else {
        // An aspect of zero or less takes the window's.
        const float aspect = lens.aspect > 0 ? lens.aspect : window.width / window.height;
        result = Camera::perspective(lens.fieldOfView, aspect, lens.nearest, lens.farthest);
    }
    const Matrix toWorld = worldTransform();
    // The node's transform leads from camera to world, and a view needs the opposite way.
    result.view = toWorld.inverse();
    result.eye = toWorld.apply(Vec3{});
    return result;
}

void SceneCamera::onEnter() {
    if (Scene* scene = Scene::of(*this))
        scene->enlist(*this);
}

void SceneCamera::onExit() {
    if (Scene* scene = Scene::of(*this))
        scene->dismiss(*this);
}

} // namespace nivaro
