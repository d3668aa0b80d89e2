/*
 * Renders one scene through the Canvas fixture and checks single pixels of the physics debug
 * drawing. The scene holds the engine's own PhysicsWorld and also a bare b2World, which a
 * Box2dSketch node draws in the scene's draw pass. After thirty frames the pixels are read at
 * points that follow from the places and sizes of the shapes.
 */
#include "engine/physics/Box2dHelper.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/Canvas.h"

#include <cstdlib>

namespace nivaro {
namespace {

using PhysicsDrawing = Canvas;

/// Draws a Box2D world in its own place of the scene.
class Box2dSketch final : public Node {
public:
    explicit Box2dSketch(b2World& world) : world(world) {}

private:
    void draw(DrawList& list, const Matrix& toWorld) override { debug.drawWorld(world, list, toWorld); }

    b2World& world;
    Box2dDebugDraw debug{pointsPerMetre};
};

TEST_F(PhysicsDrawing, ShowsShapesAndContactsOfBothKindsOfWorld) {
    PhysicsWorld& world = scene().enablePhysics();
    world.setGravity({0, -1000});
    world.setDebugDrawMask(PhysicsWorld::DebugAll);
    auto& floor = setPhysicsBody(scene().add<Node>({.at = {100, 20}}), PhysicsBody::createBox({180, 20}));
    floor.setDynamic(false);
    setPhysicsBody(scene().add<Node>({.at = {60, 45}, .rotation = 30}), PhysicsBody::createBox({30, 30}));
    setPhysicsBody(scene().add<Node>({.at = {140, 60}}), PhysicsBody::createCircle(20));
    setPhysicsBody(scene().add<Node>({.at = {100, 150}}), PhysicsBody::createEdgeBox({190, 80}, {}, 4))
        .setDynamic(false);

    b2World box2d({0, 0});
    b2BodyDef definition;
    // Box2D counts in metres, so the scene's points are divided by pointsPerMetre. Drawn back, the
    // circle covers 80 to 120 across and 130 to 170 up.
    definition.position = {100 / pointsPerMetre, 150 / pointsPerMetre};
    b2CircleShape circle;
    circle.m_radius = 20 / pointsPerMetre;
    box2d.CreateBody(&definition)->CreateFixture(&circle, 1);
    scene().add<Box2dSketch>({}, box2d);
    // The ball starts with its lowest point at 40 and the floor's top is at 30, so it needs these
    // frames to fall into contact.
    step(30);

    EXPECT_THAT(pixel(100, 20), IsAbout(Color(30, 58, 30))) << "the static floor, at half strength and opacity";
    EXPECT_THAT(pixel(90, 145), IsAbout(Color(32, 57, 32))) << "the Box2D circle, static and so green";
    EXPECT_THAT(pixel(100, 170), IsAbout(Color(127, 229, 127))) << "its outline";
    EXPECT_NE(pixel(100, 189), black) << "the edge box's top";
    EXPECT_EQ(pixel(30, 170), black) << "hollow";
    EXPECT_EQ(pixel(140, 30), Color(255, 60, 60)) << "the ball's contact with the floor";
    // To look at it: NIVARO_KEEP_SHOT=FILE.png
    if (const char* keep = std::getenv("NIVARO_KEEP_SHOT")) {
        EXPECT_TRUE(renderer().screenshot().save(keep));
    }
}

} // namespace
} // namespace nivaro
