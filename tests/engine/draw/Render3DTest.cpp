/*
 * Renders small 3D worlds and checks chosen pixels, counts of pixels or whole pictures against
 * what depth, light, blending and the sky must give. World3DPicture builds a scene which its tests
 * then change through the node pointers it keeps, while the CameraPicture tests build worlds of
 * their own. A shot is held against known colours, a stored picture or an earlier shot of the same
 * scene, so the order of shot, change and next shot matters. Some tests also record a frame into a
 * DrawList, to see which solids the sky hands over. Depth left from one frame to the next is found
 * by taking several shots in a row.
 */
#include "engine/action/Actions3D.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Light.h"
#include "engine/draw/Line3D.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/SkyBox.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/ui/Layout.h"
#include "tests/support/Canvas.h"
#include "tests/support/Cube.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nivaro {
namespace {

/// A lit and textured model, a plain one behind it, a sky box, a flat picture standing in the world, a grid and a
/// 2D overlay, under two cameras and the window's.
class World3DPicture : public Canvas {
protected:
    // Only face 4 gets this colour and the other five a grey, so that one pixel tells whether the
    // sky's front is in view.
    static constexpr Color skyFront{40, 60, 160};

    // Camera masks decide who draws what. The sky goes to the camera with flag 4 and depth -2, the
    // world to the one with flag 2 and depth -1, and the overlay stays with the window's own
    // camera. The lower depth is drawn earlier, so the picture is laid down as sky, world,
    // overlay.
    World3DPicture() {
        const std::string model = writeFile("cube.obj", cubeModel());
        std::array<std::string, 6> faces;
        for (int face = 0; face < 6; ++face)
            faces[face] = writePicture("sky" + std::to_string(face) + ".png",
                                       Image(8, 8, face == 4 ? skyFront : Color(90, 90, 90)));

        Node& layer = scene().add<Node>();
        auto& back = layer.add<SceneCamera>();
        back.setCameraFlag(4);
        back.setDepth(-2);
        sky = &layer.add<SkyBox>(
            {}, std::array<std::string_view, 6>{faces[0], faces[1], faces[2], faces[3], faces[4], faces[5]});
        sky->setCameraMask(4);

        world = &layer.add<Node>();
        camera = &world->add<SceneCamera>({}, SceneCamera::Perspective{60, 1, 1, 1000});
        camera->setCameraFlag(2);
        camera->setDepth(-1);
        // The eye stands 6 before and 2 above the near cube's centre, about 6.3 away, so that both
        // the front and the top of the cube are in view.
        camera->setPosition3D({0, 2, 6});
        camera->lookAt({0, 0, 0});
        world->add<Light>({}, Light::Kind::Ambient, colors::white, 0.3f);
        // The light travels along -z. A front face with the normal (0, 0, 1) gets 0.3 + 0.7 = 1
        // and shows its picture's colours unchanged; a top face with the normal (0, 1, 0) gets the
        // ambient 0.3 alone.
        world->add<Light>({}, Light::Kind::Directional, colors::white, 0.7f).setDirection({0, 0, -1});

        near = &world->add<Sprite3D>({}, model);
        near->setTexture(Texture::fromImage(quarters(16, 16)));
        // The model runs from -0.5 to 0.5, so at scale 2 the near cube fills -1 to 1 on each axis
        // and its bottom lies in the plane of the grid, y = -1.
        near->setScale(2);
        near->setRotation3D({0, 0, 0});
        // Drawn later but further away: the depth buffer keeps it behind.
        far = &world->add<Sprite3D>({}, model);
        far->setPosition3D({1.5f, 0.5f, -3});
        far->setScale(2);
        far->setColor(Color{255, 80, 0});
        auto& flag = far->add<Sprite>({}, Texture::fromImage(Image(10, 10, green)));
        // Measured in the far cube's own units, which its scale doubles. The front face is at 0.5,
        // so 0.51 puts the picture 0.02 before it in the world; 0.5 high around 0.8, it stands
        // clear of the cube's top edge.
        flag.setPosition3D({0, 0.8f, 0.51f});
        flag.setScale(0.05f);
        auto& grid = world->add<Line3D>();
        for (int i = -4; i <= 4; ++i) {
            grid.drawLine({-4, -1, float(i)}, {4, -1, float(i)}, yellow);
            grid.drawLine({float(i), -1, -4}, {float(i), -1, 4}, yellow);
        }
        // Set once the subtree stands. A node that a test adds to the world later sets mask 2
        // itself, or the world's camera would not draw it.
        world->setCameraMask(2);

        scene().add<ColorLayer>({.at = {0, 180}}, white, Size{60, 20});
    }

