/*
 * Checks the three-dimensional part of the scene tree: turns, boxes, cameras, lights, models,
 * lines, ribbons, particles and the flat pictures that stand among them. A typical test builds
 * nodes under the stage's scene, moves time on with step(), where 30 steps make half a second,
 * then draws the tree into a DrawList and reads back what was recorded there instead of looking at
 * pixels. Witness and Spot are probe nodes that note from inside their own draw() which camera is
 * at work and where it shows them. Tests that need no camera node share drawnByCameraTwo, so their
 * nodes must carry camera flag 2 before it is called.
 */
#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/animation/Armature.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/draw/Light.h"
#include "engine/draw/Line3D.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MotionStreak3D.h"
#include "engine/draw/ParticleSystem3D.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "tests/support/Cube.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nivaro {
namespace {

using World3D = Stage;
using testing::ElementsAre;

// The tolerance is absolute and applies to each coordinate by itself, so large coordinates must be
// as exact as small ones.
void expectNear(Vec3 actual, Vec3 wanted) {
    EXPECT_NEAR(actual.x, wanted.x, 1e-4f);
    EXPECT_NEAR(actual.y, wanted.y, 1e-4f);
    EXPECT_NEAR(actual.z, wanted.z, 1e-4f);
}

// Divides by the vector's length, so the vector must not be zero.
Vec3 normalized(Vec3 vector) {
    return vector / std::sqrt(vector.dot(vector));
}

/// Notes which camera drew it.
class Witness : public Node {
public:
    // The list is held by reference and shared by the witnesses of a test, so it has to outlive
    // each drawing of the tree.
    Witness(std::string name, std::vector<std::string>& seen) : name(std::move(name)), seen(seen) {}

private:
    // The entry joins name and flag, so "ball" drawn by the camera of flag 2 gives "ball2". A node
    // seen by two cameras adds two entries, and their place in the list is the order of drawing.
    void draw(DrawList& list, const Matrix&) override { seen.push_back(name + std::to_string(list.cameraFlag())); }

