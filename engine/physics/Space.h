#pragma once

// The Chipmunk side of a world. Only the physics sources include it.

#include "engine/physics/BodyParts.h"
#include "engine/physics/PhysicsWorld.h"

#include <cstdint>
#include <unordered_map>

namespace nivaro {

struct PhysicsWorld::Space {
    explicit Space(PhysicsWorld& world);
    ~Space();

    /// Whether bodies must wait with joining, leaving and changing kind until the step ends.
    bool isLocked() const;
    void join(PhysicsBody& body);
    void leave(PhysicsBody& body);
    void retype(PhysicsBody& body);
    void keepUntilStepEnds(std::unique_ptr<PhysicsBody> body);
    /// Does what had to wait for the end of the step.
    void settle();

    /// Two bodies that touch, from the begin of their contact to its separate.
    struct Touch {
        PhysicsBody* a;
        PhysicsBody* b;
        bool collides = false;
        bool reported = false;
        /// Counts the contacts of the world as they begin.
        std::uint64_t began = 0;
    };

    PhysicsWorld& world;
    cpSpace* space;
    std::vector<PhysicsBody*> members;
    std::unordered_map<const cpArbiter*, Touch> touches;
    std::uint64_t touchesBegun = 0;
    /// Chipmunk ends the contacts of one step, or of a body that leaves, in the order of a hash of the shapes'
    /// addresses, which differ from run to run. While it does, the ends wait here, to be told in the order in which
    /// their contacts began.
    std::vector<Touch> ended;
    int holdingEnds = 0;
    std::vector<PhysicsBody*> leaving;
    std::vector<PhysicsBody*> retyping;
    std::vector<std::unique_ptr<PhysicsBody>> retired;
    /// Nested removals, during which Chipmunk may call back.
    int busy = 0;
    /// While the world ends nobody hears of it.
    bool quiet = false;

    /// The frame that the last step belonged to, and the seconds already stepped in it.
    std::int64_t frame = -1;
    float steppedInFrame = 0;
    /// When the bodies were last let in or out.
    std::int64_t admittedFrame = -1;
    std::uint64_t admittedCount = 0;

    // A run of steps in one call, between which nothing runs but the world's own callbacks. As long as none is
    // called, the nodes stay as the world's steps leave them, and the next step need not look at them again.

    /// Whether some body's node lies under the node of a dynamic body, which the steps move.
    bool nests();

    bool inRun = false;
    /// The next step of the run goes on from what the bodies kept of their nodes.
    bool keepsNodes = false;
    /// A listener has been called during the present step.
    bool calledOut = false;
    bool nested = false;
    /// The fixed bodies have taken their places in this run.
    bool fixedPlaced = false;
    /// Chipmunk's places are the scene's less this. It follows the fixed bodies as their layer moves, so that they
    /// keep their places in Chipmunk and need not be indexed again; the other bodies are moved back by as much.
    cpVect origin = cpvzero;
    /// `nodeStopCount()` as the last step ended.
    std::uint64_t stopsSeen = 0;
    /// Counts the steps that looked at every node afresh.
    std::uint64_t pass = 0;
    /// The bodies whose `last` the run still owes.
    std::vector<PhysicsBody*> owing;
    /// The members as a step's pass over the nodes began, kept from step to step for its room.
    std::vector<PhysicsBody*> passing;

    /// A member that is not fixed, or that was let go, and its place in `members`.
    struct Moving {
        PhysicsBody* body;
        std::size_t index;
    };
    /// Those members in their order: while no node stops, the fixed bodies ask nothing of a step but their places.
    /// Worked out again once members join or leave, or change their kind.
    const std::vector<Moving>& movingMembers();
    /// Counts the joins and leaves.
    std::uint64_t memberChanges = 0;
    std::vector<Moving> moving;
    std::uint64_t movingMembersAt = ~std::uint64_t{0};
    std::uint64_t movingKindsAt = ~std::uint64_t{0};
    /// Whether the last pass over every member left a fixed one with a node unplaced, and the joins, leaves and
    /// changes of kind as it ended.
    bool fixedUnplaced = true;
    std::uint64_t passMembers = 0;
    std::uint64_t passKinds = 0;
    /// The moving members as a step's end began, kept for its room.
    std::vector<Moving> movingPassing;
};

/// Tells the listeners of the contacts that have ended and waited, in the order in which they began. A body's
/// integration calls it, so that they hear of them where Chipmunk would have told them, before the velocities of the
/// step.
void announceEndedContacts(PhysicsWorld& world);

/// All bodies given to nodes, in the order of making.
std::vector<PhysicsBody*> attachedBodies();
/// How often a body has been given or taken, to tell when to look at them again.
std::uint64_t attachmentCount();
/// How often a body has changed its kind or been let go, to tell when the world's list of moving members is stale.
std::uint64_t kindChangeCount();

} // namespace nivaro
