#pragma once

// The physics library's side of the 3D bodies and their world, shared by their two sources alone.

#include "engine/physics/RigidBody3D.h"

#include <btBulletDynamicsCommon.h>

namespace nivaro::bullet {

inline btVector3 vector(Vec3 value) {
    return {value.x, value.y, value.z};
}

inline Vec3 vector(const btVector3& value) {
    return {value.x(), value.y(), value.z()};
}

/// A node turns about x, then y, then z, with z clockwise as seen from the front.
btQuaternion turn(Vec3 degrees);
Vec3 degreesOf(const btQuaternion& turn);

/// Half of each side of a box, kept from being too thin.
btVector3 halfOf(Vec3 box);
btRigidBody::btRigidBodyConstructionInfo made(float mass, btCollisionShape& shape);

} // namespace nivaro::bullet

namespace nivaro {

struct RigidBody3D::Parts {
    btBoxShape shape;
    btRigidBody body;

    Parts(float mass, Vec3 box) : shape(bullet::halfOf(box)), body(bullet::made(mass, shape)) {
        if (mass > 0)
            // Its support may be taken away at any time, so it never falls asleep on it.
            body.setActivationState(DISABLE_DEACTIVATION);
    }
};

} // namespace nivaro