    std::string name;
    std::vector<std::string>& seen;
};

/// Notes where the present camera shows its origin, from -1 to 1 across the window.
class Spot : public Node {
public:
    Vec2 shownAt;

private:
    // Overwrites shownAt at each drawing, so with several cameras the last one would win. The
    // tests here give a spot one camera flag.
    void draw(DrawList& list, const Matrix& toWorld) override {
        using Kind = DrawList::Command::Kind;
        // Searched from the back, since the camera in force is the one set last.
        const auto set = std::find_if(list.commands().rbegin(), list.commands().rend(),
                                      [](const DrawList::Command& command) { return command.kind == Kind::SetCamera; });
        // With no camera command, or one that carries no camera, the window's flat camera over the
        // shown area applies.
        const Camera camera = set == list.commands().rend() || !set->camera ? Camera::flat(list.shown()) : *set->camera;
        const Matrix toClip = camera.worldToClip() * toWorld;
        // Elements 12, 13 and 15 are what the matrix makes of the point (0, 0, 0). Dividing by the
        // last one does the perspective, and is needed for the result to run from -1 to 1.
        shownAt = {toClip.m[12] / toClip.m[15], toClip.m[13] / toClip.m[15]};
    }
};

// The deep spot lies on the axis of its camera and the flat one at the window's centre, so both
// belong in the middle of the picture. If the transition moved the flat part alone, the two would
// differ while sliding.
TEST_F(World3D, WhatACameraShowsSlidesInWithItsSceneAsTheFlatPartDoes) {
    auto next = std::make_unique<Scene>();
    Node& layer = next->add<Node>();
    auto& camera = layer.add<SceneCamera>({}, SceneCamera::Perspective{});
    camera.setCameraFlag(2);
    camera.setPosition3D({0, 0, 10});
    auto& deep = layer.add<Spot>();
    deep.setPositionZ(-5);
    deep.setCameraMask(2);
    auto& flat = layer.add<Spot>({.at = windowSize().centre()});
    director().replaceScene(std::move(next), {Transition::Kind::MoveInFromRight, 0.3f});
    for (const bool sliding : {true, false}) {
        // Six steps are 0.1 s of the 0.3 s slide; 30 more carry it well past its end.
        step(sliding ? 6 : 30);
        ASSERT_EQ(director().isInTransition(), sliding);
        DrawList list({{}, windowSize()});
        director().drawScenes(list);
        EXPECT_EQ(flat.shownAt.x > 0.1f, sliding);
        EXPECT_NEAR(deep.shownAt.x, flat.shownAt.x, 1e-4f);
        EXPECT_NEAR(deep.shownAt.y, flat.shownAt.y, 1e-4f);
    }
}

TEST_F(World3D, TurnsGoAboutXThenYThenZAndEveryNodeKeepsItsFlatTransformUntilItLeavesThePlane) {
    struct Case {
        Vec3 degrees;
        Vec3 point;
        Vec3 wanted;
    };
    // About x and y anticlockwise seen from the positive end; about z clockwise from the front, as in the plane.
    for (const auto& [degrees, point, wanted] :
         {Case{{90, 0, 0}, {0, 1, 0}, {0, 0, 1}}, Case{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
          Case{{0, 0, 90}, {1, 0, 0}, {0, -1, 0}}, Case{{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
          Case{{0, 90, 90}, {0, 0, 1}, {0, -1, 0}}}) {
        // The cases with two turns fix the order. For {90, 90, 0}, x first takes (0, 1, 0) to (0,
        // 0, 1), and y then takes that to (1, 0, 0); with y first, the point would end at (0, 0,
        // 1).
        Node node;
        node.setRotation3D(degrees);
        expectNear(node.localTransform().apply(point), wanted);
    }

    Node& layer = scene().add<Node>({.at = {10, 20}, .rotation = 30});
    Sprite& flat = layer.add<Sprite>({.at = {5, 6}, .scale = 2});
    const Matrix before = flat.localTransform();
    flat.setPositionZ(3);
    flat.setScaleZ(4);
    // The point's z of 1 is scaled by 4 and moved by 3, which gives the 7. Its x and y must come
    // out as they did in the plane.
    expectNear(flat.localTransform().apply(Vec3{1, 1, 1}), before.apply(Vec3{1, 1, 0}) + Vec3{0, 0, 7});
    flat.setPositionZ(0);
    flat.setScaleZ(1);
    // Compared byte by byte, not nearly: once z is 0 and its scale 1 again, the matrix must be
    // exactly the flat one, with no rounding left from the detour.
    EXPECT_EQ(0, std::memcmp(flat.localTransform().m, before.m, sizeof before.m));
    flat.setScale(2, 3, 4);
    flat.setRotation3D({0, 0, 30});
    // A turn about z alone is the same thing as the flat rotation, and is read back from there.
    EXPECT_EQ(flat.rotation(), 30);
    EXPECT_EQ(flat.scaleZ(), 4);
}

// Uses EXPECT because ASSERT returns from the function without a value, which does not compile in
// one that returns a string.
std::string writeCube() {
    EXPECT_TRUE(files().write("cube.obj", cubeModel()));
    return files().writablePath() + "cube.obj";
}

TEST_F(World3D, AModelsBoxFollowsItAtOnceShownOrNotAndLeavesItsChildrenOut) {
    Node& layer = scene().add<Node>({.at = {100, 0}});
    auto& box = layer.add<Sprite3D>({}, writeCube());
    box.setPosition3D({10, 5, -3});
    box.setScale(2, 4, 1);
    box.add<Sprite3D>({.at = {50, 50}}, writeCube());
    // The cube reaches 0.5 to each side of its middle at (110, 5, -3). Scaled by 2, 4 and 1 that
    // makes 1, 2 and 0.5, hence x from 109 to 111 and y from 3 to 7. The child at (50, 50) would
    // stretch the box far beyond this if it counted.
    expectNear(box.box3D().min, {109, 3, -3.5f});
    expectNear(box.box3D().max, {111, 7, -2.5f});
    box.setVisible(false);
    box.setPositionZ(0);
    box.setScale(3);
    // No step or drawing comes between the changes and this reading, so the box cannot rest on
    // values kept from an earlier frame.
    expectNear(box.box3D().min, {108.5f, 3.5f, -1.5f});
    expectNear(box.box3D().max, {111.5f, 6.5f, 1.5f});
    box.setRotation3D({0, 45, 0});
    // Turned by 45 degrees, the side of 3 shows its diagonal, 3 times the root of 2 or about 4.24,
    // because the box stays parallel to the axes.
    EXPECT_NEAR(box.box3D().size().x, 3 * std::sqrt(2.0f), 1e-4f);

    struct Case {
        Vec3 point;
        bool inside;
    };
    const Box3 unit{{0, 0, 0}, {1, 1, 1}};
    for (const auto& [point, inside] :
         {Case{{0.5f, 0.5f, 0.5f}, true}, Case{{1, 1, 1}, true}, Case{{0, 0.5f, 1}, true},
          Case{{1.001f, 0.5f, 0.5f}, false}, Case{{0.5f, -0.001f, 0.5f}, false}, Case{{0.5f, 0.5f, 2}, false}})
        EXPECT_EQ(unit.contains(point), inside) << point.x << ' ' << point.y << ' ' << point.z;
    // Borders belong to a box: sharing a single corner is enough to meet.
    EXPECT_TRUE(unit.intersects({{1, 1, 1}, {2, 2, 2}}));
    EXPECT_TRUE(unit.intersects({{0.2f, 0.2f, -5}, {0.3f, 0.3f, 5}}));
    EXPECT_FALSE(unit.intersects({{0, 0, 1.01f}, {1, 1, 2}}));
    // A default box is empty, which differs from a box of no size at the origin: it meets nothing,
    // does not hold even the origin, and stays empty when transformed.
    EXPECT_FALSE(unit.intersects(Box3{}));
    EXPECT_FALSE(Box3{}.contains({}));
    EXPECT_TRUE(transformed(Box3{}, Matrix::scaling(Vec3{2, 2, 2})).empty());
}

TEST_F(World3D, AnglesOfATurnGiveItBack) {
    for (const Vec3 degrees :
         {Vec3{}, Vec3{10, 20, 30}, Vec3{-75, 40, 170}, Vec3{0, 90, 0}, Vec3{30, -90, 0}, Vec3{179, -10, -120}}) {
        const Matrix turn = Matrix::rotation(degrees);
        // The matrices are compared, not the angles. With y at 90 or -90 degrees the turns about x
        // and z fall on the same axis, so different angles describe one turn and anglesOf may give
        // back others than went in.
        const Matrix again = Matrix::rotation(Matrix::anglesOf(turn));
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(again.m[i], turn.m[i], 1e-4f) << degrees.x << ' ' << degrees.y << ' ' << degrees.z;
    }
}

TEST_F(World3D, ACameraLooksAtItsTargetAlsoFromATurningLayer) {
    Node& layer = scene().add<Node>();
    auto& camera = layer.add<SceneCamera>({}, SceneCamera::Perspective{60, 0.75f, 1, 1000});
    camera.setPosition3D({0, 75, 70});
    camera.lookAt({0, 15, 0});
    const Camera seen = camera.camera();
    expectNear(seen.eye, {0, 75, 70});
    // The target lies straight ahead, along the view's -z, in the middle of the picture.
    expectNear(seen.view.apply(Vec3{0, 15, 0}), {0, 0, -std::sqrt(60.0f * 60 + 70 * 70)});
    // The camera's own -z is its line of sight, here from (0, 75, 70) to (0, 15, 0), which is (0,
    // -60, -70) before it is brought to length 1.
    expectNear(camera.worldTransform().turn({0, 0, -1}), normalized(Vec3{0, -60, -70}));

    layer.setRotation3D({-90, 0, 0});
    const Vec3 turnedEye = camera.camera().eye;
    // A turn of -90 degrees about x takes (x, y, z) to (x, z, -y), so the eye at (0, 75, 70) comes
    // to (0, 70, -75). The target turns along with it and keeps its distance of about 92.2
    // straight ahead.
    expectNear(turnedEye, {0, 70, -75});
    expectNear(camera.camera().view.apply(layer.worldTransform().apply(Vec3{0, 15, 0})),
               {0, 0, -std::sqrt(60.0f * 60 + 70 * 70)});

    // The usual camera shows the plane z = 0 where the window's own camera does.
    const auto& usual = scene().add<SceneCamera>();
    const Size window = windowSize();
    const Matrix clip = usual.camera().worldToClip();
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{window.width, window.height}, window.centre()}) {
        const Vec3 atClip = clip.apply(Vec3{corner});
        // The point comes back from apply() not yet divided, so w is worked out here from the
        // matrix's bottom row. The term for z is left out because these points have z = 0.
        const float w = clip.m[3] * corner.x + clip.m[7] * corner.y + clip.m[15];
        EXPECT_NEAR(atClip.x / w, corner.x / window.width * 2 - 1, 1e-4f);
        EXPECT_NEAR(atClip.y / w, corner.y / window.height * 2 - 1, 1e-4f);
    }
}

TEST_F(World3D, CamerasDrawByDepthEachOnlyItsFlagsAndTheWindowsCameraLast) {
    std::vector<std::string> seen;
    Node& layer = scene().add<Node>();
    layer.add<Witness>({}, "label", seen);
    layer.add<Witness>({}, "ball", seen).setCameraMask(2);
    layer.add<Witness>({}, "glow", seen).setCameraMask(2 | 4);
    layer.add<Witness>({}, "sky", seen).setCameraMask(8);
    layer.add<SceneCamera>().setCameraFlag(4);
    auto& course = layer.add<SceneCamera>({}, SceneCamera::Perspective{});
    course.setCameraFlag(2);
    course.setDepth(-2);
    auto& back = scene().add<SceneCamera>({}, SceneCamera::Flat{});
    back.setCameraFlag(8);
    back.setDepth(-3);
    DrawList list;
    scene().drawTree(list, {});
    // The depths -3, -2 and 0 give the order of the flags 8, 2 and 4; the window's own camera,
    // flag 1, follows. The glow has two flags and so appears twice.
    EXPECT_THAT(seen, ElementsAre("sky8", "ball2", "glow2", "glow4", "label1"));

    // Flags change at run time, and a removed or hidden camera draws nothing.
    seen.clear();
    layer.child(noTag)->setCameraMask(4, false);
    // This puts the camera at the same depth as the one of flag 4, which was added before it and
    // still draws first.
    course.setDepth(0);
    back.remove();
    step();
    layer.children()[2]->setCameraMask(1);
    scene().drawTree(list, {});
    // The sky is gone with its camera. The glow, now of flag 1, has moved from the two layer
    // cameras to the window's.
    EXPECT_THAT(seen, ElementsAre("label4", "ball2", "glow1"));
    course.setVisible(false);
    seen.clear();
    scene().drawTree(list, {});
    // The ball had no flag but that of the hidden camera, so nothing draws it.
    EXPECT_THAT(seen, ElementsAre("label4", "glow1"));

    // Cameras run actions like any node.
    course.run(act::moveBy(0.5f, {0, -10}));
    // Half a second is 30 steps; one more makes sure the action has ended in spite of rounding.
    step(31);
    EXPECT_EQ(course.y(), -10);
}

TEST_F(World3D, UnderItsOwnCameraTheGlobalOrderComesBeforeTheTree) {
    std::vector<std::string> seen;
    Node& layer = scene().add<Node>();
    layer.setCameraMask(2);
    layer.add<SceneCamera>().setCameraFlag(2);
    Node& holder = layer.add<Node>();
    holder.add<Witness>({}, "b", seen).setGlobalOrder(5);
    holder.add<Witness>({}, "c", seen);
    layer.add<Witness>({.z = -1}, "a", seen).setGlobalOrder(-1);
    layer.add<Witness>({}, "d", seen).setGlobalOrder(5);
    for (Node* node : {&holder, &layer})
        node->setCameraMask(2);
    // Must follow the loop, since setting the layer's mask also reaches its children and would
    // take flag 1 away again.
    layer.children().back()->setCameraMask(2 | 1);
    DrawList list;
    scene().drawTree(list, {});
    // Global order -1 comes first, then 0, then 5. Between b and d, both at 5, the tree decides.
    // The order holds across parents: c and b are in the holder, a and d beside it.
    EXPECT_THAT(seen, ElementsAre("a2", "c2", "b2", "d2", "d1"));
}

TEST_F(World3D, ModelsTakeTheLightsOfTheirCameraAndTheirMask) {
    Node& layer = scene().add<Node>({.rotation = 90});
    layer.add<SceneCamera>().setCameraFlag(2);
    auto& sun = layer.add<Light>({}, Light::Kind::Directional, Color{255, 0, 0}, 0.5f);
    sun.setDirection({2, 0, 0});
    sun.setCameraMask(2);
    auto& lamp = layer.add<Light>({.at = {3, 4}}, Light::Kind::Point, colors::white);
    lamp.setCameraMask(2);
    lamp.setLightFlag(4);
    layer.add<Light>({}, Light::Kind::Ambient, colors::white).setCameraMask(8);

    const auto mesh = std::make_shared<const Mesh>();
    // Hands over a mesh without corners, which is enough here: the test reads the recorded lights
    // and flags, not the shape.
    struct Model : Node {
        std::shared_ptr<const Mesh> mesh;
        unsigned mask = ~0u;
        void draw(DrawList& list, const Matrix& toWorld) override {
            list.solid(toWorld, mesh, nullptr, shownColor(), {.lightMask = mask});
        }
    };
    auto& all = layer.add<Model>();
    all.mesh = mesh;
    all.setCameraMask(2);
    auto& some = layer.add<Model>();
    some.mesh = mesh;
    // Matches the lamp's light flag and not the sun's, so this model takes the lamp alone.
    some.mask = 4;
    some.setCameraMask(2);
    some.setOpacity(100);

    DrawList list;
    scene().drawTree(list, {});
    ASSERT_EQ(list.solids().size(), 2u);
    const auto& lit = list.solids()[0].lights;
    // The ambient light has camera mask 8 and stays out of what camera 2 draws.
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_EQ(lit[0].kind, Light::Kind::Directional);
    expectNear(lit[0].color, {0.5f, 0, 0});
    // The layer's 90 degrees turn clockwise, taking (x, y) to (y, -x). The sun's (2, 0, 0) becomes
    // (0, -1, 0), also brought to length 1, and the lamp at (3, 4) comes to (4, -3).
    expectNear(lit[0].direction, {0, -1, 0});
    expectNear(lit[1].position, {4, -3, 0});
    ASSERT_EQ(list.solids()[1].lights.size(), 1u);
    EXPECT_EQ(list.solids()[1].lights[0].kind, Light::Kind::Point);
    EXPECT_TRUE(list.solids()[0].writesDepth);
    // A see-through model, here at opacity 100, must not write depth, or it would hide what is
    // drawn behind it later.
    EXPECT_FALSE(list.solids()[1].writesDepth);
    sun.setEnabled(false);
    // Starts the list afresh, so that the first solid read below comes from the drawing without
    // the sun.
    list.reset({}, 1);
    scene().drawTree(list, {});
    EXPECT_EQ(list.solids()[0].lights.size(), 1u);
}

TEST_F(World3D, ParticlesWaitToBeStartedAndShowTheirMaterialsPicture) {
    ASSERT_TRUE(files().write("sparks.pu", R"({"count": 10, "life": 1, "speed": 50, "duration": -1})"));
    ASSERT_TRUE(files().write("sparks.material", R"({"picture": "spark.png"})"));
    ASSERT_TRUE(Image(4, 4, colors::white).save("spark.png"));
    ASSERT_TRUE(files().write("damaged.material", R"({"picture": 3})"));
    const std::string folder = files().writablePath();

    EXPECT_EQ(materialPicture(folder + "sparks.material").texture->size(), Size(4, 4));
    // A picture given as a number and a missing file both end in an empty result, which the caller
    // can test for.
    EXPECT_FALSE(materialPicture(folder + "damaged.material"));
    EXPECT_FALSE(materialPicture(folder + "absent.material"));

    auto& sparks = scene().add<ParticleSystem3D>({}, folder + "sparks.pu", folder + "sparks.material");
    sparks.setRotation3D({90, 0, 0});
    step(30);
    EXPECT_EQ(sparks.particleCount(), 0);
    sparks.start();
    step(30);
    EXPECT_GT(sparks.particleCount(), 0);
    sparks.stop();
    // 90 steps are 1.5 s, longer than the particles' life of 1 s, so the last ones sent out before
    // stop() have died.
    step(90);
    EXPECT_EQ(sparks.particleCount(), 0);
    // Stopping ends the effect but leaves the node running in the scene.
    EXPECT_TRUE(sparks.isRunning());
}

TEST_F(World3D, AStreakTrailsBehindInItsParentsSpaceAcrossItsOwnYAndFades) {
    Node& layer = scene().add<Node>({.at = {100, 0}});
    auto& streak = layer.add<MotionStreak3D>({}, 0.2f, 0.5f, 2, colors::white, "");
    streak.setRotation3D({90, 0, 0});
    for (int frame = 0; frame < 6; ++frame) {
        streak.setPosition3D({0, 0, -frame * 1.0f});
        step();
    }
    // The node moves by 1 at each of six steps and leaves a point each time, from z = 0 to z = -5.
    EXPECT_EQ(streak.pointCount(), 6);
    DrawList list({-1000, -1000, 2000, 2000}, 1);
    layer.setCameraMask(2);
    list.setCamera(Camera::perspective(60, 1, 1, 1000), 2);
    scene().drawTree(list, {});
    // Laid flat by its turn, the ribbon runs along z and lies across it, as wide as asked, where the layer puts it.
    ASSERT_FALSE(list.points().empty());
    float lowX = INFINITY, highX = -INFINITY, lowZ = INFINITY, highZ = -INFINITY;
    for (const DrawList::Point& point : list.points()) {
        lowX = std::min(lowX, point.x), highX = std::max(highX, point.x);
        lowZ = std::min(lowZ, point.z), highZ = std::max(highZ, point.z);
        EXPECT_NEAR(point.y, 0, 1e-4f);
    }
    // A width of 2 around the layer's x of 100 gives 99 to 101.
    EXPECT_NEAR(lowX, 99, 1e-4f);
    EXPECT_NEAR(highX, 101, 1e-4f);
    EXPECT_NEAR(lowZ - highZ, -5, 1e-4f);
    // Where it began, the oldest part, it is fainter than where the node is now.
    const auto alphaAt = [&](float z) {
        const auto found = std::find_if(list.points().begin(), list.points().end(),
                                        [z](const DrawList::Point& point) { return std::abs(point.z - z) < 1e-4f; });
        // No alpha is negative, so -1 makes the checks below fail if no point lies at that z.
        return found == list.points().end() ? -1 : int{found->color.a};
    };
    EXPECT_EQ(alphaAt(lowZ), 255);
    EXPECT_GT(alphaAt(highZ), 0);
    EXPECT_LT(alphaAt(highZ), 200);
    step(12);
    // The node has stood still for 12 steps, or 0.2 s, so the trail behind it has faded away and a
    // single point is left.
    EXPECT_EQ(streak.pointCount(), 1);
}

/// Draws the scene's nodes of camera flag 2 through a perspective camera, with nothing left out for lying off the
/// window.
DrawList drawnByCameraTwo(Scene& scene) {
    DrawList list({-1000, -1000, 2000, 2000}, 1);
    // The eye is at the origin and looks along -z. With 60 degrees in all, the view reaches 10
    // times the tangent of 30 degrees, about 5.77, to each side at a distance of 10.
    list.setCamera(Camera::perspective(60, 1, 1, 1000), 2);
    scene.drawTree(list, {});
    return list;
}

TEST_F(World3D, ModelsDrawnAlikeOneAfterAnotherAreDrawnAtOnceWhereTheyStand) {
    ASSERT_TRUE(files().write("cube.obj", cubeModel()));
    const std::string cube = files().writablePath() + "cube.obj";
    Node& layer = scene().add<Node>();
    const auto addCube = [&](Vec3 at, Vec3 scale, Color tint) -> Sprite3D& {
        auto& model = layer.add<Sprite3D>({.color = tint}, cube, "");
        model.setPosition3D(at);
        model.setScale(scale.x, scale.y, scale.z);
        return model;
    };
    addCube({0, 0, -10}, {1, 1, 1}, colors::white);
    // Mirrored across x, and turned: its corners and normals stand in the world, its triangles still face out.
    addCube({3, 0, -10}, {-2, 1, 1}, colors::white).setRotation3D({0, 90, 0});
    addCube({-3, 0, -10}, {1, 1, 1}, Color{255, 0, 0});
    addCube({-3, 3, -10}, {1, 1, 1}, Color{255, 0, 0});
    // Comes after the cubes are added, since the mask is passed on to the children the layer has.
    layer.setCameraMask(2);

    const DrawList list = drawnByCameraTwo(scene());
    ASSERT_EQ(list.solids().size(), 2u) << "a change of tint starts another draw";
    const Mesh& one = *meshCache().load(cube);
    const DrawList::Solid& both = list.solids()[0];
    // The joined mesh holds corners already moved into the world, as one matrix could not serve
    // two models that stand in different places.
    ASSERT_TRUE(both.inWorld);
    ASSERT_EQ(both.mesh->positions.size(), 2 * one.positions.size());
    ASSERT_EQ(both.mesh->indices.size(), 2 * one.indices.size());
    // Read from the right: scaled first, then turned, then moved.
    const Matrix second =
        Matrix::translation(Vec3{3, 0, -10}) * Matrix::rotation(Vec3{0, 90, 0}) * Matrix::scaling(Vec3{-2, 1, 1});
    const std::size_t corners = one.positions.size();
    for (std::size_t corner = 0; corner < corners; ++corner) {
        expectNear(both.mesh->positions[corner], one.positions[corner] + Vec3{0, 0, -10});
        expectNear(both.mesh->positions[corners + corner], second.apply(one.positions[corner]));
    }
    // Each triangle of the mirrored cube turns to face away from its middle, as the normals do.
    for (std::size_t at = one.indices.size(); at < both.mesh->indices.size(); at += 3) {
        const Vec3 a = both.mesh->positions[both.mesh->indices[at]];
        const Vec3 b = both.mesh->positions[both.mesh->indices[at + 1]];
        const Vec3 c = both.mesh->positions[both.mesh->indices[at + 2]];
        const Vec3 u = b - a, v = c - a;
        // The cross product of two edges points to the side from which the corners run
        // anticlockwise. Scaling x by -2 reverses that sense, so the order of the corners has to
        // be swapped when the models are joined.
        const Vec3 facing{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        // The mean of the corners less the cube's middle points outward, so a positive product
        // means the triangle faces out.
        EXPECT_GT(facing.dot((a + b + c) / 3 - Vec3{3, 0, -10}), 0);
        EXPECT_GT(facing.dot(both.mesh->normals[both.mesh->indices[at]]), 0);
    }
    EXPECT_EQ(list.solids()[1].mesh->positions.size(), 2 * corners);
}

TEST_F(World3D, AFogModelOutOfItsCamerasViewIsNotDrawnThoughItsChildrenAre) {
    ASSERT_TRUE(files().write("cube.obj", cubeModel()));
    const std::string cube = files().writablePath() + "cube.obj";
    const std::size_t corners = meshCache().load(cube)->positions.size();
    struct Case {
        Vec3 at;
        bool seen;
    };
    // In front, to the side beyond the edge of the view, behind the eye, beyond the far plane, and half in view.
    const Case cases[] = {{{0, 0, -10}, true},
                          {{100, 0, -10}, false},
                          {{0, 0, 10}, false},
                          {{0, 0, -2000}, false},
                          {{6.2f, 0, -10}, true}};
    // The last case counts as seen because the cube at x = 6.2 begins at 5.7, just inside the edge
    // of about 5.77 at that distance.
    for (const Case& row : cases) {
        Node& layer = scene().add<Node>();
        SpriteFog3D* model = SpriteFog3D::createSpriteFog3D(layer, {.opacity = 128}, cube, "");
        ASSERT_TRUE(model);
        model->setPosition3D(row.at);
        // A plain model below it, brought back before the eye.
        model->add<Sprite3D>({}, cube, "").setPosition3D(Vec3{0, 0, -10} - row.at);
        layer.setCameraMask(2);
        const DrawList list = drawnByCameraTwo(scene());
        // The half-clear fog model and its opaque child are drawn apart.
        ASSERT_EQ(list.solids().size(), row.seen ? 2u : 1u) << row.at.x << ", " << row.at.z;
        // The tint tells which model is there: 128 for the fog model, drawn before its child, or
        // 255 when the child is alone.
        EXPECT_EQ(list.solids().front().tint.a, row.seen ? 128 : 255);
        for (const DrawList::Solid& solid : list.solids())
            EXPECT_EQ(solid.mesh->positions.size(), corners);
        // Clears the scene for the next case, whose count of solids would otherwise include these.
        layer.remove();
    }
    // A model that cannot be loaded gives null instead of a node.
    EXPECT_FALSE(SpriteFog3D::createSpriteFog3D(scene(), {}, "image/no/such/model.obj", ""));
}

TEST_F(World3D, AStartedEffectTakesTheColourScaleAndTurnOfItsNode) {
    ASSERT_TRUE(files().write("trail.pu", R"({"count": 20, "life": 1, "speed": 100, "size": 10, "duration": -1})"));
    ASSERT_TRUE(files().write("trail.material", R"({"picture": "dot.png"})"));
    ASSERT_TRUE(Image(4, 4, colors::white).save("dot.png"));
    const std::string folder = files().writablePath();
    Node& layer = scene().add<Node>();
    auto& trail =
        layer.add<ParticleSystem3D>({.at = {200, 300}, .scale = 0.15f}, folder + "trail.pu", folder + "trail.material");
    trail.setRotation3D({90, 0, 0});
    trail.setColor(Color{255, 0, 0});
    layer.setCameraMask(2);
    trail.start();
    step(30);
    ASSERT_GT(trail.particleCount(), 5);

    const DrawList list = drawnByCameraTwo(scene());
    ASSERT_FALSE(list.points().empty());
    for (const DrawList::Shape& shape : list.shapes())
        EXPECT_EQ(shape.texture->size(), Size(4, 4));
    // Laid down, they spread over the floor around the node, half a second's flight shrunk by its scale, in its red.
    const float reach = 0.15f * (100 * 0.5f + 10 * std::sqrt(2.0f) / 2);
    // The reach above comes to 0.15 times (50 + 7.07), about 8.56, where 7.07 is half the diagonal
    // of a particle of size 10.
    float farthest = 0;
    for (const DrawList::Point& point : list.points()) {
        // The turn about x lays the particles' plane flat, so what was height now runs along z and
        // y stays at the node's 300.
        EXPECT_NEAR(point.y, 300, 1e-3f);
        const float out = std::hypot(point.x - 200, point.z);
        EXPECT_LE(out, reach + 1e-3f);
        farthest = std::max(farthest, std::abs(point.z));
        EXPECT_GT(point.color.r, 0);
        EXPECT_EQ(point.color.g, 0);
        EXPECT_EQ(point.color.b, 0);
    }
    // Without this, particles heaped at the node or strung out along x would pass too.
    EXPECT_GT(farthest, reach / 2);
}

TEST_F(World3D, TheUsualCameraSeesSixtyDegreesInPerspectiveFromBeforeTheMiddle) {
    const Size window = windowSize();
    // At this distance half the window's height fills 30 degrees: a height of 600 would put the
    // eye about 519.6 before the plane.
    const float distance = window.height / 2 / std::tan(toRadians(30));
    auto& usual = scene().add<SceneCamera>();
    const Vec3 eye = usual.camera().eye;
    EXPECT_NEAR(eye.x, window.width / 2, 1e-3f);
    EXPECT_NEAR(eye.y, window.height / 2, 1e-3f);
    EXPECT_NEAR(eye.z, distance, 1e-3f);
    const auto onScreen = [](const SceneCamera& camera, Vec3 point) {
        const Matrix clip = camera.camera().worldToClip();
        const Vec3 at = clip.apply(point);
        // Here the points leave the plane z = 0, so the term for z counts as well.
        const float w = clip.m[3] * point.x + clip.m[7] * point.y + clip.m[11] * point.z + clip.m[15];
        return Vec2{at.x / w, at.y / w};
    };
    // Halfway to the eye, the window's corners lie twice as far from the middle as in the plane z = 0.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{window.width, window.height}}) {
        const Vec2 seen = onScreen(usual, {corner, distance / 2});
        // The corner (0, 0) is seen at (-1, -1) in the plane and at (-2, -2) from half the
        // distance, outside the picture.
        EXPECT_NEAR(seen.x, 2 * (corner.x / window.width * 2 - 1), 1e-3f);
        EXPECT_NEAR(seen.y, 2 * (corner.y / window.height * 2 - 1), 1e-3f);
    }

    // Moved to where a camera of 60 degrees stands, it sees what that one sees, where it sees it.
    auto& course = scene().add<SceneCamera>({}, SceneCamera::Perspective{60, 0, 1, 1000});
    for (SceneCamera* camera : {&usual, &course}) {
        camera->setPosition3D({0, 75, 70});
        camera->lookAt({0, 15, 0});
    }
    // Just x and y are compared, as these do not depend on the near and far planes, in which the
    // two cameras may differ.
    for (const Vec3 point : {Vec3{0, 15, 0}, Vec3{20, 0, -30}, Vec3{-40, 30, 10}}) {
        const Vec2 one = onScreen(usual, point), other = onScreen(course, point);
        EXPECT_NEAR(one.x, other.x, 1e-4f);
        EXPECT_NEAR(one.y, other.y, 1e-4f);
    }
}

TEST_F(World3D, ActionsTurnACameraAboutEachAxis) {
    auto& camera = scene().add<SceneCamera>({}, SceneCamera::Perspective{});
    camera.setPosition3D({0, 0, 10});
    camera.run(act::rotateBy(0.5f, Vec3{0, 90, 0}));
    step(15);
    // The point lies 20 to the left of the eye. After about 45 degrees it should be some 14 to the
    // left and 14 ahead, so both bounds of -1 leave ample room.
    const Vec3 midway = camera.camera().view.apply(Vec3{-20, 0, 10});
    EXPECT_LT(midway.x, -1);
    EXPECT_LT(midway.z, -1);
    step(16);
    // It looked along -z; turned anticlockwise about y, it looks along -x.
    expectNear(camera.camera().view.apply(Vec3{-20, 0, 10}), {0, 0, -20});
    camera.run(act::rotateBy(0.5f, Vec3{90, 0, 0}));
    step(31);
    // The turn about x applies before the one about y: it tips the line of sight from -z up to +y,
    // which the turn about y leaves alone. The point 20 above the eye is then straight ahead.
    expectNear(camera.camera().view.apply(Vec3{0, 20, 10}), {0, 0, -20});
    expectNear(camera.camera().eye, {0, 0, 10});
}

TEST_F(World3D, LinesGoByColourInTheirNodesSpaceInItsTint) {
    Node& layer = scene().add<Node>({.at = {100, 0}});
    auto& grid = layer.add<Line3D>();
    grid.setPosition3D({0, 0, -5});
    grid.setRotation3D({0, 90, 0});
    const Color red{255, 0, 0}, blue{0, 0, 255};
    grid.drawLine({0, 0, 0}, {1, 0, 0}, red);
    grid.drawLine({0, 1, 0}, {1, 1, 0}, red);
    grid.drawLine({0, 0, 0}, {0, 0, 2}, blue);
    grid.drawLine({0, 0, 0}, {0, 3, 0}, red);
    grid.setOpacity(128);
    layer.setCameraMask(2);

    DrawList list = drawnByCameraTwo(scene());
    // Neighbouring lines of one colour share a solid. The last red line comes after the blue one
    // and starts a third instead of joining the first two.
    ASSERT_EQ(list.solids().size(), 3u);
    const auto end = [&](std::size_t solid, std::size_t at) {
        return list.solids()[solid].toWorld.apply(list.solids()[solid].lineEnds[at]);
    };
    EXPECT_EQ(list.solids()[0].lineEnds.size(), 4u);
    // The node's turn takes (1, 0, 0) to (0, 0, -1); with the node at z = -5 and the layer at x =
    // 100 that ends at (100, 0, -6).
    expectNear(end(0, 1), {100, 0, -6});
    expectNear(end(0, 3), {100, 1, -6});
    expectNear(end(1, 1), {102, 0, -5});
    expectNear(end(2, 1), {100, 3, -5});
    for (const DrawList::Solid& lines : list.solids()) {
        EXPECT_FALSE(lines.mesh);
        EXPECT_FALSE(lines.writesDepth);
        EXPECT_NEAR(lines.tint.a, 128, 1);
    }
    // The colour is already multiplied by the opacity, so a full red of 255 is recorded as about
    // 128.
    EXPECT_NEAR(list.solids()[0].tint.r, 128, 1);
    EXPECT_EQ(list.solids()[0].tint.b, 0);
    EXPECT_NEAR(list.solids()[1].tint.b, 128, 1);
    // In their colour alone, by a program that samples no picture.
    for (const DrawList::Shape& shape : list.shapes())
        EXPECT_EQ(shape.shader, &Shader::cornerColors());

    grid.clear();
    list = drawnByCameraTwo(scene());
    EXPECT_TRUE(list.solids().empty());
}

TEST_F(World3D, FlatPicturesAndArmaturesStandInTheWorldAlsoOnAModel) {
    Node& layer = scene().add<Node>();
    auto& model = layer.add<Sprite3D>({}, writeCube());
    model.setPosition3D({10, 5, -3});
    model.setRotation3D({0, 90, 0});
    model.setScale(2);
    ASSERT_TRUE(Image(10, 10, colors::white).save("flag.png"));
    auto& flag = model.add<Sprite>({}, files().writablePath() + "flag.png");
    // The cube's face is at 0.5, and 0.51 holds the flag just before it. Scaled by 2 and turned to
    // x, the flag stands at 10 + 1.02 = 11.02, at height 5 + 1.6 = 6.6.
    flag.setPosition3D({0, 0.8f, 0.51f});
    flag.setScale(0.05f);

    ASSERT_TRUE(files().write("guard.ExportJson", R"({"size": [40, 60],
        "nodes": [{"name": "hat", "size": [10, 10], "at": [0, 30], "color": "#0000ff"}],
        "animations": [{"name": "stand", "frames": 1, "tracks": {}}]})"));
    armatureCache().add(files().writablePath() + "guard.ExportJson");
    auto& guard = layer.add<Armature>({}, "guard");
    guard.setPosition3D({-20, 0, -50});
    guard.setRotation3D({0, 90, 0});
    layer.setCameraMask(2);
    step();

    // Turned a quarter about y, each lies across z, at the x where it stands: the flag on the model's face.
    const DrawList list = drawnByCameraTwo(scene());
    int onFlag = 0, onGuard = 0;
    float guardFront = INFINITY, guardBack = -INFINITY;
    for (const DrawList::Point& point : list.points()) {
        // The two pictures stand at different x, which is how their points are told apart. The
        // flag is 10 wide, scaled by 0.05 and by 2 to 1, so it reaches 0.5 to each side of its
        // middle.
        if (std::abs(point.x - 11.02f) < 1e-3f) {
            ++onFlag;
            EXPECT_NEAR(point.y, 6.6f, 0.5f + 1e-3f);
            EXPECT_NEAR(point.z, -3, 0.5f + 1e-3f);
        } else {
            EXPECT_NEAR(point.x, -20, 1e-3f);
            ++onGuard;
            guardFront = std::min(guardFront, point.z), guardBack = std::max(guardBack, point.z);
        }
    }
    EXPECT_GE(onFlag, 4);
    EXPECT_GE(onGuard, 4);
    // Its hat, ten wide, runs along z near where the armature stands.
    EXPECT_NEAR(guardBack - guardFront, 10, 1e-3f);
    EXPECT_NEAR(guardBack, -50, 40);
    // The cube is the one solid; the flag and the hat are recorded as points.
    EXPECT_EQ(list.solids().size(), 1u);
}

} // namespace
} // namespace nivaro