    static constexpr Color yellow{255, 255, 0};
    SkyBox* sky = nullptr;
    Node* world = nullptr;
    SceneCamera* camera = nullptr;
    Sprite3D* near = nullptr;
    Sprite3D* far = nullptr;
};

TEST_F(World3DPicture, ModelsAreLitTexturedAndHideWhatLiesBehindThemUnderTheSkyAndTheOverlay) {
    const Image shot = renderer().screenshot();
    ASSERT_FALSE(shot.empty());
    ASSERT_TRUE(shot.save("world3d.png"));
    // Test points count y from the bottom, image rows count from the top: in a picture 200 high, y
    // = 150 is row 49.
    const auto at = [&](int x, int y) { return shot.at(x, shot.height() - 1 - y); };
    // The sky's front lies behind everything, and the overlay above everything.
    EXPECT_EQ(at(5, 150), skyFront);
    EXPECT_EQ(at(5, 190), white);
    // The front of the near cube shows its picture, lit head on: blue below left, green above right.
    EXPECT_THAT(at(80, 85), IsAbout(Color(0, 0, 255)));
    EXPECT_THAT(at(120, 115), IsAbout(Color(0, 255, 0)));
    // Its top faces away from the light, so only the ambient part falls on it.
    const Color top = at(120, 132);
    // The green quarter under the ambient light alone comes to about 255 * 0.3 = 76, which the two
    // bounds enclose with room to spare.
    EXPECT_LT(top.g, 120);
    EXPECT_GT(top.g, 50);

    // A flat picture standing behind the near cube is hidden by it, and shows beside it.
    auto& board = world->add<Sprite>({.scale = 0.5f}, Texture::fromImage(Image(10, 10, red)));
    // At z = -1.5 the board lies behind the cube's back at -1, and being 10 * 0.5 = 5 wide it
    // reaches out past the cube's 2. Where the cube covers it, the new picture has to match the
    // shot taken before the board was there.
    board.setPositionZ(-1.5f);
    board.setCameraMask(2);
    EXPECT_EQ(pixel(120, 115), at(120, 115));
    EXPECT_EQ(pixel(50, 100), red);
    board.remove();

    // Half see-through, it lets the far cube behind show through; hidden, it shows nothing.
    near->setOpacity(128);
    // The near cube's quarter is green here, so the red can only come from the far cube, whose
    // colour is 255, 80, 0. The board, which is red too, had to be removed before this.
    const Color through = renderer().screenshot().at(120, shot.height() - 1 - 115);
    EXPECT_GT(through.r, 60);
    near->setOpacity(255);
    near->setVisible(false);
    EXPECT_NE(pixel(120, 115), at(120, 115));
}

/// Shows its fog colour where the equation is 1, else the floor's mixed into it from the fog's start.
std::shared_ptr<Shader> fogProgram() {
    const auto writeFile = [](const std::string& name, std::string_view bytes) {
        EXPECT_TRUE(files().write(name, bytes));
        return files().writablePath() + name;
    };
    // With the equation at 0, a start of 0 gives the floor's colour and a start of 1 the fog's.
    // Neither stage takes in anything from the lights, so the colours on the screen can be
    // compared exactly.
    return Shader::load(writeFile("fog.vert", R"(
        uniform mat4 camera;
        uniform mat4 model;
        attribute vec3 position;
        void main() { gl_Position = camera * model * vec4(position, 1.0); })"),
                        writeFile("fog.frag", R"(
        precision mediump float;
        uniform vec4 u_fogColor;
        uniform vec4 u_floorColor;
        uniform float u_fogStart;
        uniform int u_fogEquation;
        void main() { gl_FragColor = u_fogEquation == 1 ? u_fogColor : mix(u_floorColor, u_fogColor, u_fogStart); })"));
}

// Both models run the same source, each through its own copy of the Shader with its own values, so
// those of one must not stay in force when the other is drawn. The near cube has equation 0 and
// start 0 and shows the floor's blue; the far one has equation 1 and shows the fog's red.
TEST_F(World3DPicture, ProgramsOfOurOwnKeepTheirUniformsForEachModelWhateverTheLights) {
    const auto program = fogProgram();
    std::vector<std::shared_ptr<Shader>> states;
    for (Sprite3D* model : {near, far}) {
        auto& state = states.emplace_back(std::make_shared<Shader>(*program));
        state->uniforms = {{"u_fogColor", {1, 0, 0, 1}}, {"u_floorColor", {0, 0, 1, 1}}, {"u_fogStart", {0}}};
        // Integers have a map of their own because GL refuses a float value for a uniform declared
        // as int.
        state->integers["u_fogEquation"] = model == far ? 1 : 0;
        model->setShader(state);
    }
    EXPECT_EQ(pixel(120, 115), blue);
    EXPECT_EQ(pixel(140, 140), red);
    // The near cube comes first in the loop, so states[0] is its copy. At a start of 1 its mix is
    // wholly fog, which shows that a value changed after one drawing reaches the next.
    states[0]->uniforms["u_fogStart"] = {1};
    EXPECT_EQ(pixel(120, 115), red);
    EXPECT_EQ(pixel(5, 150), skyFront);
}

// Only a fragment stage is given, so `tint` and `shade` have to come from the engine's own vertex
// stage. The program swaps red and blue of the tint: the far cube's 255, 80, 0 becomes 0, 80, 255
// before it is shaded.
TEST_F(World3DPicture, AProgramWithoutAVertexStageDrawsTheModelWhereItStands) {
    const Color before = pixel(120, 115);
    far->setShader(std::make_shared<Shader>(Shader{.fragmentSource = R"(
        precision mediump float;
        uniform vec4 tint;
        varying vec3 shade;
        void main() { gl_FragColor = vec4(tint.b, tint.g, tint.r, 1.0) * vec4(min(shade, vec3(1.0)), 1.0); })"}));
    // Placed, scaled and lit as before, in colours of its own, behind the near cube and not inside it.
    const Color swapped = pixel(140, 140);
    EXPECT_LT(swapped.r, 10);
    EXPECT_GT(swapped.b, 60);
    // White light dims the channels alike, so blue stays about 255 / 80 = 3.2 times the green,
    // however much of it falls on this face.
    EXPECT_GT(swapped.b, 2 * swapped.g);
    EXPECT_EQ(pixel(120, 115), before);
}

// One Shader object serves three models and its values are rewritten between frames, so they must
// be handed to GL anew although neither program nor object changes. Equation 1 shows the fog
// colour as it is: frame 1 has a share of 0.25 and must give 64, 191, 128 on the three of them.
TEST_F(World3DPicture, ModelsSharingOneProgramShowItsUniformsAsTheyChangeEveryFrame) {
    const auto shared = std::make_shared<Shader>(*fogProgram());
    shared->integers["u_fogEquation"] = 1;
    auto& third = world->add<Sprite3D>({}, writeFile("cube.obj", cubeModel()));
    third.setPosition3D({-1.5f, 0.5f, -3});
    third.setScale(2);
    third.setCameraMask(2);
    for (Sprite3D* model : {near, far, &third})
        model->setShader(shared);
    for (int frame = 0; frame <= 4; ++frame) {
        const float share = static_cast<float>(frame) / 4;
        shared->uniforms["u_fogColor"] = {share, 1 - share, 0.5f, 1};
        step();
        const Color wanted(static_cast<int>(std::lround(255 * share)), static_cast<int>(std::lround(255 * (1 - share))),
                           128);
        const Image shot = renderer().screenshot();
        // A point on the near cube, one on the far cube, and one on the third, which mirrors the
        // far one at x = -1.5.
        for (const auto& [x, y] : {std::pair{120, 115}, std::pair{140, 140}, std::pair{55, 125}})
            EXPECT_THAT(shot.at(x, shot.height() - 1 - y), IsAbout(wanted)) << frame << " at " << x << ' ' << y;
    }
}

TEST_F(World3DPicture, AnActionTurnsTheSkyAndItStaysBehindWhereverTheCameraGoes) {
    sky->run(act::rotateBy(0.5f, Vec3{0, 90, 0}));
    // Enough steps to outlast the half second, after which a quarter turn about y has brought a
    // grey side to where the front was.
    step(31);
    EXPECT_EQ(pixel(5, 150), Color(90, 90, 90));
    sky->setRotation3D({});
    // The eye goes from z = 6 to z = -60 without turning. The sky must look as before, since it
    // depends on where the camera looks and not on where it stands.
    camera->setPosition3D({0, 2, -60});
    EXPECT_EQ(pixel(5, 150), skyFront);
}

TEST_F(World3DPicture, ASkyAmongTheModelsOfItsCameraShowsThroughWhatIsSeeThroughAndUnderWhatIsFlat) {
    // Drawn by the models' own camera, before them (it comes first in the tree), as a game's sky box is.
    sky->setCameraMask(2);
    EXPECT_EQ(pixel(5, 150), skyFront);
    EXPECT_THAT(pixel(80, 80), IsAbout(Color(0, 0, 255)));

    // A half see-through model in front of it mixes with it, and a flat picture before it stays on top.
    near->setOpacity(128);
    // Blue at an opacity of 128 over the sky's 40, 60, 160: about half of each, so 20 and 30 are
    // left of the sky's red and green, and blue is 128 + 80 = 208.
    EXPECT_THAT(pixel(80, 80), IsAbout(Color(20, 30, 208)));
    near->setOpacity(255);
    auto& board = world->add<Sprite>({.scale = 0.2f}, Texture::fromImage(Image(10, 10, red)));
    // The board is 10 * 0.2 = 2 wide and spans x from -3.6 to -1.6, to the left of the near cube,
    // so only the sky lies behind it at the tested point.
    board.setPosition3D({-2.6f, 0, -1.5f});
    board.setCameraMask(2);
    EXPECT_EQ(pixel(40, 100), red);
}
TEST_F(World3DPicture, WhereAModelStoodTheFrameBeforeNothingOfItsDepthIsLeft) {
    // The grid lies under the near cube, tested against the depth that the cubes write but writing none.
    const auto gridWhereTheCubeStood = [](const Image& shot) {
        int shown = 0;
        for (int y = 75; y < 135; ++y)
            for (int x = 70; x < 130; ++x)
                shown += shot.at(x, y) == yellow;
        return shown;
    };
    const Image before = renderer().screenshot();
    EXPECT_EQ(gridWhereTheCubeStood(before), 0);
    near->setPosition3D({-2.5f, 1.5f, -1});
    const Image moved = renderer().screenshot();
    EXPECT_GT(gridWhereTheCubeStood(moved), 100);
    const Image again = renderer().screenshot();
    int off = 0;
    for (int y = 0; y < moved.height(); ++y)
        for (int x = 0; x < moved.width(); ++x)
            off += moved.at(x, y) != again.at(x, y);
    EXPECT_EQ(off, 0);
    // Back where it stood, and then with nothing in the world that writes depth.
    near->setPosition3D({});
    EXPECT_EQ(gridWhereTheCubeStood(renderer().screenshot()), 0);
    near->setVisible(false);
    far->setVisible(false);
    // The first of these frames follows one with cubes in it, the second one without, and they
    // must agree. The order in which the two are taken does not matter. The next check rules out
    // that both counts are merely zero.
    EXPECT_EQ(gridWhereTheCubeStood(renderer().screenshot()), gridWhereTheCubeStood(renderer().screenshot()));
    EXPECT_GT(gridWhereTheCubeStood(renderer().screenshot()), 100);
}

// The command fills the depth buffer with 0, the nearest value there is, after the world has been
// drawn. Frame 0 shows that this leaves the colours alone. In frame 1 the cubes would fail their
// depth test if that 0 were still there, and the picture would differ from the one before.
TEST_F(World3DPicture, DepthThatACommandOfItsOwnWritesIsClearedForTheNextFrame) {
    const Image before = renderer().screenshot();
    scene().add<Sketch>({}, [](DrawList& list, const Matrix&) {
        list.custom([](const Matrix&) {
            // glClear leaves the depth buffer as it is while the depth mask is off, so the mask
            // has to be on first.
            glDepthMask(GL_TRUE);
            glClearDepthf(0);
            glClear(GL_DEPTH_BUFFER_BIT);
            // Back to GL's default clear value, or the next clearing of depth would fill in 0
            // again.
            glClearDepthf(1);
        });
    });
    for (int frame = 0; frame < 2; ++frame) {
        const Image shot = renderer().screenshot();
        int off = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                off += shot.at(x, y) != before.at(x, y);
        EXPECT_EQ(off, 0) << frame;
    }
}

TEST_F(World3DPicture, TheDepthOrderMatchesOurReferencePicture) {
    const Image shot = renderer().screenshot();
    const std::string reference = std::string(NIVARO_SOURCE) + "/tests/engine/draw/pictures/world3d.png";
    // With this variable set in the environment, the shot becomes the new reference and is then
    // compared with itself as read back from the file.
    if (std::getenv("NIVARO_WRITE_REFERENCES")) {
        ASSERT_TRUE(shot.save(reference));
    }
    const Image wanted = Image::load(reference);
    ASSERT_EQ(shot.size(), wanted.size());
    // Software GL may round a colour or an edge otherwise from one version to the next.
    constexpr int tolerance = 12;
    constexpr int mostOff = 200;
    int off = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const Color one = shot.at(x, y), other = wanted.at(x, y);
            // A pixel counts once, however many of its channels are off by more than 12. Alpha is
            // not compared.
            off += std::abs(one.r - other.r) > tolerance || std::abs(one.g - other.g) > tolerance ||
                   std::abs(one.b - other.b) > tolerance;
        }
    EXPECT_LE(off, mostOff);
}

using CameraPicture = Canvas;

// The stencil leaves x from 0 to 100 of the red layer, so 50 is red and 150 is black. The panel
// leaves y from 150 to 170 of a green layer 200 high, so 160 is green and 185 is black. Mask 2 is
// set last, when the clipping nodes and their children are in the layer.
TEST_F(CameraPicture, NodesThatClipTheirChildrenClipThemUnderACameraOfItsOwn) {
    Node& layer = scene().add<Node>();
    layer.add<SceneCamera>().setCameraFlag(2);
    auto& clip = layer.add<ClippingNode>();
    clip.stencil().add<ColorLayer>({}, white, Size{100, 200});
    clip.add<ColorLayer>({}, red);
    auto& panel = layer.add<Layout>({.at = {0, 150}}, Size{200, 20});
    panel.setClipping(true);
    panel.add<ColorLayer>({}, green, Size{200, 200});
    layer.setCameraMask(2);
    EXPECT_EQ(pixel(50, 100), red);
    EXPECT_EQ(pixel(150, 100), black);
    EXPECT_EQ(pixel(150, 160), green);
    EXPECT_EQ(pixel(150, 185), black);
}

TEST_F(CameraPicture, ASkyWithAHorizonLeavesOutWhatTheFloorBelowItHidesAndLooksTheSame) {
    std::array<std::string, 6> faces;
    // Face 0 is 0, 200, 90 and face 5 is 200, 50, 90. The six colours differ, so that a face shown
    // in the place of another would be seen.
    for (int face = 0; face < 6; ++face)
        faces[face] =
            writePicture("sky" + std::to_string(face) + ".png", Image(8, 8, Color(40 * face, 200 - 30 * face, 90)));
    Node& world = scene().add<Node>();
    auto& camera = world.add<SceneCamera>({}, SceneCamera::Perspective{60, 1, 1, 1000});
    camera.setCameraFlag(2);
    camera.setPosition3D({0, 2, 0});
    camera.lookAt({0, 1.6f, -10});
    auto& sky = world.add<SkyBox>(
        {}, std::array<std::string_view, 6>{faces[0], faces[1], faces[2], faces[3], faces[4], faces[5]});
    // Its top at 0, from 10 behind the eye to 90 before it.
    auto& floor = world.add<Sprite3D>({}, writeFile("cube.obj", cubeModel()));
    floor.setTexture(Texture::fromImage(Image(4, 4, Color(150, 150, 150))));
    floor.setScale(100, 1, 100);
    floor.setPosition3D({0, -0.5f, -40});
    world.setCameraMask(2);
    const Image whole = renderer().screenshot();

    // The two corners are in the floor's own units. Scaled by 100, 1, 100 and moved to (0, -0.5,
    // -40) they become (-50, 0, -90) and (50, 0, -90), the ends of the floor's far upper edge,
    // which is the horizon seen from the eye.
    sky.setHorizon(floor, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f});
    const Image cut = renderer().screenshot();
    ASSERT_EQ(cut.size(), whole.size());
    int off = 0;
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x) {
            const Color one = cut.at(x, y), other = whole.at(x, y);
            off += std::abs(one.r - other.r) > 1 || std::abs(one.g - other.g) > 1 || std::abs(one.b - other.b) > 1;
        }
    EXPECT_EQ(off, 0);
    DrawList list({{}, windowSize()});
    director().drawScenes(list);
    const Vec3 eye = camera.camera().eye, left{-50, 0, -90}, right{50, 0, -90};
    // The normal of the plane through the eye and the floor's far edge. With the eye at (0, 2, 0)
    // it is (0, 9000, -200), which points upwards, so a positive product with a direction from the
    // eye means above the horizon. Swapping the two factors would turn the sign.
    const Vec3 up = (right - eye).cross(left - eye);
    int faceCount = 0;
    for (const DrawList::Solid& solid : list.solids()) {
        if (!solid.far)
            continue;
        ++faceCount;
        // Some pixels below the horizon, which the floor hides.
        for (const Vec3 corner : solid.mesh->positions) {
            const Vec3 at = solid.toWorld.apply(corner) - eye;
            // Divided by both lengths, the product is the sine of the angle above the horizon. At
            // least -0.01 allows a little more than half a degree below it.
            EXPECT_GT(up.dot(at) / std::sqrt(up.dot(up) * at.dot(at)), -0.01f);
        }
    }
    EXPECT_EQ(faceCount, 5) << "the bottom face lies wholly below it";

    // Such a sky is drawn before the models, without a depth test: but only where nothing of its camera came before
    // it, which it would cover.
    auto& before = world.add<Sprite3D>({.z = -1}, writeFile("cube.obj", cubeModel()));
    before.setTexture(Texture::fromImage(Image(4, 4, red)));
    before.setPosition3D({0, 3, -10});
    before.setCameraMask(2);
    const Image withModel = renderer().screenshot();
    int redPixels = 0;
    for (int y = 0; y < withModel.height(); ++y)
        for (int x = 0; x < withModel.width(); ++x)
            redPixels += withModel.at(x, y) == red;
    EXPECT_GT(redPixels, 100);
}

/// Rows that run from `top` to `bottom` and back up to `top`, with a dot of `dot` at each of `dots`.
Image skyFace(int side, Color top, Color bottom, std::vector<Vec2> dots, Color dot = colors::white) {
    Image picture(side, side);
    for (int y = 0; y < side; ++y) {
        const float share = 1 - std::abs(2.0f * y / (side - 1) - 1);
        const auto mix = [&](int one, int other) { return static_cast<int>(std::lround(one + (other - one) * share)); };
        for (int x = 0; x < side; ++x)
            picture.at(x, y) = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)};
    }
    for (const Vec2 at : dots)
        picture.at(static_cast<int>(at.x), static_cast<int>(at.y)) = dot;
    return picture;
}

