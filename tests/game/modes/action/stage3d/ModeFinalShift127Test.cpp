/*
 * Plays the lane-running game by simulated touches and checks its rules, its course and the
 * picture it draws. The fixture opens the game and makes sweeps, and the tests read the state back
 * through a const reference. Tests that need a long run hand playTill a callback that looks at the
 * game and returns true when enough has been seen. The drawing tests collect one frame into a
 * DrawList and work out on the CPU what it must show. They step first, then draw, then read camera
 * and models with no step between, so that all three belong to the same frame.
 */
#include "game/modes/action/stage3d/ModeFinalShift127.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite3D.h"
#include "tests/support/MixTest.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace nivaro {
namespace {

using Runner = ModeFinalShift127;
using Record = FINAL_SHIFT_DATA;

class LaneRunner : public MixTest {
protected:
    // Returns once the game takes touches, so that a test's first touch meets a finished setup.
    // The reference is const, which leaves touches and steps as the way for a test to move the
    // game.
    const Runner& open(int gameID = 10106) {
        bootOnce();
        const auto& game = openGame<Runner>(gameID);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
    /// One touch that moves `dx` points across, in steps, before it lifts.
    void sweep(float dx, int frames = 1) {
        const Vec2 from{320, 400};
        fingerDown(from);
        step();
        // Each move is reckoned from the starting point, not from the last move, so rounding does
        // not add up: 90 points in 6 frames go 15, 30, 45 and so on to 90. With one frame the
        // whole distance comes in a single move.
        for (int i = 1; i <= frames; ++i) {
            fingerMove(from + Vec2{dx * static_cast<float>(i) / static_cast<float>(frames), 0});
            step();
        }
        fingerUp(from + Vec2{dx, 0});
        step();
    }
};

TEST_F(LaneRunner, TheCourseStartsOnABareFloorAndNoTwoSpecialStretchesFollowEachOther) {
    const auto& game = open();
    ASSERT_EQ(game.records().size(), 5u);
    const Record& first = game.records().front();
    EXPECT_EQ(first.startZ, 80);
    EXPECT_EQ(first.endZ, -400);
    EXPECT_EQ(first.index, 1);
    EXPECT_EQ(std::ranges::count_if(game.floors(), [](const Sprite3D* piece) { return piece->tag() == 1; }), 5)
        << "one whole piece for each lane";
    // The course runs towards negative z, so none above -400 means that the whole first record,
    // from 80 to -400, is clear.
    EXPECT_TRUE(std::ranges::none_of(game.obstacles(), [](const Sprite3D* item) { return item->positionZ() > -400; }));

    // The records that the bot's run goes through, by index.
    std::map<int, Record> seen;
    // Runs as the game plays, because the game holds just a few records at a time and drops those
    // gone by. Keying by index stores a record seen in many frames once, and keeps the map in
    // course order.
    const auto note = [&] {
        for (const Record& record : game.records())
            seen[record.index] = record;
        return game.score >= 60;
    };
    playTill(game, note, 120);
    ASSERT_GT(seen.size(), 20u);
    // Starts at the second record, since each is compared with the one before it. The opening
    // floor is thereby spared the length limits below, which its 480 would break.
    for (auto at = std::next(seen.begin()); at != seen.end(); ++at) {
        const Record& before = std::prev(at)->second;
        const Record& record = at->second;
        SCOPED_TRACE(record.index);
        // Also shows that no index was skipped while collecting: with a record missing, the next
        // one would not start where the one before it in the map ends.
        EXPECT_EQ(record.startZ, before.endZ);
        EXPECT_EQ(record.endZ, record.startZ - record.length);
        // Works one way only: a special stretch must be followed by floor, while floor may follow
        // floor.
        if (before.kind != Record::floor) {
            EXPECT_EQ(record.kind, Record::floor);
        }
        switch (record.kind) {
        case Record::floor:
            EXPECT_GE(record.length, 200);
            EXPECT_LE(record.length, 400);
            EXPECT_EQ(static_cast<int>(record.length) % 20, 0);
            break;
        case Record::broken:
            EXPECT_TRUE(record.length == 40 || record.length == 60 || record.length == 80) << record.length;
            break;
        case Record::rampGap:
            EXPECT_EQ(record.length, 50);
            break;
        case Record::boost:
            EXPECT_EQ(record.length, 600);
            break;
        }
    }
}

TEST_F(LaneRunner, AFloorPieceHasItsFrontExactlyWhileNoPieceOfItsLaneStandsBeforeIt) {
    const auto& game = open();
    // A piece has its front if some triangle has all three corners at the mesh's greatest z, the
    // end that the ball comes from. A triangle of the top or a side may touch that end with two
    // corners at most, so it does not count.
    const auto hasFront = [](const Sprite3D& piece) {
        const Mesh& mesh = piece.mesh();
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            if (std::ranges::all_of(std::array{i, i + 1, i + 2}, [&](std::size_t at) {
                    return mesh.positions[mesh.indices[at]].z > mesh.bounds.max.z - 1e-4f;
                }))
                return true;
        return false;
    };
    // The pointer serves to tell pieces apart. It may outlive its piece from one frame to the
    // next, so entries of the earlier frame are compared by it and must not be followed.
    struct Seen {
        const Sprite3D* piece;
        bool shown;
        Vec3 front;
    };
    int checked = 0, frontless = 0, given = 0;
    std::vector<Seen> before;
    const auto check = [&] {
        std::vector<Seen> now;
        for (const Sprite3D* piece : game.floors()) {
            const Vec3 front{piece->x(), 0, piece->box3D().max.z};
            // Covered means that another piece of the same lane ends where this one begins: its
            // least z meets this one's greatest. The half unit allowed in x is far less than the
            // 10 between lanes.
            const bool covered = std::ranges::any_of(game.floors(), [&](const Sprite3D* other) {
                return other != piece && std::abs(other->x() - front.x) < 0.5f &&
                       std::abs(other->box3D().min.z - front.z) < 0.01f;
            });
            const bool shown = hasFront(*piece);
            // Exactly one of the two must hold. A covered piece with a front fails, and so does an
            // open piece without one, which would leave a hole in view.
            EXPECT_NE(shown, covered) << "the piece at " << front.x << ", " << front.z << " after " << checked
                                      << " frames";
            frontless += !shown;
            now.push_back({piece, shown, front});
        }
        // A piece in the place of one that had no front, with its front.
        for (const Seen& each : now)
            given += each.shown &&
                     std::ranges::none_of(before, [&](const Seen& old) { return old.piece == each.piece; }) &&
                     std::ranges::any_of(before, [&](const Seen& old) {
                         return !old.shown && old.front.x == each.front.x && old.front.z == each.front.z;
                     });
        before = std::move(now);
        ++checked;
        // Stopping at the first failure keeps one fault from being reported again in each later
        // frame.
        return game.score >= 40 || HasFailure();
    };
    playTill(game, check, 90);
    EXPECT_GT(frontless, 0);
    EXPECT_GT(given, 0) << "a front shows once the piece before it has gone";
}

// A lane dash is white at a fifth of its strength over the floor, drawn opaque in that colour: the floor's colour is
// that of its top face where the dash lies, its fog taken at the face's corners and run between them.
TEST_F(LaneRunner, ALaneDashShowsTheFloorUnderItAFifthOfTheWayToWhite) {
    const auto& game = open();
    tap({320, 400});
    step(200);
    DrawList list({{}, windowSize()});
    director().drawScenes(list);
    const Camera camera = game.worldCamera().camera();
    // The floor's colour at a place on a piece's top, as its program gives it at the corners and GL between them.
    const auto floorAt = [&](const Sprite3D& piece, float x, float z) -> std::optional<std::array<float, 3>> {
        const auto& uniforms = piece.shader()->uniforms;
        const std::vector<float>& own = uniforms.at("u_floorColor");
        const std::vector<float>& fog = uniforms.at("u_fogColor");
        const Matrix toWorld = piece.worldTransform();
        const Mesh& mesh = piece.mesh();
        const auto colourOf = [&](Vec3 at) {
            const float* v = camera.view.m;
            // The third row of the view matrix gives z in eye space, which is negative ahead of
            // the camera, hence the minus sign.
            const float depth = -(v[2] * at.x + v[6] * at.y + v[10] * at.z + v[14]);
            // Fog begins at a depth of 70 and reaches its full share at 350, rising by a square
            // root. At 140 the fraction is 70 / 280 = 0.25 and its root 0.5, so with a fourth fog
            // value of 1 half of the colour is fog.
            const float mixed = std::sqrt(std::clamp((depth - 70) / 280, 0.0f, 1.0f)) * (0.6f + 0.4f * fog[3]);
            // The light on a face that looks straight up, the same for each corner: about 0.7 +
            // 0.3 / 1.312 = 0.929.
            const float light = 0.7f + 0.3f / std::sqrt(0.16f + 1 + 0.5625f);
            std::array<float, 3> colour{};
            for (int c = 0; c < 3; ++c)
                colour[c] = own[c] * light + (fog[c] - own[c] * light) * mixed;
            return colour;
        };
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::array<Vec3, 3> corner;
            for (std::size_t k = 0; k < 3; ++k)
                corner[k] = toWorld.apply(mesh.positions[mesh.indices[i + k]]);
            // Passes over the sides and fronts, which have at least one corner off the height of
            // the floor's top.
            if (std::ranges::any_of(corner, [&](Vec3 at) { return std::abs(at.y - Runner::floorTop) > 1e-3f; }))
                continue;
            // Twice the signed area of a triangle seen from above. Its sign depends on the
            // winding, but dividing by the whole triangle's area cancels that, so the shares are
            // positive inside either way and add up to 1.
            const auto cross = [](Vec3 a, Vec3 b, float x, float z) {
                return (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x);
            };
            const float whole = cross(corner[0], corner[1], corner[2].x, corner[2].z);
            const std::array<float, 3> share{cross(corner[1], corner[2], x, z) / whole,
                                             cross(corner[2], corner[0], x, z) / whole,
                                             cross(corner[0], corner[1], x, z) / whole};
            // The small allowance keeps a point that lies right on an edge from falling between
            // two triangles through rounding.
            if (std::ranges::any_of(share, [](float each) { return each < -1e-4f; }))
                continue;
            std::array<float, 3> colour{};
            for (std::size_t k = 0; k < 3; ++k)
                for (int c = 0; c < 3; ++c)
                    colour[c] += share[k] * colourOf(corner[k])[c];
            return colour;
        }
        return std::nullopt;
    };
    // The shapes under the world's camera, up to the next camera.
    std::optional<std::size_t> from;
    std::size_t to = list.shapes().size();
    // The first command that sets a camera opens the range and the next SetCamera, with a camera
    // or without, closes it. If no other follows, the range runs to the last shape.
    for (const DrawList::Command& command : list.commands())
        if (command.kind == DrawList::Command::Kind::SetCamera) {
            if (from) {
                to = command.position;
                break;
            }
            if (command.camera)
                from = command.position;
        }
    ASSERT_TRUE(from && *from < to);
    int dashes = 0, corners = 0, rim = 0;
    float worst = 0;
    for (const DrawList::Shape& shape : std::span(list.shapes()).subspan(*from, to - *from)) {
        const auto points = std::span(list.points()).subspan(shape.first, shape.count);
        // Begins with the extremes reversed, so that the first point sets all four. Near is the
        // greatest z, because the view looks towards negative z.
        float left = INFINITY, right = -INFINITY, near = -INFINITY, far = INFINITY;
        for (const DrawList::Point& point : points) {
            left = std::min(left, point.x), right = std::max(right, point.x);
            near = std::max(near, point.z), far = std::min(far, point.z);
        }
        // Not the backdrop, which is the fog's colour across the whole view.
        if (shape.solid || shape.texture || right - left > 10)
            continue;
        ++dashes;
        EXPECT_TRUE(shape.opaqueColors);
        // 1.6 across and 10 along, and a rim of a pixel along the sides of the larger ones.
        EXPECT_GE(right - left, 1.6f - 1e-3f);
        EXPECT_LE(right - left, 1.8f);
        EXPECT_NEAR(near - far, 10, 1e-3f);
        // The dash is symmetrical about the line between two lanes, rim included, so the middle of
        // its extent is that line.
        const float seam = (left + right) / 2, middle = (near + far) / 2;
        for (const DrawList::Point& point : points) {
            // The two lanes that it lies across, and their pieces there.
            std::array<std::optional<std::array<float, 3>>, 2> under;
            for (const Sprite3D* piece : game.floors())
                for (const int side : {0, 1})
                    if (const float x = seam + (side == 0 ? -0.4f : 0.4f); std::abs(piece->x() - x) < 5)
                        if (const auto colour = floorAt(*piece, x, point.z))
                            under[side] = colour;
            ASSERT_TRUE(under[0] && under[1]) << "a dash lies on two lanes' floor, at " << point.x << ", " << point.z;
            // Inside, the dash over the floor between both lanes; out on the rim, the floor of the lane beneath.
            const bool inside = std::abs(point.x - seam) <= 0.8f + 1e-4f && std::abs(point.z - middle) <= 5 + 1e-4f;
            const std::array<int, 3> shown{point.color.r, point.color.g, point.color.b};
            for (int c = 0; c < 3; ++c) {
                const float floor =
                    inside ? ((*under[0])[c] + (*under[1])[c]) / 2 : (*under[point.x < seam ? 0 : 1])[c];
                // A floor of 0.5 gives 0.2 + 0.4 = 0.6 inside, which is 153 of 255, and 127.5 out
                // on the rim, where no white is mixed in.
                const float expected = (inside ? 0.2f + 0.8f * floor : floor) * 255;
                worst = std::max(worst, std::abs(static_cast<float>(shown[c]) - expected));
            }
            ++corners;
            rim += !inside;
        }
    }
    EXPECT_GT(dashes, 40);
    // More than four points a dash on average, so the rims really were among the corners compared.
    EXPECT_GT(corners, 4 * dashes);
    EXPECT_GT(rim, 0);
    // Rounding to whole colour steps alone can cost 0.5, so the limit leaves a quarter of a step
    // for the arithmetic.
    EXPECT_LE(worst, 0.75f) << "steps off the floor's colour, of " << corners << " corners";
}

TEST_F(LaneRunner, OneSweepOfThirtyPointsChangesOneLaneAndTheEdgeLeadsRoundToTheOtherSide) {
    const auto& game = open();
    // Moves of about 9.7, 19.3 and 29 points stay just short of the 30 that change a lane.
    sweep(29, 3);
    step(10);
    EXPECT_EQ(game.ball().x(), 0) << "29 points is not a sweep";
    EXPECT_TRUE(game.isRunning()) << "but the touch starts the run";
    // Passes 30 points at its second move and goes on to three times that, yet may change just one
    // lane until the finger lifts.
    sweep(90, 6);
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), 10) << "one touch, one lane";
    sweep(30);
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), 20);
    // From the outermost lane at 20 the next lane is the one at -20. Two frames later the ball is
    // still on its way, so the support check falls in the middle of the crossing.
    sweep(30);
    step(2);
    EXPECT_TRUE(game.isSupported()) << "on its way round, the ball keeps to the edge of the outer floor";
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), -20);
    sweep(-30);
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), 20);
    EXPECT_TRUE(game.isRunning());
}

