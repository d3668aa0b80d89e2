/*
 * Turns a light node's settings and its place in the world into the `LightSource` that drawing
 * uses, and enlists the node with its scene while it is in one.
 */
#include "engine/draw/Light.h"

#include "engine/scene/Scene.h"

#include <cmath>

namespace nivaro {

Light::Light(Kind kind, Color color, float intensity) : kind_(kind), intensity_(intensity) {
    setColor(color);
}

LightSource Light::shining() const {
    const Color shade = color();
    const Matrix toWorld = worldTransform();
    Vec3 direction = toWorld.turn(direction_);
    // Brought to length one whatever was set or the transform scaled; a zero direction stays zero
    // rather than being divided by zero.
    const float length = std::sqrt(direction.dot(direction));
    if (length > 0)
        direction = direction / length;
    return {.kind = kind_,
            .color = Vec3{shade.r / 255.0f, shade.g / 255.0f, shade.b / 255.0f} * intensity_,
            .direction = direction,
            .position = toWorld.apply(Vec3{}),
            .range = range_,
            .flag = lightFlag};
}

void Light::onEnter() {
    if (Scene* scene = Scene::of(*this))
        scene->enlist(*this);
}

void Light::onExit() {
    if (Scene* scene = Scene::of(*this))
        scene->dismiss(*this);
}

} // namespace nivaro