// rowsOf gives the stops as shares of the height, from 0 to 1, and the parts as rectangles in
// shares of the picture, one for each dot here. For a picture whose rows are not even it gives
// nothing, as for the noise, whose red changes by 37 from one pixel to the next.
TEST(SkyRows, AFaceOfEvenRowsIsShadedFromAFewStopsAndReadOnlyAroundWhatElseItHolds) {
    struct Case {
        const char* what;
        Image picture;
        std::size_t stops;
        std::vector<Vec2> inParts;
    };
    Image noise(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            noise.at(x, y) = {(x * 37 + y * 91) % 256, (x * 11 + y * 53) % 256, 90};
    const Case cases[] = {
        {"one colour", Image(32, 32, Color(20, 30, 40)), 4, {}},
        {"down and up", skyFace(64, {20, 16, 70}, {96, 60, 190}, {{10, 10}, {40, 50}}), 6, {{10, 10}, {40, 50}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto rows = SkyBox::rowsOf(each.picture);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->stops.size(), each.stops);
        EXPECT_EQ(rows->stops.front(), 0);
        EXPECT_EQ(rows->stops.back(), 1);
        EXPECT_EQ(rows->parts.size(), each.inParts.size());
        const float side = static_cast<float>(each.picture.width());
        for (const Vec2 dot : each.inParts) {
            // With a pixel of it all round, which filtering mixes in.
            const Rect around{(dot.x - 1) / side, (dot.y - 1) / side, 3 / side, 3 / side};
            EXPECT_TRUE(std::ranges::any_of(rows->parts,
                                            [&](const Rect& part) {
                                                return part.x <= around.x && part.y <= around.y &&
                                                       part.right() >= around.right() && part.top() >= around.top();
                                            }))
                << dot.x << ", " << dot.y;
        }
    }
    EXPECT_FALSE(SkyBox::rowsOf(noise)) << "nothing like rows";
}

TEST_F(CameraPicture, ASkyShadedByItsRowsLooksAsSampledAndFillsTheViewWithItsFloor) {
    // One sky across its seams: the sides run down to the same colour and back, the top and bottom are the edges'.
    constexpr Color edge{40, 200, 90};
    std::array<std::string, 6> faces;
    for (int face = 0; face < 6; ++face) {
        const bool side = face != 2 && face != 3;
        faces[face] = writePicture("sky" + std::to_string(face) + ".png",
                                   skyFace(64, edge, side ? Color(200, 40, 30) : edge,
                                           {{5, 7}, {30.0f + face, 20}, {50, 44}, {63, 63}}, Color(255, 240, 200)));
    }
    Node& world = scene().add<Node>();
    auto& camera = world.add<SceneCamera>({}, SceneCamera::Perspective{90, 1, 1, 1000});
    camera.setCameraFlag(2);
    camera.setPosition3D({0, 2, 0});
    camera.lookAt({0, 1.6f, -10});
    auto& sky = world.add<SkyBox>(
        {}, std::array<std::string_view, 6>{faces[0], faces[1], faces[2], faces[3], faces[4], faces[5]});
    auto& floor = world.add<Sprite3D>({}, writeFile("cube.obj", cubeModel()));
    floor.setTexture(Texture::fromImage(Image(4, 4, Color(150, 150, 150))));
    floor.setScale(100, 1, 100);
    floor.setPosition3D({0, -0.5f, -40});
    sky.setHorizon(floor, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f});
    world.setCameraMask(2);
    // Turns the sky about two axes at once, 30 degrees giving 10 about x and 30 about y, so that
    // seams between faces come into view at a slant.
    const auto turned = [&](float degrees) {
        sky.setRotation3D({degrees / 3, degrees, 0});
        return renderer().screenshot();
    };
    std::vector<Image> sampled;
    for (const float degrees : {0.0f, 30.0f, 100.0f})
        sampled.push_back(turned(degrees));

    // The sampled shots must be taken before this, as the sky changes over to shading from here
    // on. Six frames have to pass before the comparison, one for each face.
    sky.shadeRows();
    // A face a frame.
    for (int face = 0; face < 6; ++face)
        renderer().screenshot();
    for (std::size_t turn = 0; turn < sampled.size(); ++turn) {
        const Image shaded = turned(std::array{0.0f, 30.0f, 100.0f}[turn]);
        ASSERT_EQ(shaded.size(), sampled[turn].size());
        int off = 0;
        for (int y = 0; y < shaded.height(); ++y)
            for (int x = 0; x < shaded.width(); ++x) {
                const Color one = shaded.at(x, y), other = sampled[turn].at(x, y);
                off += std::abs(one.r - other.r) > 2 || std::abs(one.g - other.g) > 2 || std::abs(one.b - other.b) > 2;
            }
        EXPECT_EQ(off, 0) << "turned " << turn;
    }
    DrawList list({{}, windowSize()});
    director().drawScenes(list);
    int bands = 0, far = 0;
    for (const DrawList::Solid& solid : list.solids()) {
        far += solid.far;
        // A far solid whose mesh has colours at its corners is a shaded band; the far ones without
        // are the parts still read from the picture.
        bands += solid.far && !solid.mesh->colors.empty();
        // Sky and floor fill the view between them, so the sky's solids carry the mark, and the
        // floor itself does not.
        EXPECT_EQ(solid.fillsView, solid.far);
    }
    EXPECT_GT(bands, 0);
    EXPECT_GT(far, bands) << "and the parts around the dots";

    floor.setOpacity(128);
    list.reset({{}, windowSize()}, 1);
    director().drawScenes(list);
    for (const DrawList::Solid& solid : list.solids())
        EXPECT_FALSE(solid.fillsView) << "a floor that lets the window show through";
}

} // namespace
} // namespace nivaro