TEST_F(LaneRunner, ASweepDuringALaneChangeStartsFromTheLaneItGoesTo) {
    const auto& game = open();
    sweep(30);
    sweep(30);
    step(10);
    ASSERT_FLOAT_EQ(game.ball().x(), 20);
    // Sweeps two frames apart, within the 0.07 s of a change: in and out of the leftmost lane, then back round.
    for (const auto& [dx, lane] :
         {std::pair{-30.0f, 3}, std::pair{30.0f, 4}, std::pair{30.0f, 0}, std::pair{-30.0f, 4}}) {
        sweep(dx);
        EXPECT_EQ(game.lane(), lane);
    }
    step(10);
    EXPECT_FLOAT_EQ(game.ball().x(), 20) << "it ends on a lane, never off the course";
    EXPECT_TRUE(game.isRunning());
}

TEST_F(LaneRunner, ATouchBeforeTheTrailIsMadeStartsTheRun) {
    bootOnce();
    // Does not go through open(), which would wait for the setup to end: the touch has to come at
    // once.
    const auto& game = openGame<Runner>(10106);
    tap({320, 400});
    step(30);
    EXPECT_TRUE(game.isRunning());
    EXPECT_LT(game.ball().positionZ(), 15);
}

TEST_F(LaneRunner, AHouseLeavesOutOnlyWhatTheHousesBeforeItHide) {
    const auto& game = open();
    tap({320, 400});
    step(90);
    DrawList list({{}, windowSize()});
    director().drawScenes(list);
    // Houses are known by a word in their fragment shader's source, so a change to that shader's
    // wording can leave this test with nothing to look at. The check that the drawn list is not
    // empty catches that.
    const auto isHouse = [](const Shader* shader) {
        return shader && shader->fragmentSource.find("window") != std::string::npos;
    };
    // Every triangle of the houses as drawn, in the world.
    std::vector<std::array<Vec3, 3>> drawn;
    for (const DrawList::Command& command : list.commands()) {
        if (command.kind != DrawList::Command::Kind::Solid || !isHouse(list.shapes()[command.position].shader))
            continue;
        const DrawList::Solid& solid = list.solids()[command.solid];
        for (std::size_t i = 0; i + 2 < solid.mesh->indices.size(); i += 3)
            drawn.push_back({solid.toWorld.apply(solid.mesh->positions[solid.mesh->indices[i]]),
                             solid.toWorld.apply(solid.mesh->positions[solid.mesh->indices[i + 1]]),
                             solid.toWorld.apply(solid.mesh->positions[solid.mesh->indices[i + 2]])});
    }
    ASSERT_FALSE(drawn.empty());
    const Vec3 eye = game.worldCamera().camera().eye;
    // Where along the way from `from` to `to` it crosses the triangle, or none.
    const auto crossing = [](Vec3 from, Vec3 to, const std::array<Vec3, 3>& triangle) -> std::optional<float> {
        const Vec3 way = to - from, one = triangle[1] - triangle[0], other = triangle[2] - triangle[0];
        const Vec3 across = way.cross(other);
        const float det = one.dot(across);
        if (std::abs(det) < 1e-9f)
            return std::nullopt;
        const Vec3 start = from - triangle[0];
        const float u = start.dot(across) / det, v = way.dot(start.cross(one)) / det,
                    share = other.dot(start.cross(one)) / det;
        if (u < 0 || v < 0 || u + v > 1)
            return std::nullopt;
        return share;
    };
    // Of the fronts, and of the sides and roofs.
    std::array<int, 2> left{}, shown{};
    int showing = 0;
    for (const Node* node : game.world().children()) {
        const auto* house = dynamic_cast<const Sprite3D*>(node);
        if (!house || !isHouse(house->shader()) || !node->isVisible())
            continue;
        const Matrix toWorld = house->worldTransform();
        const Mesh& mesh = house->mesh();
        // Points a little inside each face of the whole model that looks towards the eye: fronts, sides and roofs.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const std::array<Vec3, 3> triangle{toWorld.apply(mesh.positions[mesh.indices[i]]),
                                               toWorld.apply(mesh.positions[mesh.indices[i + 1]]),
                                               toWorld.apply(mesh.positions[mesh.indices[i + 2]])};
            const Vec3 normal = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
            if (normal.dot(eye - triangle[0]) <= 0)
                continue;
            // A normal within about 8 degrees of the z axis, pointing either way, makes a front.
            const bool front = std::abs(normal.z) >= 0.99f * std::sqrt(normal.dot(normal));
            constexpr int steps = 12;
            // Lays 66 points over the triangle. The two shares add up to (i + j + 1) / 12, at most
            // 11 / 12, so each point stays off the edges, where neighbouring faces would blur the
            // answer.
            for (int i = 0; i < steps; ++i)
                for (int j = 0; i + j < steps - 1; ++j) {
                    const float a = (static_cast<float>(i) + 0.5f) / steps, b = (static_cast<float>(j) + 0.5f) / steps;
                    const Vec3 at = triangle[0] + (triangle[1] - triangle[0]) * a + (triangle[2] - triangle[0]) * b;
                    // A ten-thousandth of the way to the eye: enough to pass from just before the
                    // face to just behind it and find a drawn triangle lying there.
                    const Vec3 off = (eye - at) * 1e-4f;
                    const bool onFace = std::ranges::any_of(drawn, [&](const std::array<Vec3, 3>& piece) {
                        const auto share = crossing(at + off, at - off, piece);
                        return share && *share > 0 && *share < 1;
                    });
                    if (onFace) {
                        ++shown[front ? 0 : 1];
                        continue;
                    }
                    ++left[front ? 0 : 1];
                    // Starts a little off the face, so that the face's own plane does not count as
                    // cover. Only drawn triangles can hide the point, so a part that was itself
                    // left out is no excuse for leaving out another.
                    const bool hidden = std::ranges::any_of(drawn, [&](const std::array<Vec3, 3>& piece) {
                        const auto share = crossing(at + off, eye, piece);
                        return share && *share > 0 && *share < 1;
                    });
                    // Counts each point that would show but reports the first alone, as one wrong
                    // face could give dozens.
                    if (!hidden && showing++ == 0)
                        ADD_FAILURE() << "a point left out of a house would show: " << at.x << ", " << at.y << ", "
                                      << at.z;
                }
        }
    }
    EXPECT_EQ(showing, 0) << "of " << left[0] + left[1] << " points left out";
    // Guards against passing emptily: if the houses were drawn whole, nothing would be left out
    // and the checks above would have nothing to find.
    EXPECT_GT(left[0], shown[0] / 2) << "much of the fronts is hidden, and left out";
    EXPECT_GT(left[1], shown[1] / 5) << "and much of the sides and roofs, hidden by fronts that reach behind them";
}

