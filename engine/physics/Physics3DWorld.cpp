/*
 * Keeps the list of 3D bodies that take part in one physics world and moves them on together. A
 * step first carries the nodes' places into the library, advances it, copies the results back to
 * the nodes, refreshes the wireframes and last of all calls the collision callbacks. Bodies come
 * in through join and go through leave, which keep the list, the library's world and each body's
 * pointer to its world in agreement.
 */
#include "engine/physics/Physics3DWorld.h"

#include "engine/core/Log.h"
#include "engine/draw/Line3D.h"
#include "engine/physics/Body3DParts.h"
#include "engine/physics/RigidBody3D.h"

#include <algorithm>

namespace nivaro {
namespace {

void warn(const char* warning) {
    logWarning("3D physics: {}", warning);
}

/// A collision as one of the two bodies hears it.
struct Heard {
    // Handles rather than pointers, so that callBack can tell when an earlier callback has
    // destroyed either body.
    Handle<RigidBody3D> body;
    Handle<RigidBody3D> other;
    // The hearer's serial, then the other's: the key by which the callbacks are sorted.
    unsigned order[2];
    std::vector<ContactPoint3D> points;
};

} // namespace

struct Physics3DWorld::Parts {
    std::unique_ptr<bodies3d::World> world = bodies3d::library().makeWorld(warn);
};

Physics3DWorld::Physics3DWorld() : parts(std::make_unique<Parts>()) {
    parts->world->setGravity(gravity_);
    scheduleUpdate();
}

Physics3DWorld::~Physics3DWorld() {
    // Leaving erases from the list, so the loop runs over a copy.
    for (RigidBody3D* body : std::vector(bodies))
        leave(*body);
}

Physics3DWorld* Physics3DWorld::of(const Node& node) {
    const Node* root = &node;
    while (root->parent())
        root = root->parent();
    // The root itself may be the world; otherwise only its direct children are looked at, and the
    // first world among them wins.
    if (auto* world = dynamic_cast<Physics3DWorld*>(const_cast<Node*>(root)))
        return world;
    for (Node* child : root->children())
        if (auto* world = dynamic_cast<Physics3DWorld*>(child))
            return world;
    return nullptr;
}

void Physics3DWorld::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    parts->world->setGravity(gravity);
}

void Physics3DWorld::setDebugDrawEnable(bool value) {
    debugDraw = value;
    lines.clear();
    // Switching on draws at once, without waiting for the next step.
    if (debugDraw)
        drawDebug();
    else
        wireframes.discard();
}

void Physics3DWorld::setDebugCameraMask(unsigned mask) {
    debugCameraMask = mask;
    // The node for the wireframes is made at the first drawing, which applies the stored mask
    // then.
    if (wireframes)
        wireframes->setCameraMask(mask);
}

void Physics3DWorld::onEnter() {
    Node* root = this;
    while (root->parent())
        root = root->parent();
    // The search starts at the root and not at this node, since the bodies are usually beside or
    // above it in the tree.
    takeInBodies(*root);
}

void Physics3DWorld::onExit() {
    for (RigidBody3D* body : std::vector(bodies))
        leave(*body);
}

void Physics3DWorld::takeInBodies(Node& below) {
    // Bodies that are not running, or that belong to a world already, are passed over, so none
    // joins twice.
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
    // The body takes its node's place before the library adds it, so that it does not start out
    // somewhere else.
    body.syncNodeToPhysics();
    body.world_ = this;
    // A body that leaves and joins again gets a new, higher number and is called back after those
    // that stayed.
    body.serial = nextSerial++;
    parts->world->add(*body.parts->body);
    bodies.push_back(&body);
}

void Physics3DWorld::moved(RigidBody3D& body) {
    parts->world->moved(*body.parts->body);
}

void Physics3DWorld::leave(RigidBody3D& body) {
    parts->world->remove(*body.parts->body);
    std::erase(bodies, &body);
    body.world_ = nullptr;
}

void Physics3DWorld::step(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0))
        return;
    for (RigidBody3D* body : bodies)
        if (body->syncNodeToPhysics_)
            body->syncNodeToPhysics();
    // One step of exactly the frame's time, so that a game plays the same at any speed of the display.
    parts->world->step(seconds);
    // Static bodies are not moved by the step, so their nodes are left alone.
    for (RigidBody3D* body : bodies)
        if (body->syncPhysicsToNode_ && !body->isStatic())
            body->syncPhysicsToNode();
    if (debugDraw)
        drawDebug();
    callBack();
}

void Physics3DWorld::drawDebug() {
    lines.clear();
    std::vector<bodies3d::Line> drawn;
    parts->world->drawLines(drawn);
    // A channel beyond 1 is held at the limit: 1.2 would give 306 and becomes 255.
    const auto channel = [](float value) { return std::clamp(static_cast<int>(value * 255), 0, 255); };
    for (const bodies3d::Line& line : drawn)
        lines.push_back(
            {line.from, line.to, Color(channel(line.color.x), channel(line.color.y), channel(line.color.z))});
    // One node is made and then cleared and refilled for each drawing, so repeated steps add no
    // further children.
    if (!wireframes) {
        wireframes = add<Line3D>();
        wireframes->setCameraMask(debugCameraMask);
    }
    wireframes->clear();
    for (const DebugLine3D& line : lines)
        wireframes->drawLine(line.from, line.to, line.color);
}

void Physics3DWorld::callBack() {
    // The touches are gathered in full first, so that no callback changes the bodies while the
    // library is still going through them.
    std::vector<Heard> heard;
    parts->world->touches([&](void* firstOwner, void* secondOwner, const std::vector<bodies3d::Contact>& points) {
        auto* first = static_cast<RigidBody3D*>(firstOwner);
        auto* second = static_cast<RigidBody3D*>(secondOwner);
        Heard forFirst{first, second, {first->serial, second->serial}, {}};
        Heard forSecond{second, first, {second->serial, first->serial}, {}};
        for (const bodies3d::Contact& contact : points) {
            forFirst.points.push_back({contact.onFirst, contact.onSecond, contact.towardsFirst, contact.distance});
            // The second body hears the same contact from its side: the points change places and
            // the direction is turned round to point towards it.
            forSecond.points.push_back({contact.onSecond, contact.onFirst, -contact.towardsFirst, contact.distance});
        }
        heard.push_back(std::move(forFirst));
        heard.push_back(std::move(forSecond));
    });
    std::sort(heard.begin(), heard.end(), [](const Heard& a, const Heard& b) {
        // If body 1 touches 3 and 2, the order is 1 with 2, 1 with 3, 2 with 1, 3 with 1, whatever
        // order the library reported them in.
        return std::lexicographical_compare(a.order, a.order + 2, b.order, b.order + 2);
    });
    // A callback may remove a body, or the node of one, that a later collision names.
    for (const Heard& each : heard)
        if (each.body && each.other && each.body->world_ == this && each.other->world_ == this)
            each.body->hear({*each.body, *each.other, each.points});
}

} // namespace nivaro
