#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace nivaro {

class DrawList;
struct Matrix;
class Node;
class PhysicsBody;
class Scene;

/// Two bodies that touch, as the contact listeners see them. The first body is the one whose shape comes first in
/// the order circle, edge, polygon (boxes are polygons); between shapes of one kind, the body made first comes first.
/// The order holds from the begin to the separate of the contact.
class PhysicsContact {
public:
    PhysicsContact(PhysicsBody& a, PhysicsBody& b) : a(&a), b(&b) {}

    PhysicsBody& bodyA() const { return *a; }
    PhysicsBody& bodyB() const { return *b; }
    /// The bodies' nodes; null for a body whose node has gone.
    Node* nodeA() const;
    Node* nodeB() const;

private:
    PhysicsBody* a;
    PhysicsBody* b;
};

/// What a scene's contacts call. A missing function answers true. A begin that answers false leaves the pair apart
/// until they separate, and the separate still comes; a pre-solve that answers false leaves them apart for one step.
/// Contacts that end in the same step, or as the same body leaves, are told in the order in which they began.
struct ContactListener {
    std::function<bool(PhysicsContact&)> onContactBegin;
    /// Before every step in which the two still touch.
    std::function<bool(PhysicsContact&)> onContactPreSolve;
    std::function<void(PhysicsContact&)> onContactSeparate;
};

/// The bodies of one scene, in the scene's points, with y up. The scene owns it (`Scene::enablePhysics`). Unless
/// `setAutoStep(false)`, it steps once a frame in small sub-steps, after the per-frame timers; a mode that steps it
/// itself calls `step` as often as it likes. Before each step every body takes its place from its node, through all
/// of the node's ancestors; a node moved since the last step of the same frame spreads that move over the steps left
/// in the frame. After each step every dynamic body writes its place into its node, in its parent's space, unless
/// its node was moved during the step. Callbacks may remove nodes and bodies, add nodes, set velocities and
/// re-parent: a removed body takes part in no later event but the separates of its contacts.
class PhysicsWorld {
public:
    /// What the debug drawing shows.
    enum DebugDraw : unsigned { DebugNone = 0, DebugShapes = 1, DebugJoints = 2, DebugContacts = 4, DebugAll = 7 };

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Points a second squared; may change every frame. It starts at (0, -980).
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    bool isAutoStep() const { return autoStep; }
    void setAutoStep(bool value) { autoStep = value; }
    /// Advances by that many seconds, in one step.
    void step(float seconds);
    /// Advances by `times` steps of that many seconds, as that many calls of `step(seconds)` one after the other
    /// would, only faster: what a mode does once a frame.
    void step(float seconds, int times);

    /// The listener hears contacts while its owner runs, and ends with it. The answer identifies it to `stopListening`.
    const ContactListener* listen(Node& owner, ContactListener listener);
    void stopListening(const ContactListener* listener);

    unsigned debugDrawMask() const { return debugMask; }
    /// Draws the shapes and contacts above everything else in the scene.
    void setDebugDrawMask(unsigned mask);
    /// Draws what the mask asks for, in the scene's space.
    void drawDebug(DrawList& list, const Matrix& toWorld) const;

    /// Those that take part, in the order in which they joined.
    std::vector<PhysicsBody*> bodies() const;

    struct Space;
    /// Its insides, for the physics sources.
    Space& insides() const { return *space; }

private:
    friend struct ContactCalls;
    struct Hearer {
        Handle<Node> owner;
        std::unique_ptr<ContactListener> listener;
    };

    /// One step, of which `leftInFrame` seconds remain to be stepped in this frame, this one included.
    void advance(float seconds, float leftInFrame);
    void admitBodies();
    void follow(PhysicsBody& body, const Matrix& parentTransform, float share, float seconds);
    /// Moves the origin by what the layer of the fixed bodies moved, as the first of them shows.
    void followFixedLayer();
    /// A fixed body takes its place, and Chipmunk hears of it.
    void place(PhysicsBody& body, const Matrix& parentTransform);
    /// The same in a later step of a run, from what the body kept of its node.
    void followAgain(PhysicsBody& body, float share, float seconds);
    /// `kept`: in a run, as nothing but the steps moved the node and its ancestors since the last pass.
    void moveNode(PhysicsBody& body, bool kept);
    std::vector<const ContactListener*> liveListeners();

    Scene& scene;
    std::unique_ptr<Space> space;
    std::vector<Hearer> hearers;
    Handle<Node> debugNode;
    unsigned debugMask = DebugNone;
    bool autoStep = true;
};

} // namespace nivaro
