#include "engine/physics/PhysicsBody.h"

#include "engine/core/Services.h"
#include "engine/physics/BodyParts.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Space.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeStops.h"

#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace nivaro {
namespace {

cpVect vect(Vec2 point) {
    return cpv(point.x, point.y);
}

Vec2 vec(cpVect point) {
    return {point.x, point.y};
}

/// Chipmunk stops the program at a value that is not finite, so none may reach it.
bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// A dynamic body without weight of its own weighs this much, so that it still moves.
constexpr float weightless = 1;

/// Counts the bodies that changed their kind or were let go.
std::uint64_t kindChanges = 0;

/// Lets a body go: at once, or after the step that is running.
void retire(std::unique_ptr<PhysicsBody> body) {
    body->parts().retired = true;
    ++kindChanges;
    if (PhysicsWorld* world = body->parts().world; world && world->insides().isLocked())
        world->insides().keepUntilStepEnds(std::move(body));
}

/// Every body that has been attached, in the order of making, until its node goes.
struct BodyRegistry {
    ~BodyRegistry() {
        for (auto& body : bodies)
            if (PhysicsWorld* world = body->parts().world) {
                // The game is ending: nobody hears of it.
                world->insides().quiet = true;
                world->insides().leave(*body);
            }
    }

    void prune() {
        // Only a node that goes leaves its body without one, and every node that goes counts as one that stopped.
        if (nodeStopCount() == prunedAt)
            return;
        prunedAt = nodeStopCount();
        for (auto& body : bodies) {
            if (body->parts().node)
                continue;
            if (const auto found = byNode.find(body->parts().nodeAddress);
                found != byNode.end() && found->second == body.get())
                byNode.erase(found);
            retire(std::move(body));
        }
        std::erase(bodies, nullptr);
    }

    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::unordered_map<const Node*, PhysicsBody*> byNode;
    /// `nodeStopCount()` as the last look for bodies without a node began.
    std::uint64_t prunedAt = ~std::uint64_t{0};
};

std::uint64_t nextSerial = 0;
std::uint64_t attachments = 0;

/// Whether Chipmunk counts the body as dynamic, as its getter of the kind tells, read in place: the steps ask it of
/// every body twice.
bool movesByItself(const cpBody* body) {
    return body->sleeping.idleTime != INFINITY && body->m != INFINITY;
}

/// Chipmunk's integration, with each body's own gravity switch, forces and damping.
void integrate(cpBody* body, cpVect gravity, cpFloat, cpFloat seconds) {
    const auto& parts = static_cast<PhysicsBody*>(body->userData)->parts();
    if (parts.world && !parts.world->insides().ended.empty())
        announceEndedContacts(*parts.world);
    // Chipmunk gives a body that is not dynamic no forces, and only damping changes its velocity: none of a body that
    // stands still, as most do.
    if (!movesByItself(body)) {
        if (body->v.x == 0 && body->v.y == 0 && body->w == 0)
            return;
        if (parts.linearDamping != 0)
            cpBodySetVelocity(body, cpvmult(cpBodyGetVelocity(body), 1 / (1 + seconds * parts.linearDamping)));
        if (parts.angularDamping != 0)
            cpBodySetAngularVelocity(body, cpBodyGetAngularVelocity(body) / (1 + seconds * parts.angularDamping));
        return;
    }
    // Straight into the body, as the setters would, less their waking of bodies that never sleep here: this runs for
    // every body in every step.
    // Chipmunk's own velocity update, in the same order of operations, less its checks of the body, which the values
    // that reach it have passed: the forces act for the step and are used up.
    const cpVect pull = parts.gravity ? gravity : cpvzero;
    body->v = cpvadd(body->v, cpvmult(cpvadd(pull, cpvmult(vect(parts.force), body->m_inv)), seconds));
    body->w = body->w + parts.torque * body->i_inv * seconds;
    body->f = cpvzero;
    body->t = 0;
    body->v = cpvmult(body->v, 1 / (1 + seconds * parts.linearDamping));
    body->w = body->w / (1 + seconds * parts.angularDamping);
}

/// Chipmunk's move of a body by its velocity, which leaves a body that is not dynamic and has none where it is.
void move(cpBody* body, cpFloat seconds) {
    if (body->v.x == 0 && body->v.y == 0 && body->w == 0 && body->v_bias.x == 0 && body->v_bias.y == 0 &&
        body->w_bias == 0 && !movesByItself(body))
        return;
    // Chipmunk's own position update, in the same order of operations, less its checks of the body.
    body->p = cpvadd(body->p, cpvmult(cpvadd(body->v, body->v_bias), seconds));
    body->a = body->a + (body->w + body->w_bias) * seconds;
    cpFloat sine = 0;
    cpFloat cosine = 0;
    ::sincos(body->a, &sine, &cosine);
    const cpVect centre = body->cog;
    body->transform = cpTransformNewTranspose(cosine, -sine, body->p.x - (centre.x * cosine - centre.y * sine), sine,
                                              cosine, body->p.y - (centre.x * sine + centre.y * cosine));
    body->v_bias = cpvzero;
    body->w_bias = 0;
}

float areaOf(const ShapeOutline& outline, Vec2 scale) {
    const float radius = outline.radius * (std::abs(scale.x) + std::abs(scale.y)) / 2;
    switch (outline.kind) {
    case ShapeOutline::Kind::Circle:
        return std::numbers::pi_v<float> * radius * radius;
    case ShapeOutline::Kind::Edge:
        return static_cast<float>(cpAreaForSegment(vect(outline.points[0]), vect(outline.points[1]), radius));
    case ShapeOutline::Kind::Polygon:
        break;
    }
    std::vector<cpVect> corners;
    for (Vec2 corner : outline.points)
        corners.push_back(cpv(corner.x * scale.x, corner.y * scale.y));
    return std::abs(static_cast<float>(cpAreaForPoly(static_cast<int>(corners.size()), corners.data(), 0)));
}

/// The convex hull of a polygon's scaled points; one of a few corners, as most are, takes no memory.
class Hull {
public:
    Hull(const std::vector<Vec2>& points, Vec2 scale) {
        const std::size_t count = points.size();
        std::array<cpVect, few> fewCorners{};
        std::vector<cpVect> manyCorners;
        if (count > few) {
            manyCorners.resize(count);
            many.resize(count);
        }
        cpVect* corners = manyCorners.empty() ? fewCorners.data() : manyCorners.data();
        for (std::size_t i = 0; i < count; ++i)
            corners[i] = cpv(points[i].x * scale.x, points[i].y * scale.y);
        // Even no point makes a hull of one, at the origin.
        size_ = cpConvexHull(static_cast<int>(count), corners, data(), nullptr, 0);
    }