// The world is drawn without the depth buffer, so whatever a ray from the eye meets last in the drawing must be what it
// meets first along its way.
TEST_F(LaneRunner, TheWorldIsDrawnBackToFrontWithoutTheDepthBuffer) {
    const auto& game = open();
    tap({320, 400});
    // At moments of play, some in frames where the houses and floor pieces that the ball has passed come back ahead.
    int played = 0;
    // The pictures are taken after 10, 40, 70, 100, 190 and 430 frames in all, since the steps add
    // up.
    for (const int frames : {10, 30, 30, 30, 90, 240}) {
        step(frames);
        played += frames;
        DrawList list({{}, windowSize()});
        director().drawScenes(list);
        struct Drawn {
            std::array<Vec3, 3> corners;
            std::size_t order;
        };
        std::vector<Drawn> drawn;
        bool underWorld = false;
        for (const DrawList::Command& command : list.commands()) {
            if (command.kind == DrawList::Command::Kind::SetCamera) {
                if (underWorld)
                    break;
                underWorld = command.camera.has_value();
            }
            if (!underWorld || command.kind != DrawList::Command::Kind::Solid)
                continue;
            const DrawList::Solid& solid = list.solids()[command.solid];
            EXPECT_FALSE(solid.writesDepth);
            const Vec3 eye = game.worldCamera().camera().eye;
            const float* m = solid.toWorld.m;
            // The determinant of the matrix's turning part. It is negative for a mirrored model,
            // whose triangles come out wound the other way, so the test for facing the eye below
            // changes sign with it.
            const float turn = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9]) +
                               m[8] * (m[1] * m[6] - m[2] * m[5]);
            for (std::size_t i = 0; i + 2 < solid.mesh->indices.size(); i += 3) {
                // The order is the triangle's place among those kept, which is the order in which
                // they are painted.
                Drawn each{{solid.toWorld.apply(solid.mesh->positions[solid.mesh->indices[i]]),
                            solid.toWorld.apply(solid.mesh->positions[solid.mesh->indices[i + 1]]),
                            solid.toWorld.apply(solid.mesh->positions[solid.mesh->indices[i + 2]])},
                           drawn.size()};
                // Those facing away are culled.
                const Vec3 normal = (each.corners[1] - each.corners[0]).cross(each.corners[2] - each.corners[0]);
                if (normal.dot(eye - each.corners[0]) * (turn < 0 ? -1.0f : 1.0f) > 0)
                    drawn.push_back(each);
            }
        }
        ASSERT_GT(drawn.size(), 500u);
        const Camera camera = game.worldCamera().camera();
        const Matrix toWorld = camera.view.inverse();
        // The tangent of 30 degrees, half of a vertical view of 60. It has to match the camera, or
        // the rays would not spread over the picture.
        const float across = std::tan(30 * std::acos(-1.0f) / 180);
        const float aspect = windowSize().width / windowSize().height;
        int rays = 0, wrong = 0;
        for (int row = 0; row < 56; ++row)
            for (int column = 0; column < 32; ++column) {
                // A grid of 32 by 56 rays over the view from -1 to 1. The uneven offsets keep them
                // off the middle lines: the nearest to x 0 passes at 0.37 / 16, about 0.023.
                const float x = (static_cast<float>(column) + 0.37f) / 16 - 1,
                            y = (static_cast<float>(row) + 0.61f) / 28 - 1;
                const Vec3 way = toWorld.turn(Vec3{x * across * aspect, y * across, -1});
                float nearest = INFINITY, last = INFINITY;
                std::size_t lastOrder = 0;
                bool met = false;
                for (const Drawn& each : drawn) {
                    const Vec3 one = each.corners[1] - each.corners[0], other = each.corners[2] - each.corners[0];
                    const Vec3 p = way.cross(other);
                    const float det = one.dot(p);
                    if (std::abs(det) < 1e-9f)
                        continue;
                    const Vec3 start = camera.eye - each.corners[0];
                    const Vec3 q = start.cross(one);
                    const float u = start.dot(p) / det, v = way.dot(q) / det, t = other.dot(q) / det;
                    if (u < 0 || v < 0 || u + v > 1 || t <= 0)
                        continue;
                    nearest = std::min(nearest, t);
                    // Without a depth test the last triangle painted over a spot is the one seen,
                    // however far away it is.
                    if (!met || each.order > lastOrder) {
                        last = t;
                        lastOrder = each.order;
                        met = true;
                    }
                }
                if (!met)
                    continue;
                ++rays;
                // The thousandth allowed lets faces that meet at an edge pass in either order:
                // with the nearest at 100, up to 100.1 is accepted. Three rays are described at
                // most, but all wrong ones are counted.
                if (last > nearest * 1.001f && wrong++ < 3)
                    ADD_FAILURE() << "after " << played << " frames, a ray through " << x << ", " << y
                                  << " shows what lies " << last << " away over what lies " << nearest << " away";
            }
        EXPECT_GT(rays, 1000);
        EXPECT_EQ(wrong, 0) << "of " << rays << " rays";
    }
}

