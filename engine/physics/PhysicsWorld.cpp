#include "engine/physics/PhysicsWorld.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Services.h"
#include "engine/physics/DebugPen.h"
#include "engine/physics/Space.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeStops.h"

#include <chipmunk/chipmunk_structs.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <numbers>
#include <utility>

namespace nivaro {
namespace {

/// Automatic stepping divides a frame into this many steps, so that a ball at 1900 points a second moves 8 points a
/// step and cannot pass through a wall 4 points thick.
constexpr int autoStepsPerFrame = 4;
constexpr Vec2 defaultGravity{0, -980};
/// A node moved further than this in one frame was put somewhere new rather than moved there, and its body jumps.
constexpr float largestSpreadMove = 200;
/// A fixed body this close to where its node wants it stays: the poses of nodes far out in a long layer are no finer.
constexpr cpFloat fixedSlack = 0.01;

cpVect vect(Vec2 point) {
    return cpv(point.x, point.y);
}

Vec2 vec(cpVect point) {
    return {point.x, point.y};
}

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Chipmunk's getters, read in place: the steps read every body's place several times. The place is worked out from
// the transform as the library's own getter does, to the same bits.

cpVect placeOf(const cpBody* body) {
    return cpTransformPoint(body->transform, cpvzero);
}

cpFloat angleOf(const cpBody* body) {
    return body->a;
}

cpVect velocityOf(const cpBody* body) {
    return body->v;
}

cpFloat spinOf(const cpBody* body) {
    return body->w;
}

/// Whether the two hold the same bits, zeros of either sign told apart.
bool sameFloat(float one, float other) {
    return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other);
}

bool same(cpFloat one, cpFloat other) {
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
}

bool same(cpVect one, cpVect other) {
    return same(one.x, other.x) && same(one.y, other.y);
}

bool isZero(cpFloat value) {
    return same(value, 0.0);
}

bool isZero(cpVect value) {
    return same(value, cpvzero);
}

Pose poseOf(const Node& node, const Matrix& toWorld) {
    const Size size = node.size();
    const Vec2 across{toWorld.m[0], toWorld.m[1]};
    const Vec2 up{toWorld.m[4], toWorld.m[5]};
    const float turn = across.cross(up);
    return {toWorld.apply({size.width / 2, size.height / 2}),
            across.angle(),
            {across.length(), turn < 0 ? -up.length() : up.length()}};
}

/// An entry of the product of two transforms, summed in the order in which their full product sums it.
float entryOf(const Matrix& one, const Matrix& other, int column, int row) {
    const float* a = one.m;
    const float* b = other.m;
    return a[row] * b[4 * column] + a[4 + row] * b[4 * column + 1] + a[8 + row] * b[4 * column + 2] +
           a[12 + row] * b[4 * column + 3];
}

/// The scale of `poseOf(node, parent * node.localTransform())`, to the same bits, from the turning part alone. A node
/// turned only in its plane has its axes turned and scaled, and the rest of its transform adds no more than zeros of
/// either sign to them, which change neither the lengths nor which way the axes turn.
Vec2 scaleOf(const Matrix& parent, const Node& node) {
    Vec2 across;
    Vec2 up;
    if (const Vec3 turn = node.rotation3D(); turn.x != 0 || turn.y != 0) {
        const Matrix local = node.localTransform();
        across = {entryOf(parent, local, 0, 0), entryOf(parent, local, 0, 1)};
        up = {entryOf(parent, local, 1, 0), entryOf(parent, local, 1, 1)};
    } else {
        const Matrix rotation = Matrix::rotation(turn.z);
        const Vec2 ownAcross = Vec2{rotation.m[0], rotation.m[1]} * node.scaleX();
        const Vec2 ownUp = Vec2{rotation.m[4], rotation.m[5]} * node.scaleY();
        const float* a = parent.m;
        across = {a[0] * ownAcross.x + a[4] * ownAcross.y, a[1] * ownAcross.x + a[5] * ownAcross.y};
        up = {a[0] * ownUp.x + a[4] * ownUp.y, a[1] * ownUp.x + a[5] * ownUp.y};
    }
    const float turn = across.cross(up);
    return {across.length(), turn < 0 ? -up.length() : up.length()};
}

Matrix parentTransformOf(const Node& node) {
    return node.parent() ? node.parent()->worldTransform() : Matrix{};
}

/// Whether a parent with this transform to the world shows its children mirrored.
bool mirrors(const Matrix& toWorld) {
    return toWorld.m[0] * toWorld.m[5] - toWorld.m[1] * toWorld.m[4] < 0;
}

const Scene* sceneOf(const Node& node) {
    const Node* root = &node;
    while (root->parent())
        root = root->parent();
    return dynamic_cast<const Scene*>(root);
}

int rank(const cpShape* shape) {
    const auto& outlines = owner(shape).parts().outlines;
    return outlines.empty() ? 0 : static_cast<int>(outlines.front().kind);
}

/// Whether the shape comes first in a contact: circles, then edges, then polygons, then by the age of the body.
bool comesFirst(const cpShape* one, const cpShape* other) {
    const auto key = [](const cpShape* shape) { return std::pair{rank(shape), owner(shape).parts().serial}; };
    return key(one) <= key(other);
}

/// The radians from one angle to another, the short way round.
float turnBetween(float from, float to) {
    return std::remainder(to - from, 2 * std::numbers::pi_v<float>);
}

/// Moves the body by its share of what its node still has to move in this frame, and notes where the step starts.
void spread(PhysicsBody::Parts& parts, float share, float seconds, bool jumps) {
    cpBody* cp = parts.body;
    const Vec2 move = parts.pendingMove * share;
    const float turn = parts.pendingTurn * share;
    parts.pendingMove -= move;
    parts.pendingTurn -= turn;
    if (parts.dynamic) {
        if (move != Vec2{})
            cpBodySetPosition(cp, cpvadd(placeOf(cp), vect(move)));
        if (turn != 0)
            cpBodySetAngle(cp, angleOf(cp) + turn);
    } else {
        parts.target = vec(placeOf(cp)) + move;
        parts.targetAngle = static_cast<float>(angleOf(cp)) + turn;
        if (jumps) {
            cpBodySetPosition(cp, vect(parts.target));
            cpBodySetAngle(cp, parts.targetAngle);
        } else {
            // A move of its own has a speed, which pushes what it meets and does not just put it aside. A body that
            // stands still mostly has it already.
            if (const cpVect velocity = vect(move / seconds); !same(velocityOf(cp), velocity))
                cpBodySetVelocity(cp, velocity);
            if (const cpFloat spin = turn / seconds; !same(spinOf(cp), spin))
                cpBodySetAngularVelocity(cp, spin);
        }
    }
    parts.stepStart = vec(placeOf(cp));
    parts.stepStartAngle = static_cast<float>(angleOf(cp));
}

/// Works out the poses that the steps of a run left owing, from the nodes as those steps left them: before anything
/// else may move a node, and as the run ends.
void payPoses(PhysicsWorld::Space& space) {
    for (PhysicsBody* body : space.owing) {
        auto& parts = body->parts();
        parts.owesPose = false;
        if (const Node* node = parts.node.get())
            parts.last = poseOf(*node, parts.parentTransform * node->localTransform());
    }
    space.owing.clear();
}

/// Steps taken in one call: between them only the world's callbacks run, and those end what the bodies keep.
class Run {
public:
    explicit Run(PhysicsWorld::Space& space) : space(space), owns(!space.inRun) {
        if (owns) {
            space.inRun = true;
            space.keepsNodes = false;
            space.fixedPlaced = false;
        }
    }
    ~Run() {
        if (!owns)
            return;
        space.inRun = false;
        space.keepsNodes = false;
        payPoses(space);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

private:
    PhysicsWorld::Space& space;
    bool owns;
};

} // namespace

// Contacts

/// Tells the world's listeners of a contact.
struct ContactCalls {
    /// Asks every listener; all must agree.
    static bool ask(PhysicsWorld& world, const PhysicsWorld::Space::Touch& touch,
                    std::function<bool(PhysicsContact&)> ContactListener::*call) {
        callingOut(world);
        PhysicsContact contact(*touch.a, *touch.b);
        bool answer = true;
        for (const ContactListener* listener : world.liveListeners())
            if (listener->*call && !(listener->*call)(contact))
                answer = false;
        return answer;
    }