    int size() const { return size_; }
    cpVect* data() { return many.empty() ? fewCorners_.data() : many.data(); }

private:
    static constexpr std::size_t few = 8;
    std::array<cpVect, few> fewCorners_{};
    std::vector<cpVect> many;
    int size_ = 0;
};

std::unique_ptr<PhysicsBody> made(std::vector<ShapeOutline> outlines, const PhysicsMaterial& material) {
    auto parts = std::make_unique<PhysicsBody::Parts>();
    parts->outlines = std::move(outlines);
    parts->material = material;
    return std::unique_ptr<PhysicsBody>(new PhysicsBody(std::move(parts)));
}

std::vector<Vec2> boxCorners(Size size, Vec2 offset) {
    const Vec2 half{size.width / 2, size.height / 2};
    return {offset - half, offset + Vec2{half.x, -half.y}, offset + half, offset + Vec2{-half.x, half.y}};
}

} // namespace

PhysicsBody::Parts::Parts() : serial(nextSerial++) {
    body = cpBodyNew(weightless, INFINITY);
}

PhysicsBody::Parts::~Parts() {
    for (cpShape* each : shapes)
        cpShapeFree(each);
    cpBodyFree(body);
}

bool PhysicsBody::Parts::isGone() const {
    const Node* owner = node.get();
    return retired || !owner || !owner->isRunning();
}

