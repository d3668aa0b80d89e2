// The 3D bodies in the physics library, built apart from the engine (see Bodies3DLibrary.h).

#include "engine/physics/Bodies3DLibrary.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <numbers>

namespace nivaro::bodies3d {
namespace {

btVector3 vector(Vec3 value) {
    return {value.x, value.y, value.z};
}

Vec3 vector(const btVector3& value) {
    return {value.x(), value.y(), value.z()};
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

btQuaternion turnOf(Vec3 degrees) {
    btMatrix3x3 turn;
    // A vector turns about x first, then y, then z.
    turn.setEulerZYX(radians(degrees.x), radians(degrees.y), -radians(degrees.z));
    btQuaternion quaternion;
    turn.getRotation(quaternion);
    return quaternion;
}

Vec3 degreesOf(const btQuaternion& turn) {
    btScalar aboutZ = 0;
    btScalar aboutY = 0;
    btScalar aboutX = 0;
    btMatrix3x3(turn).getEulerZYX(aboutZ, aboutY, aboutX);
    return {degrees(aboutX), degrees(aboutY), -degrees(aboutZ)};
}

btVector3 halfOf(Vec3 box) {
    // Thinner sides would let a body pass through what it meets.
    constexpr float thinnestSide = 0.001f;
    return {std::max(box.x, thinnestSide) / 2, std::max(box.y, thinnestSide) / 2, std::max(box.z, thinnestSide) / 2};
}

btRigidBody::btRigidBodyConstructionInfo made(float mass, btCollisionShape& shape) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0)
        shape.calculateLocalInertia(mass, inertia);
    return {mass, nullptr, &shape, inertia};
}

class BoxBody final : public Body {
public:
    BoxBody(float mass, Vec3 box, void* owner) : shape(halfOf(box)), body(made(mass, shape)) {
        body.setUserPointer(owner);
        if (mass > 0)
            // Its support may be taken away at any time, so it never falls asleep on it.
            body.setActivationState(DISABLE_DEACTIVATION);
    }

    void place(Vec3 position, Vec3 turn) override {
        body.setWorldTransform(btTransform(turnOf(turn), vector(position)));
        body.setInterpolationWorldTransform(body.getWorldTransform());
    }
    Vec3 position() const override { return vector(body.getWorldTransform().getOrigin()); }
    Vec3 turn() const override { return degreesOf(body.getWorldTransform().getRotation()); }
    Vec3 linearVelocity() const override { return vector(body.getLinearVelocity()); }
    void setLinearVelocity(Vec3 velocity) override { body.setLinearVelocity(vector(velocity)); }
    Vec3 angularVelocity() const override {
        const Vec3 turning = vector(body.getAngularVelocity());
        return {degrees(turning.x), degrees(turning.y), -degrees(turning.z)};
    }
    void setAngularVelocity(Vec3 degrees) override {
        body.setAngularVelocity({radians(degrees.x), radians(degrees.y), -radians(degrees.z)});
    }
    void setFriction(float friction) override { body.setFriction(friction); }
    void setRestitution(float restitution) override { body.setRestitution(restitution); }

    btBoxShape shape;
    btRigidBody body;
};

btRigidBody& bodyOf(Body& body) {
    return static_cast<BoxBody&>(body).body;
}

/// Keeps the lines that the library draws, in the colours that it gives.
class LineCollector final : public btIDebugDraw {
public:
    std::vector<Line>* lines = nullptr;
    void (*warn)(const char* warning) = nullptr;

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        if (lines)
            lines->push_back({vector(from), vector(to), vector(color)});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char* warning) override { warn(warning); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { mode_ = mode; }
    int getDebugMode() const override { return mode_; }

private:
    int mode_ = DBG_DrawWireframe;
};

class BoxWorld final : public World {
public:
    explicit BoxWorld(void (*warn)(const char*)) {
        debugDrawer.warn = warn;
        world.setDebugDrawer(&debugDrawer);
    }

    void setGravity(Vec3 gravity) override { world.setGravity(vector(gravity)); }
    void add(Body& body) override { world.addRigidBody(&bodyOf(body)); }
    void remove(Body& body) override { world.removeRigidBody(&bodyOf(body)); }
    void moved(Body& body) override { world.updateSingleAabb(&bodyOf(body)); }
    void step(float seconds) override { world.stepSimulation(seconds, 0); }

    void touches(const Touch& take) const override {
        const btDispatcher& dispatcher = *world.getDispatcher();
        std::vector<Contact> points;
        for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
            const btPersistentManifold& manifold =
                *const_cast<btDispatcher&>(dispatcher).getManifoldByIndexInternal(index);
            if (manifold.getNumContacts() == 0)
                continue;
            points.clear();
            for (int point = 0; point < manifold.getNumContacts(); ++point) {
                const btManifoldPoint& contact = manifold.getContactPoint(point);
                points.push_back({vector(contact.getPositionWorldOnA()), vector(contact.getPositionWorldOnB()),
                                  vector(contact.m_normalWorldOnB), contact.getDistance()});
            }
            take(manifold.getBody0()->getUserPointer(), manifold.getBody1()->getUserPointer(), points);
        }
    }

    void drawLines(std::vector<Line>& lines) override {
        debugDrawer.lines = &lines;
        world.debugDrawWorld();
        debugDrawer.lines = nullptr;
    }

private:
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LineCollector debugDrawer;
};

std::unique_ptr<Body> makeBody(float mass, Vec3 box, void* owner) {
    return std::make_unique<BoxBody>(mass, box, owner);
}

std::unique_ptr<World> makeWorld(void (*warn)(const char*)) {
    return std::make_unique<BoxWorld>(warn);
}

} // namespace
} // namespace nivaro::bodies3d

extern "C" __attribute__((visibility("default")))
const nivaro::bodies3d::Library nivaroBodies3D{nivaro::bodies3d::makeBody, nivaro::bodies3d::makeWorld};
