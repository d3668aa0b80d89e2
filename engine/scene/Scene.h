#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

class PhysicsWorld;

class Light;
class SceneCamera;

/// The root of one screen.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;

    /// A scene around its main layer; no scene if there is no layer.
    static std::unique_ptr<Scene> with(std::unique_ptr<Node> layer);
    /// The scene at the root of the node's tree; null when the root is no scene.
    static Scene* of(Node& node);

    /// The layer that it was made with, or else its first child; null when it is empty.
    Node* mainLayer() const;

    // Physics
    /// The scene's world of bodies; null until `enablePhysics`.
    PhysicsWorld* physicsWorld() const { return physics.get(); }
    /// Gives the scene its world, once, and answers it.
    PhysicsWorld& enablePhysics();

    /// Its cameras and lights, which enlist themselves when they enter it and leave when they exit.
    void enlist(SceneCamera& camera);
    void dismiss(SceneCamera& camera);
    void enlist(Light& light);
    void dismiss(Light& light);
    /// In the order they draw.
    std::vector<SceneCamera*> cameras() const;

protected:
    /// With cameras of its own, each draws its nodes in turn, and the window's camera last.
    void drawContents(DrawList& list, const Matrix& toWorld) override;

private:
    struct Drawn;

    void collect(Node& node, const Matrix& parentToWorld, unsigned flag, std::vector<Drawn>& drawn) const;

    Handle<Node> mainLayer_;
    std::unique_ptr<PhysicsWorld> physics;

    std::vector<Handle<SceneCamera>> cameras_;
    std::vector<Handle<Light>> lights_;
};

} // namespace nivaro