void PhysicsBody::Parts::shape(Vec2 scale) {
    builtScale = scale;
    const float radiusScale = (std::abs(scale.x) + std::abs(scale.y)) / 2;
    const auto scaled = [scale](Vec2 point) { return cpv(point.x * scale.x, point.y * scale.y); };
    const bool fresh = shapes.empty();
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const ShapeOutline& outline = outlines[i];
        const float radius = outline.radius * radiusScale;
        switch (outline.kind) {
        case ShapeOutline::Kind::Circle:
            if (fresh)
                shapes.push_back(cpCircleShapeNew(body, radius, scaled(outline.points[0])));
            cpCircleShapeSetRadius(shapes[i], radius);
            cpCircleShapeSetOffset(shapes[i], scaled(outline.points[0]));
            break;
        case ShapeOutline::Kind::Edge:
            if (fresh)
                shapes.push_back(cpSegmentShapeNew(body, scaled(outline.points[0]), scaled(outline.points[1]), radius));
            cpSegmentShapeSetEndpoints(shapes[i], scaled(outline.points[0]), scaled(outline.points[1]));
            cpSegmentShapeSetRadius(shapes[i], radius);
            break;
        case ShapeOutline::Kind::Polygon: {
            Hull hull(outline.points, scale);
            // A polygon flattened to a line or a point keeps a little thickness, so that it still has a side.
            const float rounding = hull.size() < 3 ? 0.5f : 0;
            // A new shape already has its corners and rounding.
            if (fresh) {
                shapes.push_back(cpPolyShapeNewRaw(body, hull.size(), hull.data(), rounding));
                break;
            }
            cpPolyShapeSetVertsRaw(shapes[i], hull.size(), hull.data());
            cpPolyShapeSetRadius(shapes[i], rounding);
            break;
        }
        }
        if (fresh) {
            cpShapeSetElasticity(shapes[i], material.restitution);
            cpShapeSetFriction(shapes[i], material.friction);
        }
    }
    weigh();
}

void PhysicsBody::Parts::weigh() {
    if (!dynamic)
        return;
    // A body of a few shapes, as most are, weighs them without taking memory: a scaling node is weighed anew in steps.
    std::array<float, 8> few{};
    std::vector<float> many;
    if (outlines.size() > few.size())
        many.resize(outlines.size());
    const std::span<float> masses = many.empty() ? std::span<float>(few) : std::span<float>(many);
    float total = 0;
    for (std::size_t i = 0; i < outlines.size(); ++i)
        total += masses[i] = material.density * areaOf(outlines[i], builtScale);
    const bool measured = std::isfinite(total) && total > 0;
    const float mass = fixedMass ? *fixedMass : measured ? total : weightless;
    float moment = 0;
    const float radiusScale = (std::abs(builtScale.x) + std::abs(builtScale.y)) / 2;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const ShapeOutline& outline = outlines[i];
        const float share = mass * (measured ? masses[i] / total : 1.0f / static_cast<float>(outlines.size()));
        const auto scaled = [this](Vec2 point) { return cpv(point.x * builtScale.x, point.y * builtScale.y); };
        switch (outline.kind) {
        case ShapeOutline::Kind::Circle:
            moment += static_cast<float>(
                cpMomentForCircle(share, 0, outline.radius * radiusScale, scaled(outline.points[0])));
            break;
        case ShapeOutline::Kind::Edge:
            moment += static_cast<float>(
                cpMomentForSegment(share, scaled(outline.points[0]), scaled(outline.points[1]), outline.radius));
            break;
        case ShapeOutline::Kind::Polygon: {
            // The shape holds the hull of its corners at this scale, as it was worked out for it; one flattened to a
            // line or a point holds more than its hull, which is then worked out again.
            const int count = i < shapes.size() ? cpPolyShapeGetCount(shapes[i]) : 0;
            if (count >= 3 && cpPolyShapeGetRadius(shapes[i]) == 0) {
                std::array<cpVect, 16> few{};
                std::vector<cpVect> many;
                if (count > static_cast<int>(few.size()))
                    many.resize(static_cast<std::size_t>(count));
                cpVect* corners = many.empty() ? few.data() : many.data();
                for (int corner = 0; corner < count; ++corner)
                    corners[corner] = cpPolyShapeGetVert(shapes[i], corner);
                moment += static_cast<float>(cpMomentForPoly(share, count, corners, cpvzero, 0));
                break;
            }
            Hull hull(outline.points, builtScale);
            moment += static_cast<float>(cpMomentForPoly(share, hull.size(), hull.data(), cpvzero, 0));
            break;
        }
        }
    }
    if (!(moment > 0) || !std::isfinite(moment))
        moment = mass;
    const cpFloat turning = rotation ? moment : INFINITY;
    if (!movesByItself(body) || !(mass >= 0 && mass < INFINITY)) {
        cpBodySetMass(body, mass);
        cpBodySetMoment(body, turning);
        return;
    }
    // Straight into the body, as the setters would, less their checks and their waking of a body, which never sleeps
    // here: a turning node's body is weighed again in many steps, as the rounding changes its scale.
    body->m = mass;
    body->m_inv = mass == 0 ? INFINITY : 1.0 / static_cast<cpFloat>(mass);
    body->i = turning;
    body->i_inv = turning == 0 ? INFINITY : 1.0 / turning;
}

