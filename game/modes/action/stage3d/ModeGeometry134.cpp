#include "game/modes/action/stage3d/ModeGeometry134.h"

#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/core/Log.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/SkyBox.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/scene/Director.h"
#include "game/audio/MusicManager.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* boxModel = "image/ModeHop123/box.c3t";
constexpr const char* fogPicture = "image/ModeFinalShift127/fogBox.png";
/// Shows the picture of the floor and the pillars without reading it.
constexpr const char* boxProgram = "image/Shader/roadFloor";
/// And the ball's.
constexpr const char* ballProgram = "image/Shader/roadBall";
constexpr float forwardSpeed = 100;
constexpr float sideSpeed = 40;
constexpr float tiltSpeed = 90;
constexpr float mostTilt = 20;
constexpr int iconsPerRow = 7;
constexpr int pillarsPerRow = 10;
constexpr float iconRowStep = 50;
constexpr float pillarRowStep = 80;
/// Units behind the ball after which a row goes.
constexpr float passed = 70;
constexpr float fadeInSeconds = 0.5f;

} // namespace

void ModeGeometry134::initBaseModeStruct() {
    whileUnderWay(&ModeGeometry134::step);
    whileUnderWay(&ModeGeometry134::updateFloorIcon, 0.1f);
    whileUnderWay(&ModeGeometry134::playSong, musicManager->getPlaySpeed());
}

void ModeGeometry134::buildBoard() {
    // Kept after the game, as the whole engine's.
    director().setClearColor(Color{0, 0, 204, 128});
    addReplayButton();
    buildStage({.at = {0, 10, 75}, .target = {0, 0, -30}, .depth = -1});
    createFloor();
    ball_ = &addModel({.model = "image/ModeGeometry134/boss.c3b", .at = {0, 6, 60}, .scale = 0.3f, .order = 4});
    ball_->setRotation3D({-90, 0, 0});
    ball_->setShader(Shader::load(std::string(ballProgram) + ".vert", std::string(ballProgram) + ".frag"));
    cameraBehind = worldCamera().positionZ() - ball_->positionZ();
    floorOffset = floor->position3D() - ball_->position3D();
    for (int row = 0; row < 5; ++row)
        createRoadIcon();
    for (int row = 0; row < 5; ++row)
        createCollision(pillarRowZ);
    auto& sky = add<SkyBox>({}, std::array<std::string_view, 6>{
                                    "image/ModeGeometry134/skybox/left.png", "image/ModeGeometry134/skybox/right.png",
                                    "image/ModeGeometry134/skybox/top.png", "image/ModeGeometry134/skybox/bottom.png",
                                    "image/ModeGeometry134/skybox/front.png", "image/ModeGeometry134/skybox/back.png"});
    sky.setCameraMask(worldFlag);
    // The floor goes along with the camera, and hides all of the sky below its far edge.
    const Box3 floorBox = floor->mesh().bounds;
    sky.setHorizon(*floor, {floorBox.min.x, floorBox.max.y, floorBox.min.z},
                   {floorBox.max.x, floorBox.max.y, floorBox.min.z});
    // Its faces are rows of colour but for the stars, the planet and the moon.
    sky.shadeRows();
    sky.run(act::forever(act::rotateBy(0.5f, Vec3{0, 90, 0})));
    setTouchMode(TouchMode::AllAtOnce);
}

const std::shared_ptr<Shader>& ModeGeometry134::boxShader() {
    if (!boxes)
        boxes = Shader::load(std::string(boxProgram) + ".vert", std::string(boxProgram) + ".frag");
    return boxes;
}

void ModeGeometry134::createFloor() {
    floor = &addModel({.model = boxModel, .picture = fogPicture, .color = {166, 166, 166}});
    floor->setScale(160, 1, 220);
    floor->setShader(boxShader());
}

void ModeGeometry134::createRoadIcon() {
    if (iconRowZ >= 1000)
        iconRowZ = 80;
    const float left = static_cast<float>(static_cast<int>(ball_->x()) / 50 * 50 - 120);
    for (int i = 0; i < iconsPerRow; ++i) {
        auto& icon = world().add<Sprite>({.opacity = 0}, "image/ModeGeometry134/road_icon.png");
        icon.setPosition3D({left + 50.0f * i, 1, iconRowZ});
        icon.setRotation3D({90, 0, 0});
        icon.setCameraMask(worldFlag);
        icon.run(act::fadeTo(fadeInSeconds, 255));
        icons.push_back(&icon);
    }
    iconRowZ -= iconRowStep;
}

