/*
 * Builds a scene with one layer, a course that seems endless but has only 20 floor boxes. The
 * constructor makes the cameras, lights and all nodes once; afterwards each update moves the ball
 * towards negative z, places the shadow and camera by it and brings passed floor boxes round to
 * the front.
 */
#include "bench/tour/World3D.h"

#include "engine/draw/Light.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/SkyBox.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr const char* box = "image/ModeHop123/box.c3t";
constexpr const char* picture = "image/universal/box64.png";
constexpr int lanes = 5;
constexpr int rows = 4;
constexpr float laneWidth = 10;
constexpr float rowLength = 40;
/// World units a second.
constexpr float speed = 100;

/// Rolls the ball on and lays the row that it has left ahead again.
class Course : public Node {
public:
    Course() {
        const Size window = windowSize();
        camera = &add<SceneCamera>({}, SceneCamera::Perspective{60, window.width / window.height, 1, 1000});
        camera->setCameraFlag(2);
        camera->setDepth(-2);
        add<SceneCamera>().setCameraFlag(4);
        add<Light>({}, Light::Kind::Ambient, Color{180, 180, 180}, 0.8f);
        add<Light>({}, Light::Kind::Directional, colors::white, 0.9f).setDirection({0.8f, -2, -1.5f});
        add<SkyBox>({}, std::array<std::string_view, 6>{picture, picture, picture, picture, picture, picture})
            .setColor({90, 140, 220});
        for (int row = 0; row < rows; ++row)
            for (int lane = 0; lane < lanes; ++lane) {
                auto& floor = add<Sprite3D>({}, box, picture);
                floor.setScale(laneWidth, 30, rowLength);
                // The lanes lie at x = -20, -10, 0, 10 and 20, so the ball rolls down the middle
                // one. The rows start at z = 0, -40, -80 and -120.
                floor.setPosition3D({lane * laneWidth - 20, -10, -row * rowLength});
                floor.setColor(lane % 2 ? Color{3, 38, 52} : Color{40, 90, 120});
                floors.push_back(&floor);
            }
        ball = &add<Sprite3D>({}, box, picture);
        ball->setScale(6);
        ball->setPosition3D({0, 8, 15});
        ball->setColor({190, 31, 57});
        shadow = &add<Sprite>({}, picture);
        shadow->setRotation3D({90, 0, 0});
        shadow->setColor(colors::black);
        shadow->setOpacity(80);
        shadow->setScale(0.12f);
        // Called before the score is added, so the label is not among the children that it could
        // reach.
        setCameraMask(2);
        score = &add<Label>({}, "0", "", 40);
        score->setPosition({window.width / 2, window.height - 80});
        scheduleUpdate();
    }

private:
    void update(float seconds) override {
        // The ball moves first, because everything below is placed from its new position.
        ball->setPositionZ(ball->positionZ() - speed * seconds);
        ball->setRotation3D(ball->rotation3D() + Vec3{-360 * seconds, 0, 0});
        // The ball's height stays 8, so the shadow stays at 5.1.
        shadow->setPosition3D(ball->position3D() + Vec3{0, -2.9f, 1.3f});
        camera->setPosition3D({0, 75, ball->positionZ() + 55});
        camera->lookAt(ball->position3D() + Vec3{0, 7, -15});
        // A box moves on when even its far end is more than 40 units behind the ball. It goes 4 *
        // 40 = 160 units ahead, so the row at 0 lands at -160, right after the one at -120.
        for (Sprite3D* floor : floors)
            if (floor->box3D().min.z > ball->positionZ() + rowLength)
                floor->setPositionZ(floor->positionZ() - rows * rowLength);
        // One point for every 10 units past the origin: at z = -250 it shows 25.
        score->setText(fmt::format("{}", static_cast<int>(-ball->positionZ() / 10)));
    }

    // These point to child nodes, so none of them may be removed while updates run.
    SceneCamera* camera;
    Sprite3D* ball;
    Sprite* shadow;
    Label* score;
    std::vector<Sprite3D*> floors;
};

} // namespace

std::unique_ptr<Scene> makeWorld3D() {
    return Scene::with(std::make_unique<Course>());
}

} // namespace nivaro
