#include "engine/draw/SkyBox.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Mesh.h"

namespace nivaro {
namespace {

/// Of the cube around the camera, in world units: beyond the nearest that any camera sees.
constexpr float halfSide = 10;

/// The corners of each face from the picture's top left, clockwise, as seen from the inside.
constexpr Vec3 corners[6][4] = {
    {{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}}, {{1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {1, -1, -1}},
    {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},     {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
    {{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}}, {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}};

const std::array<MeshPtr, 6>& faceMeshes() {
    static const std::array<MeshPtr, 6> meshes = [] {
        std::array<MeshPtr, 6> made;
        for (std::size_t face = 0; face < made.size(); ++face) {
            Mesh mesh;
            for (const Vec3 corner : corners[face]) {
                mesh.positions.push_back(corner);
                mesh.normals.push_back(-corner);
                mesh.bounds.add(corner);
            }
            mesh.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            mesh.indices = {0, 1, 2, 0, 2, 3};
            made[face] = std::make_shared<const Mesh>(std::move(mesh));
        }
        return made;
    }();
    return meshes;
}

} // namespace

SkyBox::SkyBox(const std::array<std::string_view, 6>& pictures) {
    for (std::size_t face = 0; face < faces.size(); ++face)
        faces[face] = SpriteFrame::named(pictures[face]).texture;
}

void SkyBox::draw(DrawList& list, const Matrix& toWorld) {
    // Only its turn counts: it stands around the eye.
    Matrix turn = toWorld;
    turn.m[12] = turn.m[13] = turn.m[14] = 0;
    const Matrix placed =
        Matrix::translation(list.cameraEye()) * turn * Matrix::scaling(Vec3{halfSide, halfSide, halfSide});
    for (std::size_t face = 0; face < faces.size(); ++face)
        if (faces[face])
            list.solid(placed, faceMeshes()[face], faces[face], shownColor(), {.lightMask = 0, .far = true});
}

} // namespace nivaro