void PhysicsBody::Parts::applyType(bool weighed) {
    const cpBodyType wanted = dynamic ? CP_BODY_TYPE_DYNAMIC : fixed ? CP_BODY_TYPE_STATIC : CP_BODY_TYPE_KINEMATIC;
    if (cpBodyGetType(body) != wanted) {
        const cpVect velocity = cpBodyGetVelocity(body);
        cpBodySetType(body, wanted);
        if (dynamic)
            cpBodySetVelocity(body, velocity);
        // Placed afresh, which also sets whom it may meet.
        placed = false;
    }
    if (dynamic) {
        cpBodySetVelocityUpdateFunc(body, integrate);
        if (!weighed)
            weigh();
    }
}

PhysicsBody::PhysicsBody(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    cpBodySetUserData(parts_->body, this);
    cpBodySetPositionUpdateFunc(parts_->body, move);
    // Shaping weighs a dynamic body, and a new one is dynamic already.
    parts_->shape({1, 1});
    for (cpShape* shape : parts_->shapes)
        cpShapeSetUserData(shape, this);
    parts_->applyType(cpBodyGetType(parts_->body) == CP_BODY_TYPE_DYNAMIC);
}

PhysicsBody::~PhysicsBody() {
    if (parts_->world)
        parts_->world->insides().leave(*this);
}

std::unique_ptr<PhysicsBody> PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    return made({{ShapeOutline::Kind::Circle, {offset}, radius}}, material);
}

std::unique_ptr<PhysicsBody> PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    return made({{ShapeOutline::Kind::Polygon, boxCorners(size, offset)}}, material);
}

std::unique_ptr<PhysicsBody> PhysicsBody::createPolygon(std::span<const Vec2> corners, const PhysicsMaterial& material,
                                                        Vec2 offset) {
    std::vector<Vec2> points;
    for (Vec2 corner : corners)
        points.push_back(corner + offset);
    return made({{ShapeOutline::Kind::Polygon, std::move(points)}}, material);
}

std::unique_ptr<PhysicsBody> PhysicsBody::createEdgeBox(Size size, const PhysicsMaterial& material, float border,
                                                        Vec2 offset) {
    const std::vector<Vec2> corners = boxCorners(size, offset);
    std::vector<ShapeOutline> edges;
    for (std::size_t i = 0; i < corners.size(); ++i)
        edges.push_back({ShapeOutline::Kind::Edge, {corners[i], corners[(i + 1) % corners.size()]}, border / 2});
    auto body = made(std::move(edges), material);
    body->parts().hollow = true;
    body->setDynamic(false);
    return body;
}

Node* PhysicsBody::node() const {
    return parts_->node.get();
}

PhysicsWorld* PhysicsBody::world() const {
    return parts_->world;
}

bool PhysicsBody::isDynamic() const {
    return parts_->dynamic;
}

void PhysicsBody::setDynamic(bool value) {
    // A hollow body is never dynamic.
    const bool dynamic = value && !parts_->hollow;
    setKind(dynamic, !dynamic && parts_->fixed);
}

bool PhysicsBody::isFixed() const {
    return parts_->fixed;
}

void PhysicsBody::setFixed(bool value) {
    setKind(!value && parts_->dynamic, value);
}

void PhysicsBody::setKind(bool dynamic, bool fixed) {
    if (parts_->dynamic == dynamic && parts_->fixed == fixed)
        return;
    parts_->dynamic = dynamic;
    parts_->fixed = fixed;
    ++kindChanges;
    // A body that changes its kind during a step does so after it.
    if (!parts_->world || !parts_->world->insides().isLocked())
        parts_->applyType();
    else
        parts_->world->insides().retype(*this);
}

bool PhysicsBody::isGravityEnabled() const {
    return parts_->gravity;
}

void PhysicsBody::setGravityEnable(bool value) {
    parts_->gravity = value;
}

bool PhysicsBody::isRotationEnabled() const {
    return parts_->rotation;
}

void PhysicsBody::setRotationEnable(bool value) {
    parts_->rotation = value;
    if (!value)
        cpBodySetAngularVelocity(parts_->body, 0);
    parts_->weigh();
}

float PhysicsBody::linearDamping() const {
    return parts_->linearDamping;
}

void PhysicsBody::setLinearDamping(float damping) {
    if (!std::isfinite(damping))
        return;
    parts_->linearDamping = damping;
}

float PhysicsBody::angularDamping() const {
    return parts_->angularDamping;
}

void PhysicsBody::setAngularDamping(float damping) {
    if (!std::isfinite(damping))
        return;
    parts_->angularDamping = damping;
}

