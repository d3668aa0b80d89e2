#include "game/modes/action/stage3d/ModeGeometry134.h"

#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/core/Log.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/SkyBox.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/draw/Triangulation.h"
#include "engine/scene/Director.h"
#include "game/audio/MusicManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
/// Half a pillar's width and depth.
constexpr float pillarHalf = 5;
/// The drawing order: the sky, the floor, the markers and the pillars from the farthest row, the ball, and the pillars
/// wholly nearer than it, which alone may hide it.
constexpr float skyOrder = -100;
constexpr float floorOrder = -50;
constexpr float rowOrder = -20;
constexpr float ballOrder = -1;
constexpr float nearOrder = 10;

/// A corner of a model's triangle, or of a piece of one.
struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// What of a convex polygon lies at or above `at` along one axis of the picture, or at or below it.
std::vector<Corner> cut(const std::vector<Corner>& polygon, int axis, float at, bool keepAbove) {
    std::vector<Corner> kept;
    const auto valueOf = [&](const Corner& corner) { return axis == 0 ? corner.uv.x : corner.uv.y; };
    const auto isInside = [&](const Corner& corner) {
        return keepAbove ? valueOf(corner) >= at : valueOf(corner) <= at;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        if (isInside(from))
            kept.push_back(from);
        if (isInside(from) != isInside(to)) {
            const float share = (at - valueOf(from)) / (valueOf(to) - valueOf(from));
            kept.push_back({from.position + (to.position - from.position) * share,
                            from.normal + (to.normal - from.normal) * share, from.uv + (to.uv - from.uv) * share});
        }
    }
    return kept;
}