void ModeGeometry134::createCollision(float rowZ) {
    for (int i = 0; i < pillarsPerRow; ++i) {
        auto& pillar =
            addModel({.model = boxModel, .picture = fogPicture, .at = {ball_->x() - 250 + 50.0f * i, 6, rowZ}});
        pillar.setScale(10, 30, 10);
        pillar.setShader(boxShader());
        pillar.setTag(static_cast<int>(std::abs(rowZ)));
        pillar.setOpacity(0);
        pillar.run(act::fadeTo(fadeInSeconds, 255));
        pillars_.push_back(&pillar);
    }
    pillarRowZ -= pillarRowStep;
}

void ModeGeometry134::onStart() {
    world().run(act::forever(act::rotateBy(30, Vec3{-360, 0, 0})));
}

void ModeGeometry134::step(float dt) {
    const float side = steering_ == left ? sideSpeed : steering_ == right ? -sideSpeed : 0;
    ball_->setPosition3D(ball_->position3D() + Vec3{-side * dt, 0, -forwardSpeed * dt});
    updateRotate(dt);
    const Vec3 at = ball_->position3D();
    logDebug("x : {:f}   y : {:f}   z: {:f}", at.x, at.y, at.z);
    worldCamera().setPosition3D({at.x, worldCamera().y(), at.z + cameraBehind});
    floor->setPosition3D(at + floorOffset);
}

void ModeGeometry134::updateRotate(float dt) {
    float r = ball_->rotation3D().z;
    const float turn = tiltSpeed * dt;
    if (steering_ == right)
        r = std::min(r + turn, mostTilt);
    else if (steering_ == left)
        r = std::max(r - turn, -mostTilt);
    else
        r = r > 0 ? std::max(r - turn, 0.0f) : std::min(r + turn, 0.0f);
    ball_->setRotation3D({-90, 0, r});
}

void ModeGeometry134::updateFloorIcon() {
    const float z = ball_->positionZ();
    if (!icons.empty() && icons.front()->positionZ() - z >= passed) {
        for (int i = 0; i < iconsPerRow && !icons.empty(); ++i) {
            icons.front()->remove();
            icons.pop_front();
        }
        createRoadIcon();
    }
    if (!pillars_.empty() && pillars_.front()->positionZ() - z >= passed) {
        const int row = pillars_.front()->tag();
        while (!pillars_.empty() && pillars_.front()->tag() == row) {
            pillars_.front()->remove();
            pillars_.pop_front();
        }
        createCollision(pillarRowZ);
    }
}

void ModeGeometry134::playSong() {
    musicManager->autoPlayMusic();
}

void ModeGeometry134::steer(const Touch& touch) {
    steering_ = touch.location.x > winSize.width / 2 ? right : left;
}

void ModeGeometry134::onTouchesBegan(const Touches& touches) {
    if (touches.empty())
        return;
    steer(touches.front());
    start();
}

void ModeGeometry134::onTouchesMoved(const Touches& touches) {
    if (!touches.empty())
        steer(touches.front());
}

void ModeGeometry134::onTouchesEnded(const Touches&) {
    steering_ = none;
}

// The bot

Move ModeGeometry134::moveOnBoard() const {
    const Vec2 leftHalf = winSize.at({0.25f, 0.4f});
    const Vec2 rightHalf = winSize.at({0.75f, 0.4f});
    if (!isUnderWay())
        return {.points = {rightHalf}};
    // Steers for the middle of the gap between the pillars of the next row ahead.
    const auto ahead = std::ranges::find_if(
        pillars_, [&](const Node* pillar) { return pillar->positionZ() < ball_->positionZ() - 5; });
    if (ahead == pillars_.end())
        return {};
    const float gap = (*ahead)->x() + 25 + 50 * std::round((ball_->x() - (*ahead)->x() - 25) / 50);
    if (std::abs(ball_->x() - gap) < 3)
        // A finger that lands and lifts at once lets go of the one held.
        return steering_ == none ? Move{} : Move{.points = {rightHalf}};
    return {.points = {ball_->x() < gap ? rightHalf : leftHalf}, .holds = true};
}

} // namespace nivaro