Vec2 PhysicsBody::velocity() const {
    return vec(cpBodyGetVelocity(parts_->body));
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    if (parts_->dynamic && isFinite(velocity))
        cpBodySetVelocity(parts_->body, vect(velocity));
}

float PhysicsBody::angularVelocity() const {
    return static_cast<float>(cpBodyGetAngularVelocity(parts_->body));
}

void PhysicsBody::setAngularVelocity(float radians) {
    if (parts_->dynamic && parts_->rotation && std::isfinite(radians))
        cpBodySetAngularVelocity(parts_->body, radians);
}

void PhysicsBody::applyImpulse(Vec2 impulse, Vec2 offset) {
    if (parts_->dynamic && isFinite(impulse) && isFinite(offset))
        cpBodyApplyImpulseAtWorldPoint(parts_->body, vect(impulse),
                                       cpvadd(cpBodyGetPosition(parts_->body), vect(offset)));
}

void PhysicsBody::applyForce(Vec2 force, Vec2 offset) {
    if (!isFinite(force) || !isFinite(offset))
        return;
    parts_->force += force;
    parts_->torque += offset.cross(force);
}

void PhysicsBody::resetForces() {
    parts_->force = {};
    parts_->torque = 0;
}

float PhysicsBody::mass() const {
    return parts_->dynamic ? static_cast<float>(cpBodyGetMass(parts_->body)) : INFINITY;
}

void PhysicsBody::setMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass))
        return;
    parts_->fixedMass = mass;
    parts_->weigh();
}

float PhysicsBody::moment() const {
    return parts_->dynamic ? static_cast<float>(cpBodyGetMoment(parts_->body)) : INFINITY;
}

Vec2 PhysicsBody::position() const {
    const cpVect at = cpBodyGetPosition(parts_->body);
    // In a world whose origin follows its fixed bodies.
    if (parts_->world && !cpveql(parts_->world->insides().origin, cpvzero))
        return vec(cpvadd(at, parts_->world->insides().origin));
    return vec(at);
}

float PhysicsBody::rotation() const {
    return -static_cast<float>(cpBodyGetAngle(parts_->body)) * 180 / std::numbers::pi_v<float>;
}

std::uint32_t PhysicsBody::categoryBitmask() const {
    return parts_->category;
}

void PhysicsBody::setCategoryBitmask(std::uint32_t mask) {
    parts_->category = mask;
}

std::uint32_t PhysicsBody::contactTestBitmask() const {
    return parts_->contactTest;
}

void PhysicsBody::setContactTestBitmask(std::uint32_t mask) {
    parts_->contactTest = mask;
}

std::uint32_t PhysicsBody::collisionBitmask() const {
    return parts_->collision;
}

void PhysicsBody::setCollisionBitmask(std::uint32_t mask) {
    parts_->collision = mask;
}

const std::string& PhysicsBody::name() const {
    return parts_->name;
}

void PhysicsBody::setName(std::string name) {
    parts_->name = std::move(name);
}

PhysicsBody& setPhysicsBody(Node& node, std::unique_ptr<PhysicsBody> body) {
    auto& registry = service<BodyRegistry>();
    registry.prune();
    removePhysicsBody(node);
    ++attachments;
    body->parts().node = node;
    body->parts().nodeAddress = &node;
    PhysicsBody& attached = *body;
    registry.byNode[&node] = &attached;
    registry.bodies.push_back(std::move(body));
    return attached;
}

PhysicsBody* physicsBody(const Node& node) {
    auto* registry = findService<BodyRegistry>();
    if (!registry)
        return nullptr;
    const auto found = registry->byNode.find(&node);
    return found != registry->byNode.end() && found->second->node() == &node ? found->second : nullptr;
}

void removePhysicsBody(Node& node) {
    PhysicsBody* old = physicsBody(node);
    if (!old)
        return;
    auto& registry = service<BodyRegistry>();
    ++attachments;
    registry.byNode.erase(&node);
    const auto kept = std::ranges::find_if(registry.bodies, [old](const auto& body) { return body.get() == old; });
    std::unique_ptr<PhysicsBody> leaving = std::move(*kept);
    registry.bodies.erase(kept);
    retire(std::move(leaving));
}

std::uint64_t attachmentCount() {
    return attachments;
}

std::uint64_t kindChangeCount() {
    return kindChanges;
}

std::vector<PhysicsBody*> attachedBodies() {
    std::vector<PhysicsBody*> all;
    if (auto* registry = findService<BodyRegistry>()) {
        registry->prune();
        for (const auto& body : registry->bodies)
            all.push_back(body.get());
    }
    return all;
}

} // namespace nivaro
