#include "engine/scene/Scene.h"

#include "engine/physics/PhysicsWorld.h"

namespace nivaro {

Scene::Scene() {
    setSize(windowSize());
    setAnchor(anchor::centre);
    setPlacedByCorner(true);
}

Scene::~Scene() = default;

PhysicsWorld& Scene::enablePhysics() {
    if (!physics)
        physics = std::make_unique<PhysicsWorld>(*this);
    return *physics;
}

std::unique_ptr<Scene> Scene::with(std::unique_ptr<Node> layer) {
    if (!layer)
        return nullptr;
    auto scene = std::make_unique<Scene>();
    scene->mainLayer_ = scene->add({}, std::move(layer));
    return scene;
}

Node* Scene::mainLayer() const {
    if (mainLayer_)
        return mainLayer_.get();
    const std::vector<Node*> layers = children();
    return layers.empty() ? nullptr : layers.front();
}

} // namespace nivaro
