#include "engine/draw/SkyBox.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Mesh.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nivaro {
namespace {

/// Of the cube around the camera, in world units: beyond the nearest that any camera sees.
constexpr float halfSide = 10;
/// How far below the horizon the sky still reaches, as a share of the distance to the cube: some pixels.
constexpr float belowHorizon = 0.006f;

/// The corners of each face from the picture's top left, clockwise, as seen from the inside.
constexpr Vec3 corners[6][4] = {
    {{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}}, {{1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {1, -1, -1}},
    {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},     {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
    {{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}}, {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}};
constexpr Vec2 cornerPlaces[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

float lengthOf(Vec3 v) {
    return std::sqrt(v.dot(v));
}

/// A face of these corners, in order, as a fan.
MeshPtr faceMesh(const std::vector<Vec3>& positions, const std::vector<Vec2>& places) {
    Mesh mesh;
    mesh.positions = positions;
    mesh.texCoords = places;
    for (const Vec3 corner : positions) {
        mesh.normals.push_back(-corner);
        mesh.bounds.add(corner);
    }
    for (std::size_t i = 2; i < positions.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {0, static_cast<std::uint16_t>(i - 1), static_cast<std::uint16_t>(i)});
    return std::make_shared<const Mesh>(std::move(mesh));
}

const std::array<MeshPtr, 6>& faceMeshes() {
    static const std::array<MeshPtr, 6> meshes = [] {
        std::array<MeshPtr, 6> made;
        for (std::size_t face = 0; face < made.size(); ++face)
            made[face] = faceMesh({std::begin(corners[face]), std::end(corners[face])},
                                  {std::begin(cornerPlaces), std::end(cornerPlaces)});
        return made;
    }();
    return meshes;
}

/// What of a face lies where `above` is not negative, `above` being affine over the cube's space; none when nothing
/// does, the whole face when all does.
std::optional<MeshPtr> clippedFace(std::size_t face, const auto& above) {
    std::array<float, 4> heights{};
    for (std::size_t i = 0; i < 4; ++i)
        heights[i] = above(corners[face][i]);
    if (std::ranges::all_of(heights, [](float height) { return height >= 0; }))
        return faceMeshes()[face];
    std::vector<Vec3> positions;
    std::vector<Vec2> places;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t next = (i + 1) % 4;
        const Vec3 from = corners[face][i], to = corners[face][next];
        const float fromAbove = heights[i], toAbove = heights[next];
        if (fromAbove >= 0) {
            positions.push_back(from);
            places.push_back(cornerPlaces[i]);
        }
        if ((fromAbove >= 0) != (toAbove >= 0)) {
            const float share = fromAbove / (fromAbove - toAbove);
            positions.push_back(from + (to - from) * share);
            places.push_back(cornerPlaces[i] + (cornerPlaces[next] - cornerPlaces[i]) * share);
        }
    }
    if (positions.size() < 3)
        return std::nullopt;
    return faceMesh(positions, places);
}

} // namespace

SkyBox::SkyBox(const std::array<std::string_view, 6>& pictures) {
    for (std::size_t face = 0; face < faces.size(); ++face)
        faces[face] = SpriteFrame::named(pictures[face]).texture;
}

void SkyBox::setHorizon(Node& model, Vec3 left, Vec3 right) {
    ground = &model;
    horizonLeft = left;
    horizonRight = right;
}

void SkyBox::draw(DrawList& list, const Matrix& toWorld) {
    // Only its turn counts: it stands around the eye.
    Matrix turn = toWorld;
    turn.m[12] = turn.m[13] = turn.m[14] = 0;
    const Vec3 eye = list.cameraEye();
    const Matrix placed = Matrix::translation(eye) * turn * Matrix::scaling(Vec3{halfSide, halfSide, halfSide});
    // Upwards from the plane through the eye and the horizon, of length 1.
    Vec3 up;
    if (const Node* model = ground.get()) {
        const Matrix modelToWorld = model->worldTransform();
        up = (modelToWorld.apply(horizonRight) - eye).cross(modelToWorld.apply(horizonLeft) - eye);
        const float length = lengthOf(up);
        up = length > 0 && std::isfinite(length) ? up / length : Vec3{};
    }
    const float reach = belowHorizon * lengthOf(placed.apply(Vec3{1, 0, 0}) - eye);
    const auto above = [&](Vec3 corner) { return up.dot(placed.apply(corner) - eye) + reach; };
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (!faces[face])
            continue;
        const std::optional<MeshPtr> shown = up == Vec3{} ? faceMeshes()[face] : clippedFace(face, above);
        if (shown)
            list.solid(placed, *shown, faces[face], shownColor(), {.lightMask = 0, .far = true});
    }
}

} // namespace nivaro