    static void announce(PhysicsWorld& world, const PhysicsWorld::Space::Touch& touch) {
        callingOut(world);
        PhysicsContact contact(*touch.a, *touch.b);
        for (const ContactListener* listener : world.liveListeners())
            if (listener->onContactSeparate)
                listener->onContactSeparate(contact);
    }

    static void announceEnded(PhysicsWorld& world) {
        auto& space = *world.space;
        if (space.ended.empty())
            return;
        std::vector<PhysicsWorld::Space::Touch> ended = std::exchange(space.ended, {});
        std::ranges::sort(ended, {}, &PhysicsWorld::Space::Touch::began);
        for (const auto& touch : ended)
            announce(world, touch);
    }

    /// A listener may read and move any node.
    static void callingOut(PhysicsWorld& world) {
        world.space->calledOut = true;
        payPoses(*world.space);
    }
};

namespace {

PhysicsWorld::Space& spaceOf(void* data) {
    return *static_cast<PhysicsWorld::Space*>(data);
}

cpBool begin(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    auto& space = spaceOf(data);
    CP_ARBITER_GET_SHAPES(arbiter, one, other);
    if (!comesFirst(one, other))
        std::swap(one, other);
    PhysicsWorld::Space::Touch touch{&owner(one), &owner(other)};
    touch.began = ++space.touchesBegun;
    const auto& a = touch.a->parts();
    const auto& b = touch.b->parts();
    touch.collides = (a.category & b.collision) && (b.category & a.collision);
    const bool reports = (a.category & b.contactTest) && (b.category & a.contactTest);
    bool accepted = true;
    if (reports && !a.isGone() && !b.isGone() && !space.quiet) {
        touch.reported = true;
        accepted = ContactCalls::ask(space.world, touch, &ContactListener::onContactBegin);
    }
    if (!accepted)
        touch.collides = false;
    space.touches[arbiter] = touch;
    return touch.collides && !a.isGone() && !b.isGone();
}

cpBool preSolve(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    auto& space = spaceOf(data);
    const auto found = space.touches.find(arbiter);
    if (found == space.touches.end() || !found->second.collides)
        return cpFalse;
    const auto& touch = found->second;
    if (touch.a->parts().isGone() || touch.b->parts().isGone())
        return cpFalse;
    // Two bodies that are not dynamic cannot push each other, so there is nothing to solve between them.
    if (!touch.reported || space.quiet || (!touch.a->parts().dynamic && !touch.b->parts().dynamic))
        return cpTrue;
    return ContactCalls::ask(space.world, touch, &ContactListener::onContactPreSolve);
}

void separate(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    auto& space = spaceOf(data);
    const auto found = space.touches.find(arbiter);
    if (found == space.touches.end())
        return;
    const auto touch = found->second;
    space.touches.erase(found);
    if (!touch.reported || space.quiet)
        return;
    if (space.holdingEnds > 0)
        space.ended.push_back(touch);
    else
        ContactCalls::announce(space.world, touch);
}

} // namespace

// The space

namespace {

/// A new Chipmunk space. The library's first one announces itself on standard output, where the driver's answers go,
/// so that one is made with standard output shut.
cpSpace* newSpace() {
    static std::once_flag announced;
    std::call_once(announced, [] {
        std::fflush(stdout);
        const int kept = dup(STDOUT_FILENO);
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (kept < 0 || sink < 0)
            return;
        dup2(sink, STDOUT_FILENO);
        cpSpaceFree(cpSpaceNew());
        std::fflush(stdout);
        dup2(kept, STDOUT_FILENO);
        close(sink);
        close(kept);
    });
    return cpSpaceNew();
}

} // namespace

PhysicsWorld::Space::Space(PhysicsWorld& world) : world(world), space(newSpace()) {
    cpSpaceSetGravity(space, vect(defaultGravity));
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
    handler->beginFunc = begin;
    handler->preSolveFunc = preSolve;
    handler->separateFunc = separate;
    handler->userData = this;
}

PhysicsWorld::Space::~Space() {
    quiet = true;
    retired.clear();
    while (!members.empty())
        leave(*members.back());
    cpSpaceFree(space);
}

bool PhysicsWorld::Space::isLocked() const {
    return cpSpaceIsLocked(space) || busy > 0;
}

void PhysicsWorld::Space::join(PhysicsBody& body) {
    auto& parts = body.parts();
    parts.world = &world;
    parts.placed = false;
    parts.pendingMove = {};
    parts.pendingTurn = 0;
    cpSpaceAddBody(space, parts.body);
    for (cpShape* shape : parts.shapes)
        cpSpaceAddShape(space, shape);
    members.push_back(&body);
    ++memberChanges;
}

void PhysicsWorld::Space::leave(PhysicsBody& body) {
    if (isLocked()) {
        if (std::ranges::find(leaving, &body) == leaving.end())
            leaving.push_back(&body);
        return;
    }
    auto& parts = body.parts();
    ++busy;
    ++holdingEnds;
    for (cpShape* shape : parts.shapes)
        cpSpaceRemoveShape(space, shape);
    cpSpaceRemoveBody(space, parts.body);
    --holdingEnds;
    ContactCalls::announceEnded(world);
    --busy;
    parts.world = nullptr;
    std::erase(members, &body);
    ++memberChanges;
    std::erase(leaving, &body);
    std::erase(retyping, &body);
    if (std::exchange(parts.owesPose, false))
        std::erase(owing, &body);
}

const std::vector<PhysicsWorld::Space::Moving>& PhysicsWorld::Space::movingMembers() {
    if (movingMembersAt != memberChanges || movingKindsAt != kindChangeCount()) {
        movingMembersAt = memberChanges;
        movingKindsAt = kindChangeCount();
        moving.clear();
        for (std::size_t i = 0; i < members.size(); ++i)
            if (const auto& parts = members[i]->parts(); !parts.fixed || parts.retired)
                moving.push_back({members[i], i});
    }
    return moving;
}

bool PhysicsWorld::Space::nests() {
    // A dynamic body is never fixed, and only bodies that are not fixed are looked at under them.
    std::vector<const Node*> moved;
    for (const Moving& each : movingMembers())
        if (each.body->parts().dynamic && each.body->parts().node)
            moved.push_back(each.body->parts().node.get());
    std::ranges::sort(moved);
    for (const Moving& each : movingMembers())
        if (const Node* node = each.body->parts().node.get(); node && !each.body->parts().fixed)
            for (const Node* above = node->parent(); above && !moved.empty(); above = above->parent())
                if (std::ranges::binary_search(moved, above))
                    return true;
    return false;
}

void PhysicsWorld::Space::retype(PhysicsBody& body) {
    if (std::ranges::find(retyping, &body) == retyping.end())
        retyping.push_back(&body);
}

void PhysicsWorld::Space::keepUntilStepEnds(std::unique_ptr<PhysicsBody> body) {
    leave(*body);
    retired.push_back(std::move(body));
}

void PhysicsWorld::Space::settle() {
    while (!isLocked() && (!leaving.empty() || !retyping.empty() || !retired.empty())) {
        for (PhysicsBody* body : std::exchange(retyping, {}))
            body->parts().applyType();
        for (PhysicsBody* body : std::exchange(leaving, {}))
            leave(*body);
        std::exchange(retired, {}).clear();
    }
}

// The world

PhysicsWorld::PhysicsWorld(Scene& scene) : scene(scene), space(std::make_unique<Space>(*this)) {
    scene.schedule("physics", 0, [this](float seconds) {
        if (!autoStep)
            return;
        const Run run(*space);
        for (int i = 0; i < autoStepsPerFrame; ++i)
            advance(seconds / autoStepsPerFrame,
                    seconds * static_cast<float>(autoStepsPerFrame - i) / autoStepsPerFrame);
    });
}

PhysicsWorld::~PhysicsWorld() {
    scene.unschedule("physics");
}

Vec2 PhysicsWorld::gravity() const {
    return vec(cpSpaceGetGravity(space->space));
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    if (!isFinite(gravity))
        return;
    cpSpaceSetGravity(space->space, vect(gravity));
}

void PhysicsWorld::step(float seconds) {
    std::int64_t frame = 0;
    if (auto* running = findService<Director>())
        frame = running->frame();
    if (frame != space->frame) {
        space->frame = frame;
        space->steppedInFrame = 0;
    }
    advance(seconds, frameTime - space->steppedInFrame);
    space->steppedInFrame += seconds;
}

void PhysicsWorld::step(float seconds, int times) {
    const Run run(*space);
    for (int i = 0; i < times; ++i)
        step(seconds);
}

void PhysicsWorld::advance(float seconds, float leftInFrame) {
    if (!(seconds > 0) || space->isLocked())
        return;
    bool keepsNodes = std::exchange(space->keepsNodes, false);
    space->calledOut = false;
    // Nodes join and leave between frames, or when a body was given or taken.
    const std::int64_t frame = findService<Director>() ? director().frame() : 0;
    if (frame != space->admittedFrame || attachmentCount() != space->admittedCount) {
        space->admittedFrame = frame;
        space->admittedCount = attachmentCount();
        admitBodies();
        keepsNodes = false;
    }
    // A move of a node is spread over the steps left in its frame.
    const float share = leftInFrame <= seconds * 1.001f ? 1 : seconds / leftInFrame;
    // Fixed bodies take their places once a run, and those that joined or changed their kind since, at once.
    const bool placesFixed = !space->inRun || !space->fixedPlaced;
    space->fixedPlaced = space->inRun;
    if (placesFixed && !keepsNodes)
        followFixedLayer();
    // Bodies mostly come in runs with one parent, whose transform is then worked out once.
    const Node* lastParent = nullptr;
    Matrix lastTransform;
    const auto parentTransform = [&](const Node& node) -> const Matrix& {
        const Node* parent = node.parent();
        if (parent != lastParent || !parent) {
            lastParent = parent;
            lastTransform = parentTransformOf(node);
        }
        return lastTransform;
    };
    const auto followKept = [&](PhysicsBody& body) {
        if (!body.parts().fixed)
            followAgain(body, share, seconds);
        else if (!body.parts().placed && body.parts().node)
            place(body, parentTransform(*body.parts().node));
    };
    if (keepsNodes && !space->fixedUnplaced && space->passMembers == space->memberChanges &&
        space->passKinds == kindChangeCount()) {
        // Every fixed body has kept its place since the last pass over all, so only the others are looked at.
        for (const Space::Moving& each : space->movingMembers())
            followKept(*each.body);
    } else if (keepsNodes) {
        for (PhysicsBody* body : space->members)
            followKept(*body);
    } else {
        ++space->pass;
        bool fixedUnplaced = false;
        for (PhysicsBody* body : space->members) {
            if (!body->parts().node)
                continue;
            if (!body->parts().fixed) {
                follow(*body, parentTransform(*body->parts().node), share, seconds);
            } else if (placesFixed || !body->parts().placed) {
                place(*body, parentTransform(*body->parts().node));
                fixedUnplaced = fixedUnplaced || !body->parts().placed;
            }
        }
        space->fixedUnplaced = fixedUnplaced;
        space->passMembers = space->memberChanges;
        space->passKinds = kindChangeCount();
        if (space->inRun)
            space->nested = space->nests();
    }
    ++space->holdingEnds;
    cpSpaceStep(space->space, seconds);
    --space->holdingEnds;
    // Without a body to integrate, the ends wait until the step is over; still no body leaves while they are told.
    ++space->busy;
    ContactCalls::announceEnded(*this);
    --space->busy;
    // A body that is not dynamic ends the step still, where its node put it; most already are.
    for (const Space::Moving& each : space->movingMembers())
        if (const auto& parts = each.body->parts(); !parts.dynamic && !parts.fixed) {
            cpBody* cp = parts.body;
            if (!isZero(velocityOf(cp)))
                cpBodySetVelocity(cp, cpvzero);
            if (!isZero(spinOf(cp)))
                cpBodySetAngularVelocity(cp, 0);
            const cpVect target = vect(parts.target);
            if (!same(placeOf(cp), target))
                cpBodySetPosition(cp, target);
            if (!same(angleOf(cp), parts.targetAngle))
                cpBodySetAngle(cp, parts.targetAngle);
        }
    space->settle();
    // A body that leaves may call out, so the pass goes over the members as they were; the copy is kept for the next.
    // A fixed body is gone only once removed, which leaves at once or as the step ends, or once its node stops or
    // goes: while no node has since the last pass, the others alone are looked at.
    const bool fixedMayGo = nodeStopCount() != space->stopsSeen;
    space->stopsSeen = nodeStopCount();
    std::vector<PhysicsBody*> passing = std::exchange(space->passing, {});
    passing.assign(space->members.begin(), space->members.end());
    const auto pass = [&](PhysicsBody& body) {
        if (const auto& parts = body.parts(); parts.fixed && !fixedMayGo && !parts.retired)
            return;
        else if (parts.isGone())
            space->leave(body);
        else if (parts.dynamic)
            moveNode(body, space->inRun && !space->calledOut && !space->nested && parts.steady);
    };
    std::size_t next = 0;
    if (!fixedMayGo) {
        // The fixed bodies that have not been let go are passed over, unless one changes its kind or is let go on the
        // way, after which every member is looked at again from there.
        std::vector<Space::Moving> moving = std::exchange(space->movingPassing, {});
        moving.assign(space->movingMembers().begin(), space->movingMembers().end());
        const std::uint64_t kinds = kindChangeCount();
        next = passing.size();
        for (const Space::Moving& each : moving) {
            pass(*each.body);
            if (kindChangeCount() != kinds) {
                next = each.index + 1;
                break;
            }
        }
        space->movingPassing = std::move(moving);
    }
    for (; next < passing.size(); ++next)
        pass(*passing[next]);
    space->passing = std::move(passing);
    space->keepsNodes = space->inRun && !space->calledOut && !space->nested;
}

void announceEndedContacts(PhysicsWorld& world) {
    ContactCalls::announceEnded(world);
}

void PhysicsWorld::admitBodies() {
    // Bodies mostly come in runs with one parent, whose scene is then looked for once; a body that joins or leaves
    // may call out, so the next looks again.
    const Node* lastParent = nullptr;
    bool parentInScene = false;
    for (PhysicsBody* body : attachedBodies()) {
        const Node* node = body->node();
        bool belongs = false;
        if (node && node->isRunning()) {
            const Node* parent = node->parent();
            if (!parent || parent != lastParent) {
                lastParent = parent;
                parentInScene = sceneOf(*node) == &scene;
            }
            belongs = parentInScene;
        }
        if (belongs && !body->parts().world) {
            space->join(*body);
            lastParent = nullptr;
        } else if (!belongs && body->parts().world == this) {
            space->leave(*body);
            lastParent = nullptr;
        }
    }
    space->settle();
}

void PhysicsWorld::follow(PhysicsBody& body, const Matrix& parentTransform, float share, float seconds) {
    auto& parts = body.parts();
    const Node& node = *parts.node;
    const Pose pose = poseOf(node, parentTransform * node.localTransform());
    parts.steady = false;
    if (!isFinite(pose.at) || !std::isfinite(pose.angle) || !isFinite(pose.scale))
        return;
    // What moves with an ancestor, such as a scrolling layer, moves at once and all together; only a node's own move
    // is spread.
    bool jumps = false;
    if (!std::ranges::equal(parentTransform.m, parts.parentTransform.m)) {
        parts.parentTransform = parentTransform;
        jumps = true;
    }
    if (pose.scale != parts.builtScale) {
        // The new size holds at once, and so must the place, or the body would open a gap to what it touches.
        parts.shape(pose.scale);
        jumps = true;
    }
    if (jumps)
        share = 1;
    cpBody* cp = parts.body;
    if (!parts.placed || node.parent() != parts.placedParent ||
        (parts.pendingMove + pose.at - parts.last.at).length() > largestSpreadMove) {
        parts.placed = true;
        parts.placedParent = node.parent();
        // Bodies that are not dynamic and share a parent, such as the pieces of a terrain, never meet: that spares
        // the step their pairs.
        const auto group = parts.dynamic ? CP_NO_GROUP : reinterpret_cast<cpGroup>(node.parent());
        for (cpShape* shape : parts.shapes)
            cpShapeSetFilter(shape, cpShapeFilterNew(group, CP_ALL_CATEGORIES, CP_ALL_CATEGORIES));
        parts.pendingMove = {};
        parts.pendingTurn = 0;
        cpBodySetPosition(cp, cpvsub(vect(pose.at), space->origin));
        cpBodySetAngle(cp, pose.angle);
    } else {
        parts.pendingMove += pose.at - parts.last.at;
        parts.pendingTurn += turnBetween(parts.last.angle, pose.angle);
    }
    parts.last = pose;
    spread(parts, share, seconds, jumps);
    parts.nodePosition = node.position();
    parts.nodeRotation = node.rotation();
    parts.steady = true;
}

void PhysicsWorld::followFixedLayer() {
    for (PhysicsBody* body : space->members) {
        const auto& parts = body->parts();
        if (!parts.fixed || !parts.placed || !parts.node || parts.node->parent() != parts.placedParent)
            continue;
        const Node& node = *parts.node;
        const Pose pose = poseOf(node, parentTransformOf(node) * node.localTransform());
        // A layer that turned or scaled moves every fixed body under it anyway.
        if (!isFinite(pose.at) || pose.angle != parts.last.angle || pose.scale != parts.last.scale)
            return;
        const cpVect shift = cpvsub(vect(pose.at), vect(parts.last.at));
        if (isZero(shift))
            return;
        space->origin = cpvadd(space->origin, shift);
        for (PhysicsBody* other : space->members)
            if (auto& moved = other->parts(); !moved.fixed) {
                cpBodySetPosition(moved.body, cpvsub(cpBodyGetPosition(moved.body), shift));
                moved.target -= vec(shift);
                moved.stepStart -= vec(shift);
            }
        return;
    }
}

void PhysicsWorld::place(PhysicsBody& body, const Matrix& parentTransform) {
    auto& parts = body.parts();
    const Node& node = *parts.node;
    // Of the transform, the pose reads the turning part and the move. Where the turning part is the same as when the
    // body was last placed, as it is while only a layer above it moves, so are the pose's angle and scale.
    const Matrix local = node.localTransform();
    const std::array<float, 4> axes{entryOf(parentTransform, local, 0, 0), entryOf(parentTransform, local, 0, 1),
                                    entryOf(parentTransform, local, 1, 0), entryOf(parentTransform, local, 1, 1)};
    const bool turnedAsBefore =
        parts.placed && node.parent() == parts.placedParent && std::ranges::equal(axes, parts.placedAxes, sameFloat);
    Pose pose;
    if (turnedAsBefore) {
        const Vec2 centre{node.size().width / 2, node.size().height / 2};
        const float moveX = entryOf(parentTransform, local, 3, 0), moveY = entryOf(parentTransform, local, 3, 1);
        pose = {{axes[0] * centre.x + axes[2] * centre.y + moveX, axes[1] * centre.x + axes[3] * centre.y + moveY},
                parts.last.angle,
                parts.last.scale};
    } else {
        pose = poseOf(node, parentTransform * local);
    }
    if (!isFinite(pose.at) || !std::isfinite(pose.angle) || !isFinite(pose.scale))
        return;
    parts.placedAxes = axes;
    const cpVect at = cpvsub(vect(pose.at), space->origin);
    bool moved = !parts.placed || cpvdist(cpBodyGetPosition(parts.body), at) > fixedSlack ||
                 cpBodyGetAngle(parts.body) != pose.angle;
    if (pose.scale != parts.builtScale) {
        parts.shape(pose.scale);
        moved = true;
    }
    if (!parts.placed || node.parent() != parts.placedParent) {
        parts.placed = true;
        parts.placedParent = node.parent();
        const auto group = reinterpret_cast<cpGroup>(node.parent());
        for (cpShape* shape : parts.shapes)
            cpShapeSetFilter(shape, cpShapeFilterNew(group, CP_ALL_CATEGORIES, CP_ALL_CATEGORIES));
    }
    parts.last = pose;
    parts.parentTransform = parentTransform;
    if (!moved)
        return;
    cpBodySetPosition(parts.body, at);
    // Setting the place worked out the transform at the angle that the body has, mostly the one that it keeps.
    if (cpBodyGetAngle(parts.body) != pose.angle)
        cpBodySetAngle(parts.body, pose.angle);
    // Chipmunk keeps the shapes of static bodies where they were until told.
    cpSpaceReindexShapesForBody(space->space, parts.body);
}

void PhysicsWorld::followAgain(PhysicsBody& body, float share, float seconds) {
    auto& parts = body.parts();
    if (!parts.node)
        return;
    // Far from a move that makes the body jump, the node that only the steps moved adds nothing to what it still has
    // to move, and its parent stands as it was. A turn, which the pose holds, may change the scale that the rounding
    // makes of the transform, which then reshapes the body as in any step.
    const Vec2 at = parts.stepStart;
    if (parts.steady && parts.placed &&
        (parts.pendingMove == Vec2{} ? 0.0f : parts.pendingMove.length()) + 1e-6f * (std::abs(at.x) + std::abs(at.y)) <
            largestSpreadMove / 2) {
        const bool rescaled = parts.last.scale != parts.builtScale;
        if (rescaled)
            parts.shape(parts.last.scale);
        spread(parts, rescaled ? 1 : share, seconds, rescaled);
        return;
    }
    if (std::exchange(parts.owesPose, false)) {
        std::erase(space->owing, &body);
        const Node& node = *parts.node;
        parts.last = poseOf(node, parts.parentTransform * node.localTransform());
    }
    follow(body, parentTransformOf(*parts.node), share, seconds);
}

void PhysicsWorld::moveNode(PhysicsBody& body, bool kept) {
    auto& parts = body.parts();
    Node& node = *parts.node;
    // A callback that placed the node has the last word; the body follows it in the next step.
    if (node.parent() != parts.placedParent || node.position() != parts.nodePosition ||
        node.rotation() != parts.nodeRotation)
        return;
    // Only what the step itself moved goes back, so that a body at rest leaves its node exactly where it was.
    const Vec2 moved = vec(placeOf(parts.body)) - parts.stepStart;
    const float turn = static_cast<float>(angleOf(parts.body)) - parts.stepStartAngle;
    if (moved == Vec2{} && turn == 0)
        return;
    // In a run the parent stands still from one pass to the next, and it does while its child is moved here.
    std::optional<Matrix> parentTransform;
    if (!kept || parts.toParentPass != space->pass) {
        parentTransform = parentTransformOf(node);
        parts.toParent = node.parent() ? parentTransform->inverse() : Matrix{};
        parts.toParent.m[12] = parts.toParent.m[13] = 0;
        parts.toParentFinite = parts.toParent.isFinite();
        parts.toParentPass = kept ? space->pass : 0;
        parts.mirrored = kept && mirrors(*parentTransform);
    }
    const Matrix& toParent = parts.toParent;
    const Vec2 shift = toParent.apply(moved);
    if (!parts.toParentFinite || !isFinite(shift))
        return;
    node.shift(shift);
    if (parts.rotation && turn != 0) {
        const float degrees = turn * 180 / std::numbers::pi_v<float>;
        const bool mirrored = kept ? parts.mirrored : mirrors(*parentTransform);
        node.setRotation(node.rotation() + (mirrored ? degrees : -degrees));
    }
    if (!kept) {
        parts.parentTransform = *parentTransform;
        parts.last = poseOf(node, parts.parentTransform * node.localTransform());
    } else {
        // Of the pose, the next step looks only at the scale, which a turn may change as the transform rounds; the
        // rest waits until the run ends or a callback comes.
        if (parts.rotation && turn != 0)
            parts.last.scale = scaleOf(parts.parentTransform, node);
        if (!std::exchange(parts.owesPose, true))
            space->owing.push_back(&body);
    }
    parts.nodePosition = node.position();
    parts.nodeRotation = node.rotation();
}

const ContactListener* PhysicsWorld::listen(Node& owner, ContactListener listener) {
    hearers.push_back({owner, std::make_unique<ContactListener>(std::move(listener))});
    return hearers.back().listener.get();
}

void PhysicsWorld::stopListening(const ContactListener* listener) {
    for (Hearer& hearer : hearers)
        if (hearer.listener.get() == listener)
            hearer.owner = nullptr;
}

std::vector<const ContactListener*> PhysicsWorld::liveListeners() {
    if (!space->isLocked())
        std::erase_if(hearers, [](const Hearer& hearer) { return !hearer.owner; });
    std::vector<const ContactListener*> live;
    for (const Hearer& hearer : hearers)
        if (hearer.owner && hearer.owner->isRunning())
            live.push_back(hearer.listener.get());
    return live;
}

std::vector<PhysicsBody*> PhysicsWorld::bodies() const {
    return space->members;
}

Node* PhysicsContact::nodeA() const {
    return a->node();
}

Node* PhysicsContact::nodeB() const {
    return b->node();
}

// Debug drawing

namespace {

/// Shows the world's shapes and contacts above the rest of its scene.
class PhysicsDebugNode final : public Node {
public:
    explicit PhysicsDebugNode(const PhysicsWorld& world) : world(world) {}

private:
    void draw(DrawList& list, const Matrix& toWorld) override { world.drawDebug(list, toWorld); }