/// The model cut along lines of its picture (fractions of it), `across` it and `down` it, each corner given the colour
/// that `colorAt` finds at its place on the picture: where the colour runs evenly within each piece, the model shows
/// it as it is without reading a picture. Every piece is cut along the same lines, so that no corner of one lies on
/// the edge of another, which would leave gaps of a pixel between them.
MeshPtr withCornerColors(const Mesh& model, const std::vector<float>& across, const std::vector<float>& down,
                         const std::function<Color(Vec2)>& colorAt) {
    Mesh mesh;
    mesh.texture = model.texture;
    const auto bands = [](const std::vector<float>& cuts) {
        std::vector<std::pair<float, float>> made;
        float from = -INFINITY;
        for (const float cut : cuts) {
            made.emplace_back(from, cut);
            from = cut;
        }
        made.emplace_back(from, INFINITY);
        return made;
    };
    const auto acrossBands = bands(across), downBands = bands(down);
    for (std::size_t first = 0; first + 2 < model.indices.size(); first += 3) {
        std::vector<Corner> triangle;
        for (std::size_t i = first; i < first + 3; ++i) {
            const std::uint16_t index = model.indices[i];
            triangle.push_back({model.positions[index], model.normals[index], model.texCoords[index]});
        }
        for (const auto& [left, right] : acrossBands) {
            const std::vector<Corner> strip = cut(cut(triangle, 0, left, true), 0, right, false);
            if (strip.size() < 3)
                continue;
            for (const auto& [top, bottom] : downBands) {
                const std::vector<Corner> piece = cut(cut(strip, 1, top, true), 1, bottom, false);
                if (piece.size() < 3 || mesh.positions.size() + piece.size() > Mesh::maxCorners)
                    continue;
                const auto base = static_cast<std::uint16_t>(mesh.positions.size());
                for (const Corner& corner : piece) {
                    mesh.positions.push_back(corner.position);
                    mesh.normals.push_back(corner.normal);
                    mesh.texCoords.push_back(corner.uv);
                    mesh.colors.push_back(colorAt(corner.uv));
                    mesh.bounds.add(corner.position);
                }
                for (std::size_t i = 2; i < piece.size(); ++i)
                    mesh.indices.insert(mesh.indices.end(), {base, static_cast<std::uint16_t>(base + i - 1),
                                                             static_cast<std::uint16_t>(base + i)});
            }
        }
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// The boxes' picture (image/ModeFinalShift127/fogBox.png) as filtered, of 64 by 64 pixels: a rim two pixels wide, and
/// within it a gradient from the top row to the bottom one.
Color boxColorAt(Vec2 uv) {
    const Vec2 pixel{uv.x * 64 - 0.5f, uv.y * 64 - 0.5f};
    const auto inside = [](float at) { return std::clamp(std::min(at - 1, 62 - at), 0.0f, 1.0f); };
    const float down = std::clamp((pixel.y - 2) / 59, 0.0f, 1.0f), within = inside(pixel.x) * inside(pixel.y);
    const auto channel = [&](float rim, float top, float bottom) {
        return static_cast<int>(std::lround(rim + (top + (bottom - top) * down - rim) * within));
    };
    return {channel(215, 255, 242), channel(216, 255, 243), channel(220, 255, 244)};
}

/// The box cut where its picture's colours change their pace, and finer along its rim, where two paces meet at the
/// corners.
MeshPtr coloredBox(const Mesh& box) {
    std::vector<float> cuts;
    for (const float edge : {1.0f, 61.0f})
        for (const float step : {0.0f, 0.5f, 1.0f})
            cuts.push_back((edge + step + 0.5f) / 64);
    return withCornerColors(box, cuts, cuts, boxColorAt);
}

/// A model drawn with the colours of its corners where it has a program of its own, else sampling its picture.
class ColoredModel final : public Sprite3D {
public:
    ColoredModel(std::string_view model, std::string_view picture, MeshPtr colored)
        : Sprite3D(model, picture), colored(std::move(colored)) {}

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        if (!shader())
            Sprite3D::draw(list, toWorld);
        else
            list.solid(toWorld, colored, texture(), shownColor(),
                       {.shader = shader(), .lightMask = 0, .depth = depthUsed()});
    }

private:
    MeshPtr colored;
};

/// What of a convex polygon lies where `normal`·position + `offset` >= 0.
std::vector<Corner> keep(const std::vector<Corner>& polygon, Vec3 normal, float offset) {
    std::vector<Corner> kept;
    const auto valueOf = [&](const Corner& corner) {
        return normal.x * corner.position.x + normal.y * corner.position.y + normal.z * corner.position.z + offset;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromValue = valueOf(from), toValue = valueOf(to);
        if (fromValue >= 0)
            kept.push_back(from);
        if ((fromValue >= 0) != (toValue >= 0)) {
            const float share = fromValue / (fromValue - toValue);
            kept.push_back({from.position + (to.position - from.position) * share,
                            from.normal + (to.normal - from.normal) * share, from.uv + (to.uv - from.uv) * share});
        }
    }
    return kept;
}

/// A pillar, of which only what the floor leaves in sight is drawn: the rest would show through it where nothing tests
/// depth.
class Pillar final : public Sprite3D {
public:
    Pillar(std::string_view model, std::string_view picture, const ModeGeometry134::Ground& ground)
        : Sprite3D(model, picture), ground(ground) {}

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        list.solid(toWorld, shown(), texture(), shownColor(),
                   {.shader = shader(), .lightMask = lightMask(), .depth = depthUsed()});
    }

private:
    /// A plane of the parent's space, kept where `normal`·position + `offset` >= 0, in the pillar's own space.
    struct Plane {
        Vec3 normal;
        float offset;
    };
    Plane own(Vec3 normal, float offset) const {
        const Vec3 at = position3D();
        const Vec3 scale{scaleX(), scaleY(), scaleZ()};
        return {{normal.x * scale.x, normal.y * scale.y, normal.z * scale.z},
                normal.x * at.x + normal.y * at.y + normal.z * at.z + offset};
    }

    MeshPtr shown() {
        const float nearest = positionZ() + pillarHalf, farthest = positionZ() - pillarHalf;
        const bool beyond = farthest < ground.farEdge;
        if (!beyond && nearWhole)
            return nearWhole;
        // Before the far edge, what stands above the floor's top; beyond it, what stands above the plane through the
        // eye and that edge.
        std::vector<std::array<Plane, 2>> pieces;
        if (nearest > ground.farEdge)
            pieces.push_back({own({0, 0, 1}, -ground.farEdge), own({0, 1, 0}, -ground.top)});
        if (beyond) {
            const float run = ground.eye.z - ground.farEdge, rise = ground.eye.y - ground.top;
            pieces.push_back(
                {own({0, 0, -1}, ground.farEdge), own({0, run, -rise}, -ground.top * run + ground.farEdge * rise)});
        }
        const Mesh& model = mesh();
        Mesh cut;
        cut.texture = model.texture;
        for (std::size_t first = 0; first + 2 < model.indices.size(); first += 3) {
            std::vector<Corner> triangle;
            for (std::size_t i = first; i < first + 3; ++i) {
                const std::uint16_t index = model.indices[i];
                triangle.push_back({model.positions[index], model.normals[index], model.texCoords[index]});
            }
            for (const auto& [one, other] : pieces) {
                const std::vector<Corner> piece =
                    keep(keep(triangle, one.normal, one.offset), other.normal, other.offset);
                if (piece.size() < 3)
                    continue;
                const auto base = static_cast<std::uint16_t>(cut.positions.size());
                for (const Corner& corner : piece) {
                    cut.positions.push_back(corner.position);
                    cut.normals.push_back(corner.normal);
                    cut.texCoords.push_back(corner.uv);
                    cut.bounds.add(corner.position);
                }
                for (std::size_t i = 2; i < piece.size(); ++i)
                    cut.indices.insert(cut.indices.end(), {base, static_cast<std::uint16_t>(base + i - 1),
                                                           static_cast<std::uint16_t>(base + i)});
            }
        }
        auto made = std::make_shared<const Mesh>(std::move(cut));
        // The same for as long as the pillar stands before the far edge.
        if (!beyond && nearest > ground.farEdge)
            nearWhole = made;
        return made;
    }

    const ModeGeometry134::Ground& ground;
    MeshPtr nearWhole;
};