TEST_F(LaneRunner, AContinueClearsTheObstaclesNearbyAndTheRunGoesOnAtTheNextTouch) {
    for (const int gameID : {10106, 300017}) {
        SCOPED_TRACE(gameID);
        const auto& game = open(gameID);
        tap({320, 400});
        // Runs straight on until something stops it.
        stepUntil([&] { return game.isOver(); }, 60);
        ASSERT_TRUE(continueIsOffered());
        // One point for each 80 units run, cut to a whole number: at z -410 it is 5.125, so 5.
        EXPECT_EQ(game.score, static_cast<int>(-game.ball().positionZ() / 80));
        takeContinue();
        // While the ball is put back, touches are refused.
        step();
        // This touch must have no effect at all. Were it stored, the run would start by itself
        // after the wait, and the check that z stays the same would fail.
        tap({320, 400});
        EXPECT_TRUE(game.isOver());
        EXPECT_FALSE(game.isRunning());
        stepSeconds(0.6);
        ASSERT_FALSE(game.isOver());
        const float z = game.ball().positionZ();
        // Leaves more than 40 units clear on both sides of the ball, whichever lane an obstacle
        // stands in.
        for (const Sprite3D* item : game.obstacles())
            EXPECT_GT(std::abs(item->positionZ() - z), 40);
        step(60);
        EXPECT_EQ(game.ball().positionZ(), z) << "nothing moves before the touch";
        tap({320, 400});
        step(20);
        EXPECT_TRUE(game.isRunning()) << "the paid continue goes on";
        EXPECT_LT(game.ball().positionZ(), z);
    }
}

} // namespace
} // namespace nivaro
