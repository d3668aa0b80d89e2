#include "engine/physics/RigidBody3D.h"

#include "engine/physics/Bullet3D.h"
#include "engine/physics/Physics3DWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

} // namespace

btQuaternion bullet::turn(Vec3 degrees) {
    btMatrix3x3 turn;
    // A vector turns about x first, then y, then z.
    turn.setEulerZYX(radians(degrees.x), radians(degrees.y), -radians(degrees.z));
    btQuaternion quaternion;
    turn.getRotation(quaternion);
    return quaternion;
}

Vec3 bullet::degreesOf(const btQuaternion& turn) {
    btScalar aboutZ = 0;
    btScalar aboutY = 0;
    btScalar aboutX = 0;
    btMatrix3x3(turn).getEulerZYX(aboutZ, aboutY, aboutX);
    return {degrees(aboutX), degrees(aboutY), -degrees(aboutZ)};
}

btVector3 bullet::halfOf(Vec3 box) {
    // Thinner sides would let a body pass through what it meets.
    constexpr float thinnestSide = 0.001f;
    return {std::max(box.x, thinnestSide) / 2, std::max(box.y, thinnestSide) / 2, std::max(box.z, thinnestSide) / 2};
}

btRigidBody::btRigidBodyConstructionInfo bullet::made(float mass, btCollisionShape& shape) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0)
        shape.calculateLocalInertia(mass, inertia);
    return {mass, nullptr, &shape, inertia};
}

RigidBody3D::RigidBody3D(float mass, Vec3 box)
    : mass_(std::isfinite(mass) && mass > 0 ? mass : 0), box(box), parts(std::make_unique<Parts>(mass_, box)) {
    parts->body.setUserPointer(this);
}

RigidBody3D::~RigidBody3D() {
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
    parts->body.setWorldTransform(btTransform(bullet::turn(owner->rotation3D()), bullet::vector(owner->position3D())));
    parts->body.setInterpolationWorldTransform(parts->body.getWorldTransform());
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
    return bullet::vector(parts->body.getWorldTransform().getOrigin());
}

Vec3 RigidBody3D::bodyRotation() const {
    return bullet::degreesOf(parts->body.getWorldTransform().getRotation());
}

Vec3 RigidBody3D::linearVelocity() const {
    return bullet::vector(parts->body.getLinearVelocity());
}

void RigidBody3D::setLinearVelocity(Vec3 velocity) {
    parts->body.setLinearVelocity(bullet::vector(velocity));
}

Vec3 RigidBody3D::angularVelocity() const {
    const Vec3 turning = bullet::vector(parts->body.getAngularVelocity());
    return {degrees(turning.x), degrees(turning.y), -degrees(turning.z)};
}

void RigidBody3D::setAngularVelocity(Vec3 degrees) {
    parts->body.setAngularVelocity({radians(degrees.x), radians(degrees.y), -radians(degrees.z)});
}

void RigidBody3D::setFriction(float friction) {
    parts->body.setFriction(friction);
}

void RigidBody3D::setRestitution(float restitution) {
    parts->body.setRestitution(restitution);
}

void RigidBody3D::hear(const Collision3D& collision) const {
    if (collisionCallback)
        collisionCallback(collision);
}

} // namespace nivaro