/// A marker, drawn only over the chevron of its picture and a pixel around it, which filtering reaches: software GL
/// pays for every pixel that it reads and blends, and the rest of the picture is clear.
class RoadMarker final : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        // On the picture of 20 by 20 pixels, from its top left.
        static constexpr Vec2 outline[] = {{7, 2},   {13, 2}, {20, 9}, {20, 19}, {16, 19},
                                           {10, 13}, {4, 19}, {0, 19}, {0, 9}};
        static const std::vector<std::uint32_t> triangles = triangulate(outline);
        if (!frame())
            return;
        const Rect rect = pictureRect();
        const Color tint = shownColor();
        std::vector<Vertex> corners;
        for (const std::uint32_t corner : triangles) {
            const Vec2 uv = outline[corner] * (1.0f / 20);
            corners.push_back({{rect.x + rect.width * uv.x, rect.top() - rect.height * uv.y}, uv, tint});
        }
        list.triangles(toWorld, corners, frame(), {blend()});
    }
};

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
    // Drawn after the floor, the markers and the pillars that it may hide: it rolls above the markers, so that all it
    // covers of them lies behind it.
    ball_ = &addModel({.model = "image/ModeGeometry134/boss.c3b", .at = {0, 6, 60}, .scale = 0.3f, .order = ballOrder});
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
    sky.setGlobalOrder(skyOrder);
    // The floor goes along with the camera, and hides all of the sky below its far edge.
    const Box3 floorBox = floor->mesh().bounds;
    sky.setHorizon(*floor, {floorBox.min.x, floorBox.max.y, floorBox.min.z},
                   {floorBox.max.x, floorBox.max.y, floorBox.min.z});
    // Its faces are rows of colour but for the stars, the planet and the moon.
    sky.shadeRows();
    sky.run(act::forever(act::rotateBy(0.5f, Vec3{0, 90, 0})));
    setTouchMode(TouchMode::AllAtOnce);
    arrangeDrawing();
}

const std::shared_ptr<Shader>& ModeGeometry134::boxShader() {
    if (!boxes)
        boxes = Shader::load(std::string(boxProgram) + ".vert", std::string(boxProgram) + ".frag");
    return boxes;
}

void ModeGeometry134::createFloor() {
    floor = &world().add<ColoredModel>({.color = Color{166, 166, 166}}, boxModel, fogPicture,
                                       coloredBox(*meshCache().load(boxModel)));
    floor->setCameraMask(worldFlag);
    floor->setGlobalOrder(floorOrder);
    floor->setScale(160, 1, 220);
    floor->setShader(std::make_shared<Shader>(Shader::cornerColors()));
}

void ModeGeometry134::createRoadIcon() {
    if (iconRowZ >= 1000)
        iconRowZ = 80;
    // The row starts on a whole number of markers' widths.
    const int column = static_cast<int>(ball_->x()) / 50;
    const float left = static_cast<float>(column * 50 - 120);
    for (int i = 0; i < iconsPerRow; ++i) {
        auto& icon = world().add<RoadMarker>({.opacity = 0}, "image/ModeGeometry134/road_icon.png");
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
        auto& pillar = world().add<Pillar>({}, boxModel, fogPicture, ground);
        pillar.setPosition3D({ball_->x() - 250 + 50.0f * i, 6, rowZ});
        pillar.setCameraMask(worldFlag);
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
    arrangeDrawing();
}

void ModeGeometry134::arrangeDrawing() {
    const Box3& floorBox = floor->mesh().bounds;
    ground = {.top = floor->y() + floorBox.max.y * floor->scaleY(),
              .farEdge = floor->positionZ() + floorBox.min.z * floor->scaleZ(),
              .eye = worldCamera().position3D()};
    const Vec3 at = ball_->position3D();
    // The ball's reach, whatever its tilt.
    const Vec3 extent = ball_->mesh().bounds.size();
    const float reach =
        std::max({extent.x, extent.y, extent.z}) * 0.5f * ball_->scaleX() * std::sqrt(3.0f) + pillarHalf;
    bool meets = false;
    for (Node* pillar : pillars_) {
        const float ahead = pillar->positionZ() - at.z;
        meets = meets || (std::abs(pillar->x() - at.x) < reach && std::abs(ahead) < reach);
        pillar->setGlobalOrder((ahead > reach ? nearOrder : rowOrder) + ahead / 1000);
    }
    // All before the ball, which stands above them: where it covers one, it hides it.
    for (Node* icon : icons)
        icon->setGlobalOrder(rowOrder + (icon->positionZ() - at.z) / 1000);
    // Back to front, each model hides what it should but where the ball passes through a pillar.
    floor->setDepthUsed(meets);
    ball_->setDepthUsed(meets);
    for (Node* pillar : pillars_)
        static_cast<Sprite3D*>(pillar)->setDepthUsed(meets);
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
    arrangeDrawing();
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
