#include "engine/physics/Physics3DWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Bullet3D.h"
#include "engine/physics/RigidBody3D.h"

#include <algorithm>

namespace nivaro {
namespace {

/// Keeps the lines that the library draws, in the colours that it gives.
class LineCollector final : public btIDebugDraw {
public:
    std::vector<DebugLine3D>* lines = nullptr;

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        const auto channel = [](btScalar value) { return std::clamp(static_cast<int>(value * 255), 0, 255); };
        lines->push_back({bullet::vector(from), bullet::vector(to),
                          Color(channel(color.x()), channel(color.y()), channel(color.z()))});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char* warning) override { logWarning("3D physics: {}", warning); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { mode_ = mode; }
    int getDebugMode() const override { return mode_; }

private:
    int mode_ = DBG_DrawWireframe;
};

/// A collision as one of the two bodies hears it.
struct Heard {
    Handle<RigidBody3D> body;
    Handle<RigidBody3D> other;
    unsigned order[2];
    std::vector<ContactPoint3D> points;
};

} // namespace

struct Physics3DWorld::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LineCollector debugDrawer;
};

Physics3DWorld::Physics3DWorld() : parts(std::make_unique<Parts>()) {
    parts->world.setGravity(bullet::vector(gravity_));
    parts->debugDrawer.lines = &lines;
    parts->world.setDebugDrawer(&parts->debugDrawer);
    scheduleUpdate();
}

Physics3DWorld::~Physics3DWorld() {
    for (RigidBody3D* body : std::vector(bodies))
        leave(*body);
}

Physics3DWorld* Physics3DWorld::of(const Node& node) {
    const Node* root = &node;
    while (root->parent())
        root = root->parent();
    if (auto* world = dynamic_cast<Physics3DWorld*>(const_cast<Node*>(root)))
        return world;
    for (Node* child : root->children())
        if (auto* world = dynamic_cast<Physics3DWorld*>(child))
            return world;
    return nullptr;
}

void Physics3DWorld::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    parts->world.setGravity(bullet::vector(gravity));
}

void Physics3DWorld::setDebugDrawEnable(bool value) {
    debugDraw = value;
    lines.clear();
    if (debugDraw)
        drawDebug();
}

void Physics3DWorld::setDebugCameraMask(unsigned mask) {
    debugCameraMask = mask;
}

void Physics3DWorld::onEnter() {
    Node* root = this;
    while (root->parent())
        root = root->parent();
    takeInBodies(*root);
}

void Physics3DWorld::onExit() {
    for (RigidBody3D* body : std::vector(bodies))
        leave(*body);
}

void Physics3DWorld::takeInBodies(Node& below) {
    if (auto* body = dynamic_cast<RigidBody3D*>(&below); body && body->isRunning() && !body->world())
        join(*body);
    for (Node* child : below.children())
        takeInBodies(*child);
}

void Physics3DWorld::update(float seconds) {
    if (autoStep)
        step(seconds);
}

void Physics3DWorld::join(RigidBody3D& body) {
    body.syncNodeToPhysics();
    body.world_ = this;
    body.serial = nextSerial++;
    parts->world.addRigidBody(&body.parts->body);
    bodies.push_back(&body);
}

void Physics3DWorld::moved(RigidBody3D& body) {
    parts->world.updateSingleAabb(&body.parts->body);
}

void Physics3DWorld::leave(RigidBody3D& body) {
    parts->world.removeRigidBody(&body.parts->body);
    std::erase(bodies, &body);
    body.world_ = nullptr;
}

void Physics3DWorld::step(float seconds) {
    if (!(seconds > 0))
        return;
    for (RigidBody3D* body : bodies)
        if (body->syncNodeToPhysics_)
            body->syncNodeToPhysics();
    // One step of exactly the frame's time, so that a game plays the same at any speed of the display.
    parts->world.stepSimulation(seconds, 0);
    for (RigidBody3D* body : bodies)
        if (body->syncPhysicsToNode_ && !body->isStatic())
            body->syncPhysicsToNode();
    if (debugDraw)
        drawDebug();
    callBack();
}

void Physics3DWorld::drawDebug() {
    lines.clear();
    parts->world.debugDrawWorld();
}

void Physics3DWorld::callBack() {
    std::vector<Heard> heard;
    btDispatcher& dispatcher = *parts->world.getDispatcher();
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        if (manifold.getNumContacts() == 0)
            continue;
        auto* first = static_cast<RigidBody3D*>(manifold.getBody0()->getUserPointer());
        auto* second = static_cast<RigidBody3D*>(manifold.getBody1()->getUserPointer());
        Heard forFirst{first, second, {first->serial, second->serial}, {}};
        Heard forSecond{second, first, {second->serial, first->serial}, {}};
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& contact = manifold.getContactPoint(point);
            const Vec3 onFirst = bullet::vector(contact.getPositionWorldOnA());
            const Vec3 onSecond = bullet::vector(contact.getPositionWorldOnB());
            const Vec3 towardsFirst = bullet::vector(contact.m_normalWorldOnB);
            const float distance = contact.getDistance();
            forFirst.points.push_back({onFirst, onSecond, towardsFirst, distance});
            forSecond.points.push_back({onSecond, onFirst, -towardsFirst, distance});
        }
        heard.push_back(std::move(forFirst));
        heard.push_back(std::move(forSecond));
    }
    std::sort(heard.begin(), heard.end(), [](const Heard& a, const Heard& b) {
        return std::lexicographical_compare(a.order, a.order + 2, b.order, b.order + 2);
    });
    // A callback may remove a body, or the node of one, that a later collision names.
    for (const Heard& each : heard)
        if (each.body && each.other && each.body->world_ == this && each.other->world_ == this)
            each.body->hear({*each.body, *each.other, each.points});
}

} // namespace nivaro
