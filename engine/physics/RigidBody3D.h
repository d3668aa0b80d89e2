#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <vector>

namespace nivaro {

class Physics3DWorld;
class RigidBody3D;

/// Where two bodies touch, in the space of the nodes that they move.
struct ContactPoint3D {
    /// On the surface of the body that hears of it, and on the other's.
    Vec3 at;
    Vec3 otherAt;
    /// Of length 1, from the other body towards this one.
    Vec3 normal;
    /// Negative where they overlap.
    float distance = 0;
};

/// What a body's collision callback hears: after a step, once for each body that it touches.
struct Collision3D {
    RigidBody3D& body;
    RigidBody3D& other;
    std::vector<ContactPoint3D> points;
};

/// Makes its parent a solid box that falls, rests on others and reports what it touches, once the parent is in a
/// scene with a `Physics3DWorld`. Lengths and places are those of the parent's own parent, in which the node stands;
/// the node's scale does not change the box. A body of mass 0 is static: nothing moves it but code.
///
///     auto& deck = layer.add<Sprite3D>({}, "image/ModeHop123/box002.obj");
///     deck.add<RigidBody3D>({}, 0.0f, Vec3{3, 4, 3});
class RigidBody3D : public Node {
public:
    using CollisionCallback = std::function<void(const Collision3D&)>;

    /// `box` is the full size of each side.
    RigidBody3D(float mass, Vec3 box);
    ~RigidBody3D() override;

    float mass() const { return mass_; }
    bool isStatic() const { return mass_ == 0; }
    Vec3 boxSize() const { return box; }
    /// The node that it moves, which is its parent.
    Node* node() const { return parent(); }
    /// Null until its scene enters.
    Physics3DWorld* world() const { return world_; }

    /// Whether it takes the node's place before each step. Off at first.
    void setSyncNodeToPhysics(bool value) { syncNodeToPhysics_ = value; }
    bool syncsNodeToPhysics() const { return syncNodeToPhysics_; }
    /// Whether the node takes its place after each step. On at first; a static body never moves itself.
    void setSyncPhysicsToNode(bool value) { syncPhysicsToNode_ = value; }
    bool syncsPhysicsToNode() const { return syncPhysicsToNode_; }
    /// Both once, now. On joining its world a body takes the node's place anyway.
    void syncNodeToPhysics();
    void syncPhysicsToNode();

    /// Where it is and how it is turned, as the node's position and rotation would say.
    Vec3 bodyPosition() const;
    Vec3 bodyRotation() const;
    /// Units a second, and degrees a second about each axis.
    Vec3 linearVelocity() const;
    void setLinearVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 degrees);
    void setFriction(float friction);
    void setRestitution(float restitution);

    /// Called after each step in which it touches another body; it may remove either.
    void setCollisionCallback(CollisionCallback callback) { collisionCallback = std::move(callback); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    friend class Physics3DWorld;
    struct Parts;

    void hear(const Collision3D& collision) const;

    float mass_;
    Vec3 box;
    bool syncNodeToPhysics_ = false;
    bool syncPhysicsToNode_ = true;
    Physics3DWorld* world_ = nullptr;
    /// Its turn in joining the world, which orders the callbacks.
    unsigned serial = 0;
    CollisionCallback collisionCallback;
    std::unique_ptr<Parts> parts;
};

} // namespace nivaro
