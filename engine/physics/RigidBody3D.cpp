/*
 * Puts a box-shaped body of the physics library behind a parent node and carries places,
 * velocities and surface settings to and from it. The body exists from construction, so velocities
 * can be set before a world is joined; entering a scene joins the world found there, and exit or
 * destruction leaves it.
 */
#include "engine/physics/RigidBody3D.h"

#include "engine/physics/Body3DParts.h"
#include "engine/physics/Physics3DWorld.h"

#include <cmath>

namespace nivaro {

// A negative, infinite or NaN mass becomes 0, so -2 gives a static body. mass_ is declared before
// parts, so makeBody gets the corrected value.
RigidBody3D::RigidBody3D(float mass, Vec3 box)
    : mass_(std::isfinite(mass) && mass > 0 ? mass : 0), box(box),
      parts(std::make_unique<Parts>(Parts{bodies3d::library().makeBody(mass_, box, this)})) {}

RigidBody3D::~RigidBody3D() {
    // Members are destroyed after this body runs, so parts still exists while the world lets go.
    if (world_)
        world_->leave(*this);
}

void RigidBody3D::onEnter() {
    if (Physics3DWorld* found = Physics3DWorld::of(*this); found && !world_)
        found->join(*this);
}

void RigidBody3D::onExit() {
    if (world_)
        world_->leave(*this);
}

void RigidBody3D::syncNodeToPhysics() {
    const Node* owner = node();
    if (!owner)
        return;
    parts->body->place(owner->position3D(), owner->rotation3D());
    if (world_)
        world_->moved(*this);
}

void RigidBody3D::syncPhysicsToNode() {
    if (Node* owner = node()) {
        owner->setPosition3D(bodyPosition());
        owner->setRotation3D(bodyRotation());
    }
}

Vec3 RigidBody3D::bodyPosition() const {
    return parts->body->position();
}

Vec3 RigidBody3D::bodyRotation() const {
    return parts->body->turn();
}

Vec3 RigidBody3D::linearVelocity() const {
    return parts->body->linearVelocity();
}

void RigidBody3D::setLinearVelocity(Vec3 velocity) {
    parts->body->setLinearVelocity(velocity);
}

Vec3 RigidBody3D::angularVelocity() const {
    return parts->body->angularVelocity();
}

void RigidBody3D::setAngularVelocity(Vec3 degrees) {
    parts->body->setAngularVelocity(degrees);
}

void RigidBody3D::setFriction(float friction) {
    parts->body->setFriction(friction);
}

void RigidBody3D::setRestitution(float restitution) {
    parts->body->setRestitution(restitution);
}

void RigidBody3D::hear(const Collision3D& collision) const {
    // Calling an empty std::function would throw.
    if (collisionCallback)
        collisionCallback(collision);
}

} // namespace nivaro
