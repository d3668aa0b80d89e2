// The steps that the tour's figures are made of, one at a time, for working on one of them.

#include "apps/drive/Harness.h"
#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/draw/gl/Outline.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/scene/Director.h"
#include "game/audio/MusicOpern.h"
#include "game/data/GameIds.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/ChangeSceneLoad.h"

#include <benchmark/benchmark.h>

namespace nivaro {
namespace {

struct BootedGame : Harness {
    BootedGame() { boot(); }
};

void decodePicture(benchmark::State& state, const char* file) {
    const BootedGame game;
    const std::string bytes = files().readResource(file).value();
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(Image::decode(bytes));
}
BENCHMARK_CAPTURE(decodePicture, png, "ui/loading/loadingIp5.png");
BENCHMARK_CAPTURE(decodePicture, jpeg, "scene19.jpg");
BENCHMARK_CAPTURE(decodePicture, sheet, "image/spriteFrame/helpFingers.png");

/// What a picture's upload does with every row besides decoding it: where it is clear, for the painter to leave out.
void outlinePicture(benchmark::State& state, const char* file) {
    const BootedGame game;
    const Image image = Image::decode(files().readResource(file).value());
    for ([[maybe_unused]] auto pass : state) {
        OutlineMaker outline(image.width(), image.height());
        outline.addRows(&image.at(0, 0), image.height());
        benchmark::DoNotOptimize(outline.finish());
    }
}
// An opaque backdrop over the whole window, and a tree with clear sky around it.
BENCHMARK_CAPTURE(outlinePicture, backdrop, "HolidayRes/NewYear/redpacket/ny_red_bg.png");
BENCHMARK_CAPTURE(outlinePicture, tree, "HolidayRes/Christmas/ui/rukou_shu.png");

void decodePictureInBands(benchmark::State& state, const char* file) {
    const BootedGame game;
    const std::string bytes = files().readResource(file).value();
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(Image::decodeInBands(bytes, 64, [](Size, int, int, const Color*) {}));
}
BENCHMARK_CAPTURE(decodePictureInBands, backdrop, "HolidayRes/NewYear/redpacket/ny_red_bg.png");

void readSongSheet(benchmark::State& state) {
    const BootedGame game;
    for ([[maybe_unused]] auto pass : state)
        MusicOpern::getInstance().analyticalData(firstSongId);
}
BENCHMARK(readSongSheet);

void buildSongGame(benchmark::State& state) {
    const BootedGame game;
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(ModeBase::create(games::classicSong, 1));
}
BENCHMARK(buildSongGame);

void listTheBrowsersShapes(benchmark::State& state) {
    BootedGame game;
    game.open(static_cast<int>(Screen::modeBrowser));
    DrawList list;
    for ([[maybe_unused]] auto pass : state) {
        list.reset({{}, windowSize()}, 1);
        director().drawScenes(list);
    }
}
BENCHMARK(listTheBrowsersShapes);

void saveOneSetting(benchmark::State& state) {
    const BootedGame game;
    int count = 0;
    for ([[maybe_unused]] auto pass : state) {
        settings().setInt("count", ++count);
        settings().commit();
    }
}
BENCHMARK(saveOneSetting);

/// What a charging throw does each frame: a deck and a bottle are made again on a floor, and the world steps.
void rebuildTwoBodies(benchmark::State& state) {
    Engine engine;
    director().replaceScene(std::make_unique<Scene>());
    engine.runFrame();
    Scene& scene = *director().runningScene();
    scene.add<Physics3DWorld>();
    Node& layer = scene.add<Node>();
    layer.add<Node>().add<RigidBody3D>({}, 0.0f, Vec3{100, 1, 150});
    Handle<Node> deck;
    Handle<Node> bottle;
    for ([[maybe_unused]] auto pass : state) {
        deck.discard();
        bottle.discard();
        deck = layer.add<Node>();
        deck->setPosition3D({50, 4, 50});
        deck->add<RigidBody3D>({}, 0.0f, Vec3{3.5f, 4, 3.5f});
        bottle = layer.add<Node>();
        bottle->setPosition3D({50, 7, 50});
        bottle->add<RigidBody3D>({}, 0.0f, Vec3{0.3f, 1.32f, 0.3f});
        engine.runFrame();
    }
}
BENCHMARK(rebuildTwoBodies);

/// A frame of the net catch's world, stepped 30 times by 1/1800 s: a net of four still boxes that the finger moves,
/// and three spinning balls that bounce in a cage.
void stepANetFrame(benchmark::State& state) {
    Engine engine;
    director().replaceScene(std::make_unique<Scene>());
    engine.runFrame();
    Scene& scene = *director().runningScene();
    PhysicsWorld& world = scene.enablePhysics();
    world.setAutoStep(false);
    world.setGravity({0, -1500});
    const auto still = [](Node& node, std::unique_ptr<PhysicsBody> body) {
        setPhysicsBody(node, std::move(body)).setDynamic(false);
    };
    still(scene.add<Node>({.at = {320, 568}}), PhysicsBody::createEdgeBox({600, 1000}, {.restitution = 1}, 10));
    Node& net = scene.add<Node>({.at = {320, 400}});
    for (const Vec2 at : {Vec2{-75, -20}, Vec2{75, -20}, Vec2{0, -20}, Vec2{0, -90}})
        still(net.add<Node>({.at = at}), PhysicsBody::createBox({20, 50}));
    for (int i = 0; i < 3; ++i) {
        Node& ball = scene.add<Node>({.at = {150 + 150 * static_cast<float>(i), 900}});
        auto& body = setPhysicsBody(ball, PhysicsBody::createCircle(30, {.restitution = 0.9f}));
        body.setVelocity({400, 300});
        body.setAngularVelocity(8);
    }
    float sway = 4;
    for ([[maybe_unused]] auto pass : state) {
        if (net.x() < 150 || net.x() > 490)
            sway = -sway;
        net.shift({sway, 0});
        world.step(1.0f / 1800, 30);
        engine.runFrame();
    }
}
BENCHMARK(stepANetFrame);

} // namespace
} // namespace nivaro