    const PhysicsWorld& world;
};

constexpr Color dynamicColor{90, 160, 255};
constexpr Color staticColor{120, 230, 120};
constexpr Color contactColor{255, 60, 60};

} // namespace

void PhysicsWorld::setDebugDrawMask(unsigned mask) {
    debugMask = mask;
    if (mask != DebugNone && !debugNode)
        debugNode = scene.add<PhysicsDebugNode>({.z = INT_MAX}, *this);
    else if (mask == DebugNone)
        debugNode.discard();
}

void PhysicsWorld::drawDebug(DrawList& list, const Matrix& toWorld) const {
    // Chipmunk's places are the scene's less the origin.
    const Vec2 origin = vec(space->origin);
    const Matrix fromSpace = origin == Vec2{} ? toWorld : toWorld * Matrix::translation(origin);
    DebugPen pen(list, fromSpace);
    for (const PhysicsBody* body : space->members) {
        const auto& parts = body->parts();
        const Color color = parts.dynamic ? dynamicColor : staticColor;
        if (debugMask & DebugShapes)
            for (std::size_t i = 0; i < parts.shapes.size(); ++i) {
                const cpShape* shape = parts.shapes[i];
                const cpBody* cp = parts.body;
                switch (parts.outlines[i].kind) {
                case ShapeOutline::Kind::Circle: {
                    const Vec2 centre = vec(cpBodyLocalToWorld(cp, cpCircleShapeGetOffset(shape)));
                    const float radius = static_cast<float>(cpCircleShapeGetRadius(shape));
                    pen.circle(centre, radius, static_cast<float>(cpBodyGetAngle(cp)), color);
                    break;
                }
                case ShapeOutline::Kind::Edge:
                    pen.line(vec(cpBodyLocalToWorld(cp, cpSegmentShapeGetA(shape))),
                             vec(cpBodyLocalToWorld(cp, cpSegmentShapeGetB(shape))), color,
                             std::max(1.0f, 2 * static_cast<float>(cpSegmentShapeGetRadius(shape))));
                    break;
                case ShapeOutline::Kind::Polygon: {
                    std::vector<Vec2> corners;
                    for (int corner = 0; corner < cpPolyShapeGetCount(shape); ++corner)
                        corners.push_back(vec(cpBodyLocalToWorld(cp, cpPolyShapeGetVert(shape, corner))));
                    pen.solidPolygon(corners, color);
                    break;
                }
                }
            }
        if (debugMask & DebugContacts)
            cpBodyEachArbiter(
                parts.body,
                [](cpBody*, cpArbiter* arbiter, void* data) {
                    const cpContactPointSet points = cpArbiterGetContactPointSet(arbiter);
                    for (int i = 0; i < points.count; ++i)
                        static_cast<DebugPen*>(data)->dot(vec(points.points[i].pointA), contactColor);
                },
                &pen);
    }
}

} // namespace nivaro
