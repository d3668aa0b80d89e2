/*
 * Renders two physics boxes through a perspective camera and compares screenshots pixel by pixel,
 * to show that wireframes appear only while debug drawing is on. The fixture builds the model,
 * camera, lights and two bodies, a static deck of mass 0 and a bottle that falls onto it. The test
 * lets the bottle settle, stops its node from following the body, and takes pictures before,
 * during and after debug drawing.
 */
#include "engine/draw/Light.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Sprite3D.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/RigidBody3D.h"
#include "tests/support/Canvas.h"

namespace nivaro {
namespace {

/// A tall box dropped onto a wide one, seen from above and in front, with and without wireframes.
class BodiesPicture : public Canvas {
protected:
    BodiesPicture() {
        director().setClearColor(black);
        // A cube with edges of length 1 about the origin, so scaling it by a body's size makes the
        // sprite as large as the body.
        const std::string model =
            writeFile("box.obj", "v -.5 -.5 .5\nv .5 -.5 .5\nv .5 .5 .5\nv -.5 .5 .5\n"
                                 "v -.5 -.5 -.5\nv .5 -.5 -.5\nv .5 .5 -.5\nv -.5 .5 -.5\n"
                                 "f 1 2 3 4\nf 6 5 8 7\nf 2 6 7 3\nf 5 1 4 8\nf 4 3 7 8\nf 5 6 2 1\n");
        world = &scene().add<Physics3DWorld>();
        // The same value is the camera's flag and the layer's mask below, so that one camera shows
        // both the boxes and their wireframes.
        world->setDebugCameraMask(2);
        Node& layer = scene().add<Node>();
        auto& camera = layer.add<SceneCamera>({}, SceneCamera::Perspective{60, 1, 1, 1000});
        camera.setCameraFlag(2);
        camera.setDepth(-1);
        camera.setPosition3D({0, 5, 9});
        camera.lookAt({0, 1, 0});
        layer.add<Light>({}, Light::Kind::Ambient, colors::white, 0.5f);
        layer.add<Light>({}, Light::Kind::Directional, colors::white, 0.5f).setDirection({-0.8f, -2, 1.5f});
        const auto body = [&](Vec3 at, Vec3 size, float mass, Color color) -> RigidBody3D& {
            auto& shown = layer.add<Sprite3D>({}, model);
            shown.setPosition3D(at);
            shown.setScale(size.x, size.y, size.z);
            shown.setRotation3D({0, 45, 0});
            shown.setColor(color);
            return shown.add<RigidBody3D>({}, mass, size);
        };
        body({0, 0, 0}, {3, 2, 3}, 0, Color{90, 90, 110});
        bottle = &body({0, 4, 0}, {0.6f, 2, 0.6f}, 5, Color{255, 112, 0});
        layer.setCameraMask(2);
    }

    Physics3DWorld* world = nullptr;
    RigidBody3D* bottle = nullptr;
};

TEST_F(BodiesPicture, ABoxRestsOnItsDeckAndItsWireframeShowsOnlyWhenAsked) {
    step(120);
    // The deck is 2 high about y = 0, so its top is at 1. Half the bottle's height of 2 puts its
    // centre at 1 + 1 = 2.
    EXPECT_NEAR(bottle->node()->y(), 2, 0.06);
    // Held still, so that only the lines can change the picture.
    bottle->setSyncPhysicsToNode(false);
    const Image plain = renderer().screenshot();
    world->setDebugDrawEnable(true);
    step();
    const Image wired = renderer().screenshot();
    ASSERT_EQ(plain.size(), wired.size());
    int changed = 0;
    // The bounds start at the opposite edges, so the first changed pixel sets them both.
    int left = wired.width();
    int right = 0;
    for (int y = 0; y < wired.height(); ++y)
        for (int x = 0; x < wired.width(); ++x)
            if (plain.at(x, y) != wired.at(x, y)) {
                ++changed;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The lines are thin and lie about the two boxes, near the middle.
    EXPECT_GT(changed, 100);
    EXPECT_LT(changed, wired.width() * wired.height() / 5);
    EXPECT_GT(left, 20);
    EXPECT_LT(right, wired.width() - 20);

    world->setDebugDrawEnable(false);
    step();
    EXPECT_EQ(renderer().screenshot(), plain);
}

} // namespace
} // namespace nivaro
