#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

class PhysicsWorld;

/// The root of one screen.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;

    /// A scene around its main layer; no scene if there is no layer.
    static std::unique_ptr<Scene> with(std::unique_ptr<Node> layer);

    /// The layer that it was made with, or else its first child; null when it is empty.
    Node* mainLayer() const;

    // Physics
    /// The scene's world of bodies; null until `enablePhysics`.
    PhysicsWorld* physicsWorld() const { return physics.get(); }
    /// Gives the scene its world, once, and answers it.
    PhysicsWorld& enablePhysics();

private:
    Handle<Node> mainLayer_;
    std::unique_ptr<PhysicsWorld> physics;
};

} // namespace nivaro
