/*
 * Checks how models in OBJ text and their material libraries become meshes. The tests write files
 * with the fixture's put, load them through meshCache by the path it returns, and compare both the
 * mesh and the names that the observer collected. A damaged model yields an empty mesh, while a
 * damaged library costs the model only its picture; either way the file's name is reported. The
 * collected names carry over from load to load, so the loops clear them before each case.
 */
#include "engine/draw/Mesh.h"
#include "engine/io/Files.h"
#include "tests/support/Cube.h"
#include "tests/support/Stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

namespace nivaro {
namespace {

using testing::ElementsAre;

/// A unit cube whose picture its material names.
const std::string cube = cubeModel("mtllib cube.mtl\n", "usemtl skin\n");

struct MeshTest : Stage {
    std::vector<std::string> reported;

    MeshTest() {
        files().setMissingObserver([this](const std::string& name) { reported.push_back(name); });
        put("models/cube.mtl", "newmtl skin\nKd 1 1 1\nmap_Kd box64.png\n");
    }

    // Writes under the writable folder and returns the full path, which is the form that the tests
    // load by and expect in the reports.
    static std::string put(const std::string& name, std::string_view bytes) {
        EXPECT_TRUE(files().write(name, bytes));
        return files().writablePath() + name;
    }
};

TEST_F(MeshTest, AModelIsReadWithItsCornersNormalsPictureAndBounds) {
    const std::string file = put("models/cube.c3t", cube);
    const MeshPtr mesh = meshCache().load(file);
    // Six sides of two triangles make 12, and six sides of four corners make 24.
    ASSERT_EQ(mesh->triangleCount(), 12);
    // Corners are shared within a side, not across sides, whose normals differ.
    EXPECT_EQ(mesh->positions.size(), 24);
    EXPECT_EQ(mesh->normals.size(), 24);
    EXPECT_EQ(mesh->texCoords.size(), 24);
    EXPECT_EQ(mesh->bounds.min, Vec3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(mesh->bounds.size(), Vec3(1, 1, 1));
    // The library names the picture without a folder; the mesh holds it with the folder of the
    // model.
    EXPECT_EQ(mesh->texture, files().writablePath() + "models/box64.png");
    // The first corner of the front is the bottom left of the picture.
    EXPECT_EQ(mesh->positions[mesh->indices[0]], Vec3(-0.5f, -0.5f, 0.5f));
    EXPECT_EQ(mesh->normals[mesh->indices[0]], Vec3(0, 0, 1));
    // The bottom of the picture is at 1, so the second coordinate runs downwards.
    EXPECT_EQ(mesh->texCoords[mesh->indices[0]], Vec2(0, 1));
    for (std::size_t first = 0; first < mesh->indices.size(); first += 3) {
        const Vec3 a = mesh->positions[mesh->indices[first]];
        const Vec3 b = mesh->positions[mesh->indices[first + 1]];
        const Vec3 c = mesh->positions[mesh->indices[first + 2]];
        // The cross product of two edges points to the side from which the corners run
        // counterclockwise. A positive dot product with the stored normal means that winding and
        // normal agree on which side is the outside.
        EXPECT_GT((b - a).cross(c - a).dot(mesh->normals[mesh->indices[first]]), 0) << "triangle " << first / 3;
    }

    // The cache gives out the same mesh until its file is removed, and then builds another.
    EXPECT_EQ(meshCache().load(file), mesh);
    meshCache().remove(file);
    EXPECT_NE(meshCache().load(file), mesh);
    EXPECT_TRUE(reported.empty());
}

TEST_F(MeshTest, TrianglesWithoutNormalsAreShadedFlat) {
    // A roof of two slopes that share their ridge.
    const Mesh mesh = parseMesh("v -1 0 0\nv 0 1 -1\nv 0 1 1\nv 1 0 0\nf 1 3 2\nf 4 2 3\n", "roof.obj");
    ASSERT_EQ(mesh.triangleCount(), 2);
    // The file has four corners, but the two on the ridge are stored once for each slope, since
    // each slope needs its own normal there.
    EXPECT_EQ(mesh.positions.size(), 6);
    const float side = 1 / std::sqrt(2.0f);
    EXPECT_NEAR(mesh.normals[0].x, -side, 1e-6);
    EXPECT_NEAR(mesh.normals[0].y, side, 1e-6);
    EXPECT_NEAR(mesh.normals[3].x, side, 1e-6);
    EXPECT_NEAR(mesh.normals[3].y, side, 1e-6);
    EXPECT_EQ(mesh.texCoords[0], Vec2(0, 0));
    EXPECT_TRUE(mesh.texture.empty());
}

TEST_F(MeshTest, ADamagedOrCutModelIsAnEmptyMeshReportedOnce) {
    const std::string whole = cube;
    // The cuts count from the start of a face line: "f 5/1/4" plus 6 leaves "f 5/1/", a corner
    // whose last index is gone.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a model", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
        {"cut before its faces", whole.substr(0, whole.find("usemtl"))},
        {"cut inside a face", whole.substr(0, whole.find("f 1/1/1") + 9)},
        {"cut after its first faces", whole.substr(0, whole.find("f 5/1/4") + 10)},
        {"cut inside a corner", whole.substr(0, whole.find("f 5/1/4") + 6)},
        {"a corner of nan", "v 0 0 0\nv nan 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"a face beyond its corners", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n"},
        {"a face beyond its normals", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//2\n"},
        {"a face beyond its texture places", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/3 2/1 3/1\nvt 0 0\n"},
        {"a corner that is no number", "v 0 0 0\nv 1e999 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"a joint beyond any number", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvw 0 0 0.5 1e30 0.5\nf 1 2 3\n"},
        {"a material that is missing", "mtllib none.mtl\nusemtl x\n"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        reported.clear();
        const std::string file = put(fmt::format("bad/{}.obj", what), bytes);
        EXPECT_TRUE(meshCache().load(file)->empty());
        // The second load must give the empty mesh again without another report, which the count
        // of 1 below checks.
        EXPECT_TRUE(meshCache().load(file)->empty());
        EXPECT_FALSE(reported.empty());
        // Only the model's own name is counted, because a case may report other files too, such as
        // a material library that is not there.
        EXPECT_EQ(std::count(reported.begin(), reported.end(), file), 1);
    }

    reported.clear();
    EXPECT_TRUE(meshCache().load("image/none.c3b")->empty());
    EXPECT_THAT(reported, ElementsAre("image/none.c3b"));
}

TEST_F(MeshTest, ADamagedOrCutMaterialLibraryIsReportedAndTheModelKeepsItsShape) {
    const std::string whole = "# made by hand\r\nnewmtl skin\r\nKd 1 0.5 1\r\nNs 10\r\nmap_Kd -s 1 1 1 box64.png\r\n";
    // Both cuts end in the middle of a line: one leaves "map_Kd -s 1 1 1 box", the other "Kd 1 0".
    // What is left still looks like a name or a number.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut inside a picture's name", whole.substr(0, whole.find("box64") + 3)},
        {"cut inside a colour", whole.substr(0, whole.find("0.5") + 1)},
        {"a word for a number", "newmtl skin\nKd 1 one 1\nmap_Kd box64.png\n"},
        {"a number beyond any", "newmtl skin\nNs 1e999\nmap_Kd box64.png\n"},
        {"a colour of four numbers", "newmtl skin\nKd 1 1 1 1\nmap_Kd box64.png\n"},
        {"a picture without a name", "newmtl skin\nmap_Kd\n"},
        {"a material without a name", "newmtl\nmap_Kd box64.png\n"},
        {"no material", "Kd 1 1 1\nmap_Kd box64.png\n"},
        {"not a material library", "\x89PNG\r\n\x1a\nnewmtl skin\n"},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [what, bytes] = cases[index];
        SCOPED_TRACE(what);
        reported.clear();
        // The model finds cube.mtl beside itself, so each case has a folder of its own. The new
        // path also keeps the cache from answering with the mesh of an earlier case.
        const std::string folder = fmt::format("garbled{}/", index);
        const std::string library = put(folder + "cube.mtl", bytes);
        const std::string file = put(folder + "cube.obj", cube);
        const MeshPtr mesh = meshCache().load(file);
        // As when the library is missing: the model has its shape, without the picture.
        EXPECT_EQ(mesh->triangleCount(), 12);
        EXPECT_TRUE(mesh->texture.empty());
        // The library is the one name reported: neither the model nor a picture may appear.
        EXPECT_THAT(reported, ElementsAre(library));
    }

    reported.clear();
    put("whole/cube.mtl", whole);
    const MeshPtr mesh = meshCache().load(put("whole/cube.obj", cube));
    EXPECT_EQ(mesh->texture, files().writablePath() + "whole/box64.png");
    EXPECT_TRUE(reported.empty()) << "comments, options and lines ending in a carriage return are whole";
}

} // namespace
} // namespace nivaro
