/*
 * Sets a 3D stage into a flat mode: a world node with a perspective camera, and lights, models and
 * shadows that carry the camera's flag. buildStage has to run first, because the methods that add
 * to the world or shake the camera use the pointers it sets. FogStates holds several shader states
 * made from one program, so that their fog can change together while each keeps its own floor
 * colour.
 */
#include "game/modes/action/boards/Stage3DMode.h"

#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/shell/Fonts.h"

#include <array>

namespace nivaro {
namespace {

constexpr int worldZ = 2;
constexpr int replayZ = 4;
constexpr float replayFromTop = 100;
constexpr float replayX = 100;
constexpr float replayTitleSize = 50;
constexpr Color scoreRed{255, 0, 0};
constexpr int shadowOpacity = 80;
constexpr float shakeMoveSeconds = 0.04f;
constexpr std::array<float, 10> shakeSteps{6, -6, 5, -5, 4, -4, 3, -3, 2, -2};

} // namespace

FogStates::FogStates(std::string_view vertexFile, std::string_view fragmentFile)
    : program(Shader::load(vertexFile, fragmentFile)) {}

const std::shared_ptr<Shader>& FogStates::addState(Color fog, Color floor) {
    // Each state is a copy, so its uniforms can differ from the others'. If no program was loaded,
    // an empty Shader takes its place.
    auto& state = states_.emplace_back(std::make_shared<Shader>(program ? *program : Shader{}));
    setColor(*state, "u_fogColor", fog);
    setColor(*state, "u_floorColor", floor);
    return state;
}

void FogStates::setFogColor(Color fog) {
    for (const auto& state : states_)
        setColor(*state, "u_fogColor", fog);
}

// Scales the channels from 0..255 to 0..1: 51 becomes 0.2.
std::vector<float> FogStates::fractions(Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

void FogStates::setColor(Shader& state, const std::string& uniform, Color color) {
    state.uniforms[uniform] = fractions(color);
}

void Stage3DMode::addBackdrop() {
    if (background)
        background->setVisible(false);
    scoreLabel->setColor(scoreRed);
}

void Stage3DMode::buildStage(const Lens& lens) {
    world_ = &add<Node>({.z = worldZ});
    camera_ = &world_->add<SceneCamera>({}, SceneCamera::Perspective{60, winSize.width / winSize.height, 1, 1000});
    // The same flag is the mask of the lights, models and shadows below; the two must stay equal.
    camera_->setCameraFlag(worldFlag);
    camera_->setDepth(lens.depth);
    camera_->setPosition3D(lens.at);
    // The direction depends on where the camera stands, so the position is set first.
    camera_->lookAt(lens.target);
}

// The camera hangs on the mode rather than on the world, and shakeCamera does not move it.
SceneCamera& Stage3DMode::addFlatCamera(unsigned flag, int depth) {
    auto& camera = add<SceneCamera>({});
    camera.setCameraFlag(flag);
    camera.setDepth(depth);
    return camera;
}

Light& Stage3DMode::addLight(Light::Kind kind, Color color, float intensity) {
    auto& light = world_->add<Light>({}, kind, color, intensity);
    light.setCameraMask(worldFlag);
    return light;
}

Sprite3D& Stage3DMode::addModel(const Model& look) {
    const Place place{.scale = look.scale, .color = look.color};
    // Without a picture of its own, it shows the one that the model names.
    auto& model = look.picture.empty() ? world_->add<Sprite3D>(place, look.model)
                                       : world_->add<Sprite3D>(place, look.model, look.picture);
    model.setPosition3D(look.at);
    model.setGlobalOrder(look.order);
    model.setCameraMask(worldFlag);
    return model;
}

Sprite& Stage3DMode::addShadow(Vec3 at, float scale) {
    auto& shadow = world_->add<Sprite>({.scale = scale, .color = colors::black, .opacity = shadowOpacity},
                                       "image/universal/ball67.png");
    shadow.setPosition3D(at);
    // A quarter turn about the x axis lays the round picture flat.
    shadow.setRotation3D({90, 0, 0});
    shadow.setCameraMask(worldFlag);
    return shadow;
}

void Stage3DMode::addReplayButton() {
    auto& button = add<Button>({.at = {replayX, winSize.height - replayFromTop}, .z = replayZ});
    button.setTitle("Replay", fonts::title(), replayTitleSize, scoreRed);
    // The button takes its size from the title, which therefore needs its font and text
    // beforehand.
    button.setSize(button.title().size());
    button.setTitle("Replay");
    button.onTap([this] { restart(); });
}

void Stage3DMode::shakeCamera(float strength, Vec3 axis) {
    std::vector<Action> moves;
    // The steps cancel out in pairs, so after 10 moves, 0.4 seconds, the camera is back where it
    // began. A strength of 2 makes the first move 12 along a unit axis.
    for (const float step : shakeSteps)
        moves.push_back(act::moveBy(shakeMoveSeconds, axis * (step * strength)));
    camera_->run(act::sequence(std::move(moves)));
}

} // namespace nivaro
