/*
 * Runs rigid bodies in a stage's scene and checks how nodes and bodies move each other, what
 * collision callbacks deliver, when bodies join and leave a world, and what the debug lines show.
 * The fixture gives each test a world and a static floor; box() adds further bodies, and step()
 * advances the simulation. Where bodies come to rest by simulation, results are compared within a
 * small slack, while values that are merely copied between node and body are mostly compared
 * exactly.
 */
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace nivaro {
namespace {

using testing::ElementsAre;

constexpr float slack = 0.06f;

// Compares each axis by itself, for positions, velocities and angles alike. Angles are not
// wrapped: 359 degrees does not match -1.
MATCHER_P(Near, wanted, "") {
    return std::abs(arg.x - wanted.x) < slack && std::abs(arg.y - wanted.y) < slack &&
           std::abs(arg.z - wanted.z) < slack;
}

/// A floor whose top is at y = 0.5, in a scene with a world.
struct Physics3DTest : Stage {
    Physics3DWorld& world = scene().add<Physics3DWorld>();
    Node& layer = scene().add<Node>();
    // Built inside layer, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    RigidBody3D& floor = box(layer, {0, 0, 0}, 0, {10, 1, 10});

    // A mass of 0 makes a static body, and size holds whole edge lengths, not halves. The node is
    // placed before the body is added, so that the body starts from that position.
    static RigidBody3D& box(Node& parent, Vec3 at, float mass, Vec3 size, const std::string& name = {}) {
        Node& node = parent.add<Node>({.name = name});
        node.setPosition3D(at);
        return node.add<RigidBody3D>({}, mass, size);
    }
};

TEST_F(Physics3DTest, ABoxFallsOntoAStaticBoxAndRestsThere) {
    RigidBody3D& crate = box(layer, {2, 5, -1}, 1, {1, 1, 1});
    step();
    EXPECT_EQ(world.bodyCount(), 2);
    step(29);
    EXPECT_LT(crate.node()->y(), 4);
    EXPECT_LT(crate.linearVelocity().y, -2);
    step(210);
    // The floor's top at 0.5 plus half the crate's height of 1 gives y = 1.
    EXPECT_THAT(crate.node()->position3D(), Near(Vec3{2, 1, -1}));
    EXPECT_THAT(crate.node()->rotation3D(), Near(Vec3{}));
    EXPECT_THAT(crate.linearVelocity(), Near(Vec3{}));
    EXPECT_EQ(floor.node()->position3D(), Vec3());
}

TEST_F(Physics3DTest, NodeAndBodyFollowEachOtherOnlyAsTheirFlagsSay) {
    RigidBody3D& crate = box(layer, {0, 5, 0}, 1, {1, 1, 1});
    crate.setSyncPhysicsToNode(false);
    step(30);
    // With the flag off the body falls alone and the node stays at 5, until syncPhysicsToNode()
    // copies the position over once.
    EXPECT_EQ(crate.node()->y(), 5);
    EXPECT_LT(crate.bodyPosition().y, 4);
    crate.syncPhysicsToNode();
    EXPECT_EQ(crate.node()->y(), crate.bodyPosition().y);

    // A static body stays where it joined until it is told, once or always, to follow its node.
    floor.node()->setPosition3D({20, -3, 0});
    step();
    EXPECT_EQ(floor.bodyPosition(), Vec3());
    floor.syncNodeToPhysics();
    EXPECT_EQ(floor.bodyPosition(), Vec3(20, -3, 0));
    floor.setSyncNodeToPhysics(true);
    floor.node()->setRotation3D({0, 45, 0});
    floor.node()->setX(5);
    step();
    EXPECT_EQ(floor.bodyPosition(), Vec3(5, -3, 0));
    EXPECT_THAT(floor.bodyRotation(), Near(Vec3{0, 45, 0}));

    // Turned about each axis in turn, a body reads back the node's angles.
    for (const Vec3 degrees : {Vec3{30, -50, 70}, Vec3{-120, 10, 0}, Vec3{0, 0, -90}}) {
        // No step comes between writing the angles and reading them back, so the crate's own
        // motion cannot change them.
        crate.node()->setRotation3D(degrees);
        crate.syncNodeToPhysics();
        EXPECT_THAT(crate.bodyRotation(), Near(degrees));
    }
}

TEST_F(Physics3DTest, AStickTurnedAboutXLiesAlongZAndTouchesTheFloorAtBothEnds) {
    RigidBody3D& stick = box(layer, {0, 2, 0}, 1, {0.2f, 4, 0.2f});
    stick.node()->setRotation3D({90, 0, 0});
    stick.syncNodeToPhysics();
    std::vector<ContactPoint3D> points;
    // Each call replaces the points, so after the steps they are those of the latest contact.
    stick.setCollisionCallback([&](const Collision3D& collision) { points = collision.points; });
    step(180);
    // The test must stop here if there are no points, since the two iterators found below are
    // dereferenced.
    ASSERT_FALSE(points.empty());
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](const ContactPoint3D& a, const ContactPoint3D& b) { return a.at.z < b.at.z; });
    // The stick is 4 long and turned by 90 degrees, so it reaches from z = -2 to z = 2. Its
    // thickness of 0.2 puts the centre at 0.5 + 0.1 = 0.6.
    EXPECT_NEAR(lowest->at.z, -2, slack);
    EXPECT_NEAR(highest->at.z, 2, slack);
    EXPECT_NEAR(stick.node()->y(), 0.6f, slack);
}

