#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace nivaro {

class Node;
class PhysicsWorld;

/// How a body weighs, bounces and slides. Two bodies in contact multiply their restitutions and their frictions, so
/// a body of restitution 0 comes to rest on anything.
struct PhysicsMaterial {
    /// Mass per square point.
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

/// What makes a node take part in its scene's physics: shapes placed about the centre of the node's content, which
/// follow the node, and for a dynamic body move it. Units are points, seconds and radians; a body's mass is its
/// density times its area in square points, and a body of density 0 weighs one unit. Values that are not finite are
/// ignored. Attach it with `setPhysicsBody`.
///
///     auto& body = setPhysicsBody(ball, PhysicsBody::createCircle(15, {.density = 1000, .restitution = 0}));
///     body.setContactTestBitmask(1);
class PhysicsBody {
public:
    static std::unique_ptr<PhysicsBody> createCircle(float radius, const PhysicsMaterial& material = {},
                                                     Vec2 offset = {});
    static std::unique_ptr<PhysicsBody> createBox(Size size, const PhysicsMaterial& material = {}, Vec2 offset = {});
    /// Corners in either winding; repeated corners are dropped and a dent is filled to the convex hull.
    static std::unique_ptr<PhysicsBody> createPolygon(std::span<const Vec2> corners,
                                                      const PhysicsMaterial& material = {}, Vec2 offset = {});
    /// Four walls `border` thick on the outline of the box, hollow inside. Never dynamic.
    static std::unique_ptr<PhysicsBody> createEdgeBox(Size size, const PhysicsMaterial& material = {}, float border = 1,
                                                      Vec2 offset = {});
    ~PhysicsBody();

    /// The node that it is attached to; null before it is attached and after the node has gone.
    Node* node() const;
    /// The world of the node's scene while it takes part; null otherwise.
    PhysicsWorld* world() const;

    /// A dynamic body moves by its velocity and writes its place into its node after every step; any other body
    /// only follows its node, pushing dynamic ones out of its way. Bodies start dynamic.
    bool isDynamic() const;
    void setDynamic(bool value);
    /// A fixed body is not dynamic, as a piece of ground is, and meets what such a body meets; the steps pass it by. It
    /// takes its place from its node once a call of `PhysicsWorld::step`, before the first step, and jumps there,
    /// pushing nothing out of its way: a node that a callback moves, or that lies under a dynamic body's node, carries
    /// its body along at the next call. Fixed bodies whose layer only moves cost a step nothing; a layer that scales
    /// or turns has each of them reshaped and indexed again, once a call.
    bool isFixed() const;
    /// A fixed body that is made dynamic is no longer fixed, and one that is no longer fixed stays not dynamic.
    void setFixed(bool value);
    bool isGravityEnabled() const;
    void setGravityEnable(bool value);
    /// A body that may not turn keeps its node's rotation.
    bool isRotationEnabled() const;
    void setRotationEnable(bool value);
    /// The fraction of speed lost per second is about the damping, as v / (1 + seconds x damping).
    float linearDamping() const;
    void setLinearDamping(float damping);
    float angularDamping() const;
    void setAngularDamping(float damping);

    /// Points a second in the scene's space, without a limit.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Radians a second, anticlockwise.
    float angularVelocity() const;
    void setAngularVelocity(float radians);
    /// Mass times points a second, at the centre or at an offset from it in the scene's space.
    void applyImpulse(Vec2 impulse, Vec2 offset = {});
    /// Acts on every step until `resetForces`, at the centre or at an offset from it in the scene's space.
    void applyForce(Vec2 force, Vec2 offset = {});
    void resetForces();
    float mass() const;
    /// Fixes the mass, which then no longer follows the density and the node's scale.
    void setMass(float mass);
    float moment() const;

    /// The centre in the scene's space, and the turn in degrees clockwise, as of the last step.
    Vec2 position() const;
    float rotation() const;

    // A pair of bodies collides only when each one's category meets the other's collision mask, and is reported to
    // the contact listeners only when each one's category meets the other's contact-test mask.

    std::uint32_t categoryBitmask() const;
    void setCategoryBitmask(std::uint32_t mask);
    std::uint32_t contactTestBitmask() const;
    void setContactTestBitmask(std::uint32_t mask);
    std::uint32_t collisionBitmask() const;
    void setCollisionBitmask(std::uint32_t mask);

    const std::string& name() const;
    void setName(std::string name);

    /// Its insides, for the physics sources.
    struct Parts;
    explicit PhysicsBody(std::unique_ptr<Parts> parts);
    Parts& parts() const { return *parts_; }

private:
    void setKind(bool dynamic, bool fixed);

    std::unique_ptr<Parts> parts_;
};

/// Gives the node its body, in place of any that it had, and answers it. The node keeps it until it goes.
PhysicsBody& setPhysicsBody(Node& node, std::unique_ptr<PhysicsBody> body);
/// The node's body, or null.
PhysicsBody* physicsBody(const Node& node);
/// Takes the node's body away; it ends its contacts as it goes.
void removePhysicsBody(Node& node);

} // namespace nivaro
