#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace nivaro {

class RigidBody3D;

/// One line of the wireframes that show the bodies, in the space of the nodes that they move.
struct DebugLine3D {
    Vec3 from;
    Vec3 to;
    Color color;
};

/// Gravity and collisions for the `RigidBody3D`s of a scene. Added to a scene, it takes in every body below the scene,
/// also those made before it, and steps them once a frame by the frame's time, 1/60 s in play. While debug drawing is
/// on it shows their wireframes to the cameras of its debug mask.
///
///     auto scene = std::make_unique<Scene>();
///     scene->add<Physics3DWorld>();
class Physics3DWorld : public Node {
public:
    /// Units a second a second.
    static constexpr Vec3 defaultGravity{0, -9.8f, 0};

    Physics3DWorld();
    ~Physics3DWorld() override;

    /// The world of the scene that the node is in, if it has one; null otherwise.
    static Physics3DWorld* of(const Node& node);

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    /// Whether it steps itself every frame. A game that steps it by hand turns this off.
    void setAutoStep(bool value) { autoStep = value; }
    /// Moves the bodies on, then calls their collision callbacks in the order in which the bodies joined.
    void step(float seconds);
    int bodyCount() const { return static_cast<int>(bodies.size()); }

    void setDebugDrawEnable(bool value);
    bool isDebugDrawEnabled() const { return debugDraw; }
    /// The cameras that draw the wireframes: those of the debug-draw camera. The default 2D camera's at first.
    void setDebugCameraMask(unsigned mask);
    /// The wireframes as the last step left them; empty while debug drawing is off.
    const std::vector<DebugLine3D>& debugLines() const { return lines; }

protected:
    void onEnter() override;
    /// Lets its bodies go, for another world to take in.
    void onExit() override;
    void update(float seconds) override;

private:
    friend class RigidBody3D;
    struct Parts;

    void join(RigidBody3D& body);
    void leave(RigidBody3D& body);
    /// A body has been put somewhere by code.
    void moved(RigidBody3D& body);
    void takeInBodies(Node& below);
    void callBack();
    void drawDebug();

    Vec3 gravity_ = defaultGravity;
    bool autoStep = true;
    bool debugDraw = false;
    unsigned debugCameraMask = 1;
    unsigned nextSerial = 1;
    std::vector<RigidBody3D*> bodies;
    std::vector<DebugLine3D> lines;
    std::unique_ptr<Parts> parts;
};

} // namespace nivaro