TEST_F(Physics3DTest, ATiltedPoleFallsTheWayItsNodeLeans) {
    // About x the top turns towards +z, about y nothing changes for an upright pole, and about z it turns clockwise.
    const struct {
        Vec3 tilt;
        Vec3 towards;
    } cases[] = {
        {{20, 0, 0}, {0, 0, 1}}, {{-20, 0, 0}, {0, 0, -1}}, {{0, 0, 20}, {1, 0, 0}}, {{0, 90, -20}, {-1, 0, 0}}};
    for (const auto& [tilt, towards] : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{tilt.x, tilt.y, tilt.z}));
        // Upright, the pole would have its lower end at 2.6 - 2 = 0.6, just above the floor's top
        // at 0.5. Tilted by 20 degrees it ends a little higher and drops the rest.
        RigidBody3D& pole = box(layer, {0, 2.6f, 0}, 1, {0.2f, 4, 0.2f});
        pole.node()->setRotation3D(tilt);
        pole.syncNodeToPhysics();
        step(240);
        // towards has length 1, so the dot product is the distance the centre has moved in that
        // direction. A pole falling the other way gives a negative number.
        EXPECT_GT(pole.node()->position3D().dot(towards), 0.2f);
        EXPECT_NEAR(pole.node()->y(), 0.6f, slack);
        // Takes the body along with the node, so the next pole does not land on this one.
        pole.node()->remove();
    }
}

TEST_F(Physics3DTest, CallbacksComeInTheOrderOfJoiningWithPointsSeenFromEachSide) {
    // A centre at 0.95 puts the bottom at 0.45, already 0.05 inside the floor, so both boxes touch
    // it from the start without having to fall.
    RigidBody3D& left = box(layer, {-2, 0.95f, 0}, 1, {1, 1, 1}, "left");
    RigidBody3D& right = box(layer, {2, 0.95f, 0}, 1, {1, 1, 1}, "right");
    floor.node()->setName("floor");
    std::vector<std::string> heard;
    std::vector<ContactPoint3D> leftPoints;
    std::vector<ContactPoint3D> floorPoints;
    const auto listen = [&](RigidBody3D& body, std::vector<ContactPoint3D>* points) {
        body.setCollisionCallback([&heard, points](const Collision3D& collision) {
            heard.push_back(collision.body.node()->name() + " " + collision.other.node()->name());
            // The floor touches both boxes. Leaving out its contact with the right one keeps
            // floorPoints comparable with leftPoints, index by index.
            if (points && collision.other.node()->name() != "right")
                *points = collision.points;
        });
    };
    listen(floor, &floorPoints);
    listen(left, &leftPoints);
    listen(right, nullptr);
    step(2);
    // Drops the calls of the first two steps, so that the list below is that of exactly one step.
    heard.clear();
    step();
    // The floor joined first, in the fixture, then left, then right. Each contact is heard twice,
    // once from either body, and the floor's own two calls keep the order of joining as well.
    EXPECT_THAT(heard, ElementsAre("floor left", "floor right", "left floor", "right floor"));

    // The loop uses one index for both lists, so differing sizes must end the test before it.
    ASSERT_EQ(leftPoints.size(), floorPoints.size());
    ASSERT_GE(leftPoints.size(), 3);
    for (std::size_t index = 0; index < leftPoints.size(); ++index) {
        const ContactPoint3D& point = leftPoints[index];
        EXPECT_NEAR(point.at.y, 0.5f, slack);
        // The left box is centred on x = -2 and 1 wide, so its contacts lie within 0.5 of that.
        EXPECT_NEAR(point.at.x, -2, 0.5f + slack);
        EXPECT_THAT(point.normal, Near(Vec3{0, 1, 0}));
        EXPECT_LT(point.distance, slack);
        // Both sides describe the same contact: one body's point is the other's otherAt, and the
        // normals are opposite.
        EXPECT_EQ(floorPoints[index].at, point.otherAt);
        EXPECT_EQ(floorPoints[index].normal, -point.normal);
    }

    // The floor takes away the right box in its first call, which is then heard of no more.
    floor.setCollisionCallback([&](const Collision3D& collision) {
        heard.push_back("floor " + collision.other.node()->name());
        // Removes a body from inside a callback, while the step's contacts are still being
        // reported. Of the four calls heard before, "floor right" and "right floor" must drop out
        // and the other two still come.
        right.node()->remove();
    });
    heard.clear();
    step();
    EXPECT_THAT(heard, ElementsAre("floor left", "left floor"));
    EXPECT_EQ(world.bodyCount(), 2);
}

