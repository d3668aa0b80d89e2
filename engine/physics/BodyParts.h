#pragma once

// What the physics sources share about a body's insides. Only they include it.

#include "engine/core/Handle.h"
#include "engine/core/Matrix.h"
#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <array>
#include <optional>
#include <vector>

namespace nivaro {

/// Where a node's content centre lies in the scene, how it is turned (radians, anticlockwise) and scaled; a negative
/// `scale.y` mirrors it.
struct Pose {
    Vec2 at;
    float angle = 0;
    Vec2 scale{1, 1};
};

/// A shape in the node's own points, relative to the centre of its content.
struct ShapeOutline {
    enum class Kind { Circle, Edge, Polygon };

    Kind kind;
    /// The centre of a circle, the two ends of an edge, or the corners of a polygon.
    std::vector<Vec2> points;
    /// A circle's radius, or half an edge's thickness.
    float radius = 0;
};

struct PhysicsBody::Parts {
    Parts();
    ~Parts();

    /// Whether it is to take part in no more events: removed, or its node gone or out of the scene.
    bool isGone() const;
    /// Sets the shapes' geometry for the node's scale, and the mass that follows from it.
    void shape(Vec2 scale);
    void weigh();
    /// Gives Chipmunk the body's kind, and weighs a dynamic one unless it has just been weighed as it is.
    void applyType(bool weighed = false);

    cpBody* body = nullptr;
    std::vector<cpShape*> shapes;
    std::vector<ShapeOutline> outlines;
    PhysicsMaterial material;
    /// Bodies made earlier have lower numbers.
    std::uint64_t serial = 0;

    Handle<Node> node;
    /// Where the node was, to find its entry once it has gone.
    const Node* nodeAddress = nullptr;
    PhysicsWorld* world = nullptr;
    bool retired = false;

    bool dynamic = true;
    /// Never dynamic; Chipmunk's static kind, placed by hand and reindexed when it moves.
    bool fixed = false;
    bool hollow = false;
    bool gravity = true;
    bool rotation = true;
    float linearDamping = 0;
    float angularDamping = 0;
    std::optional<float> fixedMass;
    Vec2 force;
    float torque = 0;
    std::uint32_t category = 0xFFFFFFFF;
    std::uint32_t contactTest = 0;
    std::uint32_t collision = 0xFFFFFFFF;
    std::string name;

    // Following the node

    bool placed = false;
    const Node* placedParent = nullptr;
    Pose last;
    /// The turning part of the transform from which a fixed body's `last` was worked out in full: across, then up.
    std::array<float, 4> placedAxes{};
    /// The parent's transform to the scene's space as of the last step.
    Matrix parentTransform;
    Vec2 builtScale{1, 1};
    /// The part of the node's moves that the body has still to make in this frame.
    Vec2 pendingMove;
    float pendingTurn = 0;
    /// Where a body that is not dynamic ends the present step.
    Vec2 target;
    float targetAngle = 0;
    /// Where the body was as the present step began.
    Vec2 stepStart;
    float stepStartAngle = 0;
    /// The node as the last step left it, to tell whether a callback moved it.
    Vec2 nodePosition;
    float nodeRotation = 0;

    // Within a run of steps, between which only the world's own callbacks run

    /// Its last look at its node went the whole way, so that the next step of the run may go on from what it kept.
    bool steady = false;
    /// The steps of the run moved the node and `last` is still to be worked out from it.
    bool owesPose = false;
    /// From the scene's space to the parent's, without the move, and whether the parent mirrors: as of the pass of
    /// the steps that `toParentPass` counts.
    Matrix toParent;
    bool toParentFinite = true;
    bool mirrored = false;
    std::uint64_t toParentPass = 0;
};

/// The body of a Chipmunk shape or body.
inline PhysicsBody& owner(const cpShape* shape) {
    return *static_cast<PhysicsBody*>(cpShapeGetUserData(shape));
}

} // namespace nivaro