TEST_F(Physics3DTest, BodiesMadeBeforeTheWorldJoinItWhenTheirSceneEnters) {
    auto next = std::make_unique<Scene>();
    Node& nextLayer = next->add<Node>();
    RigidBody3D& crate = box(nextLayer, {0, 3, 0}, 1, {1, 1, 1});
    box(nextLayer, {0, 0, 0}, 0, {4, 1, 4});
    auto& nextWorld = next->add<Physics3DWorld>();
    // The world is already in the scene, but the scene is not running yet, so the crate has not
    // joined.
    EXPECT_EQ(crate.world(), nullptr);
    // Only the ownership of the scene moves. The scene object stays in place, so nextLayer, crate
    // and nextWorld remain valid.
    director().replaceScene(std::move(next));
    step();
    EXPECT_EQ(crate.world(), &nextWorld);
    EXPECT_EQ(nextWorld.bodyCount(), 2);
    step(120);
    EXPECT_NEAR(crate.node()->y(), 1, slack);

    // A world added to a running scene takes in what is there; bodies leave with their nodes.
    Scene& running = *director().runningScene();
    nextWorld.remove();
    auto& later = running.add<Physics3DWorld>();
    // No step comes before these counts: the new world takes in both bodies at once, and later
    // removals and additions show immediately too.
    EXPECT_EQ(later.bodyCount(), 2);
    crate.node()->remove();
    EXPECT_EQ(later.bodyCount(), 1);
    box(nextLayer, {0, 9, 0}, 2, {1, 1, 1});
    EXPECT_EQ(later.bodyCount(), 2);
}

TEST_F(Physics3DTest, WireframesShowEveryBodyWhileDebugDrawingIsOn) {
    box(layer, {0, 3, 0}, 1, {1, 1, 1});
    step();
    EXPECT_TRUE(world.debugLines().empty());
    world.setDebugDrawEnable(true);
    // Each box has twelve edges.
    EXPECT_GE(world.debugLines().size(), 24);
    // The crate is above the floor, so the highest line belongs to it. That line must sink during
    // the next ten steps, which shows that the lines follow the bodies instead of staying as first
    // drawn.
    const float highest =
        std::max_element(world.debugLines().begin(), world.debugLines().end(),
                         [](const DebugLine3D& a, const DebugLine3D& b) { return a.from.y < b.from.y; })
            ->from.y;
    step(10);
    EXPECT_LT(std::max_element(world.debugLines().begin(), world.debugLines().end(),
                               [](const DebugLine3D& a, const DebugLine3D& b) { return a.from.y < b.from.y; })
                  ->from.y,
              highest);
    world.setDebugDrawEnable(false);
    step();
    EXPECT_TRUE(world.debugLines().empty());
}

TEST_F(Physics3DTest, BodiesRebuiltEveryFrameLeaveNothingBehind) {
    Node* deck = nullptr;
    Node* bottle = nullptr;
    for (int frame = 0; frame < 300; ++frame) {
        if (deck) {
            // Both pointers are stale after these removals until they are set anew below, in the
            // same frame.
            deck->remove();
            bottle->remove();
        }
        // The deck's height shrinks from 2 to 2 - 299 * 0.003 = 1.103, so each frame needs a box
        // of a size not used before.
        deck = box(layer, {0, 1, 0}, 0, {3, 2 - frame * 0.003f, 3}).node();
        bottle = box(layer, {0, 3, 0}, 0, {0.3f, 1.3f, 0.3f}).node();
        step();
    }
    // The floor and the last frame's deck and bottle: 3 bodies, not the 601 that 300 frames would
    // pile up without removal.
    EXPECT_EQ(world.bodyCount(), 3);
    EXPECT_EQ(layer.children().size(), 3);
}

} // namespace
} // namespace nivaro
