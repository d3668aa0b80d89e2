#include "game/modes/action/stage3d/ModeFinalShift127.h"

#include "engine/core/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

// The course: its stretches, the floor laid for each, and what stands on it.

namespace nivaro {
namespace {

constexpr const char* boxModel = "image/ModeHop123/box.c3t";
/// The same box without its sides, for a stretch of all five lanes, where the lanes beside a piece hide them.
constexpr const char* sidelessModel = "image/ModeFinalShift127/laneFloor.obj";
/// The same without its front too, for the second piece of a lane there, the first piece hiding its front.
constexpr const char* tailModel = "image/ModeFinalShift127/laneFloorTail.obj";
/// The box without its front, for a piece that follows a piece in its lane while that piece is there.
constexpr const char* openModel = "image/ModeFinalShift127/laneFloorOpen.obj";
constexpr const char* boxPicture = "image/universal/box64.png";
constexpr Color obstacleColour{77, 65, 117};

/// A dash along the edge between two lanes, lying on the floor: white at a fifth of its strength over the floor, 1.6
/// units across and 10 along, with rounded corners. Since nothing lies between it and the floor, it is drawn opaque in
/// the colour that the mix gives, as software GL pays for reading every pixel that it blends, and where it is large
/// enough for a player to see its edge, a rim a pixel wide along its sides runs from that colour out to the floor's,
/// for the soft edge that a blended picture had. The floor fades into the fog by the thickness at its pieces' ends,
/// which lie up to 340 units apart, and runs evenly between them: the thickness grows as a square root of the distance,
/// so the dash takes the floor's own between its piece's ends rather than one of its own. It lies across two lanes,
/// whose colours differ by a few steps: its inside takes the colour midway, its rim that of the lane beneath.
class LaneDash : public Node {
public:
    /// `lanes` are the colours of the lane to its left and of that to its right.
    LaneDash(const SceneCamera& lens, const Color& fog, std::array<Color, 2> lanes, float nearEnd, float farEnd)
        : lens(lens), fog(fog), lanes(lanes), nearEnd(nearEnd), farEnd(farEnd) {}

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        constexpr float halfWidth = 0.8f, halfLength = 5, radiusAcross = 0.4f, radiusAlong = 1.25f;
        const Box3 bounds{{-halfWidth - 0.1f, 0, -halfLength - 0.1f}, {halfWidth + 0.1f, 0, halfLength + 0.1f}};
        if (!list.canSee(bounds, toWorld))
            return;
        const Camera camera = lens.camera();
        const Vec3 middle = toWorld.apply(Vec3{});
        // Pixels for each unit across the course and along it, here.
        const Matrix toClip = camera.worldToClip();
        const Vec2 half{list.shown().width * list.pixelsPerPoint() / 2,
                        list.shown().height * list.pixelsPerPoint() / 2};
        const auto onScreen = [&](Vec3 at) {
            const float* m = toClip.m;
            const float w = m[3] * at.x + m[7] * at.y + m[11] * at.z + m[15];
            return Vec2{(m[0] * at.x + m[4] * at.y + m[8] * at.z + m[12]) / w * half.x,
                        (m[1] * at.x + m[5] * at.y + m[9] * at.z + m[13]) / w * half.y};
        };
        const Vec2 seen = onScreen(middle);
        const float acrossPixels = onScreen(middle + Vec3{1, 0, 0}).distanceTo(seen),
                    alongPixels = onScreen(middle + Vec3{0, 0, 1}).distanceTo(seen);
        const int steps = cornerSteps(std::max(radiusAcross * acrossPixels, radiusAlong * alongPixels));
        const bool rimmed = 2 * halfWidth * acrossPixels >= rimFromPixels;

        // The outline, from the far end's middle round the side across the course, the near end and back; a place on it
        // and which way is out, with the out of the other side mirrored across.
        struct Corner {
            Vec2 at, out;
        };
        std::vector<Corner> side;
        if (steps == 0) {
            side = {{{halfWidth, -halfLength}, {1, -1}}, {{halfWidth, halfLength}, {1, 1}}};
        } else {
            for (const float end : {-1.0f, 1.0f})
                for (int i = 0; i <= steps; ++i) {
                    const int j = end < 0 ? i : steps - i;
                    const float angle = std::acos(-1.0f) / 2 * static_cast<float>(j) / static_cast<float>(steps);
                    const float sin = std::sin(angle), cos = std::cos(angle);
                    side.push_back(
                        {{halfWidth - radiusAcross * (1 - sin), end * (halfLength - radiusAlong * (1 - cos))},
                         {sin / radiusAcross, end * cos / radiusAlong}});
                }
        }
        // Pixels in or out of the outline across the course, as seen: the rim runs along the sides, and the ends keep
        // their place.
        const auto shifted = [&](const Corner& corner, float pixels) {
            const Vec2 seenOut = Vec2{corner.out.x / acrossPixels, corner.out.y / alongPixels}.normalized();
            return corner.at + Vec2{seenOut.x / acrossPixels * pixels, 0};
        };

        const auto floorFog = [&](float z) {
            const Vec3 at{middle.x, ModeFinalShift127::floorTop, z};
            const float* m = camera.view.m;
            const float depth = -(m[2] * at.x + m[6] * at.y + m[10] * at.z + m[14]);
            return std::sqrt(std::clamp((depth - 70) / 280, 0.0f, 1.0f));
        };
        const float nearFog = floorFog(nearEnd), farFog = floorFog(farEnd);
        // As the floor's program has it: lit from above, and mixed into the fog, whose alpha sets how thick it is.
        const float light = 0.7f + 0.3f / std::sqrt(0.16f + 1 + 0.5625f);
        const float thickness = 0.6f + 0.4f * static_cast<float>(fog.a) / 255;
        // The floor's colour where the dash lies, or with `dash` the dash's: of lane `lane`, or between both.
        const auto colourAt = [&](float along, std::optional<int> lane, bool dash) {
            const float z = middle.z + along;
            const float share = nearEnd == farEnd ? 0 : (z - nearEnd) / (farEnd - nearEnd);
            const float mixed = (nearFog + (farFog - nearFog) * share) * thickness;
            const auto channel = [&](std::uint8_t Color::*part) {
                const float own = lane ? static_cast<float>(lanes[*lane].*part)
                                       : static_cast<float>(lanes[0].*part + lanes[1].*part) / 2;
                const float lit = own / 255 * light;
                const float floor = lit + (static_cast<float>(fog.*part) / 255 - lit) * mixed;
                return static_cast<int>(std::lround((dash ? 0.2f + 0.8f * floor : floor) * 255));
            };
            return Color{channel(&Color::r), channel(&Color::g), channel(&Color::b), 255};
        };

        std::vector<Vertex> triangles;
        const auto vertex = [&](Vec2 at, Color colour) { return Vertex{{at.x, 0}, {}, colour, at.y}; };
        const float inset = rimmed ? -0.5f : 0;
        for (std::size_t i = 0; i + 1 < side.size(); ++i) {
            const Vec2 one = shifted(side[i], inset), other = shifted(side[i + 1], inset);
            const Color first = colourAt(one.y, std::nullopt, true), second = colourAt(other.y, std::nullopt, true);
            triangles.insert(triangles.end(), {vertex({-one.x, one.y}, first), vertex(one, first),
                                               vertex(other, second), vertex({-one.x, one.y}, first),
                                               vertex(other, second), vertex({-other.x, other.y}, second)});
        }
        if (rimmed) {
            // Along both sides, each over the floor of its own lane, between the corners: what a player sees of the
            // edge is its long sides, slanting across the pixels' rows.
            const std::size_t from = side.size() / 2 - 1;
            for (const float mirror : {-1.0f, 1.0f}) {
                const auto placed = [&](std::size_t at, float pixels) {
                    const Vec2 place = shifted(side[at], pixels);
                    return Vec2{place.x * mirror, place.y};
                };
                const int lane = mirror < 0 ? 0 : 1;
                const Vec2 in0 = placed(from, -0.5f), in1 = placed(from + 1, -0.5f), out0 = placed(from, 0.5f),
                           out1 = placed(from + 1, 0.5f);
                const Vertex a = vertex(in0, colourAt(in0.y, std::nullopt, true)),
                             b = vertex(in1, colourAt(in1.y, std::nullopt, true)),
                             c = vertex(out0, colourAt(out0.y, lane, false)),
                             d = vertex(out1, colourAt(out1.y, lane, false));
                triangles.insert(triangles.end(), {a, c, d, a, d, b});
            }
        }
        list.triangles(toWorld, triangles);
    }

private:
    /// Dashes narrower than this on the screen are drawn with a hard edge: each thin triangle of a rim costs software
    /// GL more than a player would see of it there.
    static constexpr float rimFromPixels = 14;

    /// How many straight pieces a rounded corner of this radius in pixels needs to stay within three quarters of a
    /// pixel of its curve, from none, a square corner, up to three.
    static int cornerSteps(float radius) {
        constexpr float allowed = 0.75f;
        if (radius * (std::sqrt(2.0f) - 1) <= allowed)
            return 0;
        constexpr int most = 3;
        for (int steps = 1; steps < most; ++steps)
            if (radius * (1 - std::cos(std::acos(-1.0f) / 4 / static_cast<float>(steps))) <= allowed)
                return steps;
        return most;
    }

    const SceneCamera& lens;
    const Color& fog;
    std::array<Color, 2> lanes;
    float nearEnd, farEnd;
};

float trunc10(float length) {
    return std::trunc(length / 10);
}

/// Tens from r drawn between the bounds: 10 r when r is even, 10 r + 10 when odd.
float drawLength(int low, int high) {
    const int r = randomInt(low, high);
    return static_cast<float>(r % 2 == 0 ? 10 * r : 10 * r + 10);
}

} // namespace

void ModeFinalShift127::addLine() {
    FINAL_SHIFT_DATA record{80, -400, 480, FINAL_SHIFT_DATA::floor, 1};
    if (!records_.empty()) {
        const FINAL_SHIFT_DATA& last = records_.back();
        record = {last.endZ, 0, 0, FINAL_SHIFT_DATA::floor, last.index + 1};
        if (last.kind != FINAL_SHIFT_DATA::floor) {
            record.length = drawLength(20, 40);
        } else if (boostThreshold >= last.endZ) {
            boostThreshold -= 5000;
            record.kind = FINAL_SHIFT_DATA::boost;
            record.length = boostLength;
        } else if (const int p = rand31() % 100; p <= 40) {
            record.length = drawLength(35, 40);
        } else if (p <= 80) {
            record.kind = FINAL_SHIFT_DATA::broken;
            record.length = drawLength(4, 7);
        } else {
            createTiaoTaiTrigger(last);
            record.kind = FINAL_SHIFT_DATA::rampGap;
            record.length = 50;
        }
        record.endZ = record.startZ - record.length;
    }
    records_.push_back(record);
    const float middle = (record.startZ + record.endZ) / 2;
    const auto laneColour = [this](int lane) { return laneColours[lane % 2]; };
    switch (record.kind) {
    case FINAL_SHIFT_DATA::floor:
        for (int lane = 0; lane < laneCount; ++lane) {
            const float x = laneX(lane);
            if (record.index == 1) {
                createFloor(laneColour(lane), record.index, record.length, {x, 0, middle}, lane <= 3, Hidden::sides);
            } else {
                createFloor(laneColour(lane), record.index, 60, {x, 0, record.startZ - 30}, lane <= 3, Hidden::sides);
                createFloor(laneColour(lane), record.index, record.length - 60,
                            {x, 0, (record.startZ - 60 + record.endZ) / 2}, lane <= 3, Hidden::sidesAndFront);
            }
        }
        if (records_.size() > 1)
            createCollision(record);
        break;
    case FINAL_SHIFT_DATA::boost: {
        const int lane = randomInt(0, 4);
        createFloor(laneColour(lane), record.index, record.length, {laneX(lane), 0, middle}, false);
        createChongciIcon(record, lane);
        break;
    }
    case FINAL_SHIFT_DATA::broken: {
        std::array<int, laneCount> lanes{0, 1, 2, 3, 4};
        classicShuffle(lanes);
        const int floored = randomInt(0, 2) + 1;
        const auto isFloored = [&](int lane) {
            return std::find(lanes.begin(), lanes.begin() + floored, lane) != lanes.begin() + floored;
        };
        for (int lane = 0; lane < laneCount; ++lane) {
            if (isFloored(lane))
                createFloor(laneColour(lane), record.index, record.length, {laneX(lane), 0, middle},
                            isFloored(lane + 1));
            else if (score >= 20 && record.length <= 40)
                createWaterFloor(record, lane);
        }
        break;
    }
    default:
        break;
    }
}

Sprite3D& ModeFinalShift127::createFloor(Color colour, int index, float length, Vec3 centre, bool lines,
                                         Hidden hidden) {
    const char* model = hidden == Hidden::sidesAndFront ? tailModel
                        : hidden == Hidden::sides       ? sidelessModel
                                                        : boxModel;
    // A piece of the stretch before in the same lane, as wide and as high, stands between this one's front and the eye
    // (which is above every piece's top) for as long as it is there.
    const bool followsPiece =
        hidden != Hidden::sidesAndFront && std::ranges::any_of(floors_, [&](const Sprite3D* piece) {
            return piece->tag() == index - 1 && std::abs(piece->x() - centre.x) < 0.5f;
        });
    Sprite3D& floor = layPiece(colour, followsPiece ? (model == boxModel ? openModel : tailModel) : model, index,
                               length, {centre.x, centre.y - 10, centre.z});
    if (followsPiece)
        frontless.push_back({&floor, model, length});
    if (const int m = static_cast<int>(length / 20); lines && m >= 1) {
        const Color otherLane = colour == laneColours[0] ? laneColours[1] : laneColours[0];
        for (int i = 0; i < m; ++i) {
            auto& line = world().add<LaneDash>({}, worldCamera(), fogColour, std::array{colour, otherLane},
                                               centre.z + length / 2, centre.z - length / 2);
            line.setPosition3D({centre.x + 5, 5.1f, centre.z - length / 2 + 10 + 20.0f * i});
            line.setGlobalOrder(dashOrder);
            line.setCameraMask(worldFlag);
            roadLines.push_back(&line);
        }
    }
    floors_.push_back(&floor);
    return floor;
}

Sprite3D& ModeFinalShift127::layPiece(Color colour, const char* model, int index, float length, Vec3 at) {
    auto& floor = world().add<SpriteFog3D>({.color = colour}, model, fogPicture);
    floor.setDepthUsed(false);
    floor.setScale(10, 30, 1);
    floor.setCameraMask(worldFlag);
    floor.setShader(floorFog.states()[colour == laneColours[0] ? 0 : 1]);
    floor.setScaleZ(length / floor.box3D().size().z);
    floor.setTag(index);
    floor.setPosition3D(at);
    return floor;
}

void ModeFinalShift127::showFrontsAfter(int index) {
    std::erase_if(frontless, [&](const Frontless& each) {
        if (each.piece->tag() > index + 1)
            return false;
        if (each.piece->tag() == index + 1) {
            Sprite3D& whole =
                layPiece(each.piece->color(), each.model, each.piece->tag(), each.length, each.piece->position3D());
            whole.setGlobalOrder(each.piece->globalOrder());
            std::ranges::replace(floors_, each.piece, &whole);
            each.piece->remove();
        }
        return true;
    });
}

void ModeFinalShift127::createWaterFloor(const FINAL_SHIFT_DATA& record, int lane) {
    for (int i = 0; i < trunc10(record.length); ++i) {
        auto& tile = addBox(laneColours[lane % 2], {laneX(lane), 4, record.startZ - 5 - 10.0f * i}, {10, 2, 10},
                            sinkingTile, false);
        effects_.push_back(&tile);
    }
}

void ModeFinalShift127::createChongciIcon(const FINAL_SHIFT_DATA& record, int lane) {
    auto& icon = world().add<Sprite>({.tag = boostIcon, .scale = 0.25f, .color = Color{255, 255, 0}},
                                     "image/ModeFinalShift127/final_shift_speed.png");
    icon.setPosition3D({laneX(lane), 5.1f, record.startZ - 7});
    icon.setRotation3D({-90, 0, 0});
    icon.setGlobalOrder(lyingOrder);
    icon.setCameraMask(worldFlag);
    effects_.push_back(&icon);
}

void ModeFinalShift127::createTiaoTaiTrigger(const FINAL_SHIFT_DATA& record) {
    const int lane = randomInt(0, 4);
    auto& slope = addStanding({.model = "image/ModeFinalShift127/tiaotai001.obj",
                               .picture = boxPicture,
                               .at = {laneX(lane), 5, record.endZ + 12},
                               .color = ball_->color()});
    slope.setTag(ramp);
    effects_.push_back(&slope);
}

Sprite3D& ModeFinalShift127::addBox(Color colour, Vec3 at, Vec3 scale, int tag, bool onFloor) {
    const Model look{.model = boxModel, .picture = boxPicture, .at = at, .color = colour};
    Sprite3D& box = onFloor ? addStanding(look) : addModel(look);
    box.setDepthUsed(false);
    box.setScale(scale.x, scale.y, scale.z);
    box.setTag(tag);
    return box;
}

void ModeFinalShift127::createCollision(const FINAL_SHIFT_DATA& record) {
    if (record.kind != FINAL_SHIFT_DATA::floor)
        return;
    for (float z = record.startZ - 100; z >= record.endZ + 100; z -= static_cast<float>(randomInt(130, 150))) {
        if (score >= 20 && gateThreshold >= record.endZ) {
            gateThreshold -= 3500;
            addGate(z);
            continue;
        }
        const int r = randomInt(1, 4);
        if (r == 2) {
            obstacles_.push_back(&addBox(obstacleColour, {laneX(randomInt(0, 4)), 8, z}, {10, 10, 10}, rollingBox));
        } else if (r == 3 && score > 20) {
            auto colours = ballColours;
            classicShuffle(colours);
            for (int lane = 0; lane < laneCount; ++lane)
                obstacles_.push_back(&addBox(colours[lane], {laneX(lane), 8, z}, {10, 10, 10}, colourBox));
        } else {
            const int open = randomInt(0, 4);
            for (int lane = 0; lane < laneCount; ++lane) {
                if (lane == open)
                    continue;
                if (r == 4)
                    addCone(lane, z);
                else
                    obstacles_.push_back(&addBox(obstacleColour, {laneX(lane), 8, z}, {10, 10, 10}, wallBox));
            }
        }
    }
}

void ModeFinalShift127::addCone(int lane, float z) {
    auto& cone = addStanding({.model = "image/ModeFinalShift127/zhuizi001.obj",
                              .picture = boxPicture,
                              .at = {laneX(lane), 50, z},
                              .color = obstacleColour,
                              .order = 4});
    cone.setTag(fallingCone);
    obstacles_.push_back(&cone);
    auto& mark = addShadow({laneX(lane), 5.1f, z}, 0.1f);
    mark.setGlobalOrder(lyingOrder);
    mark.setTag(coneShadow);
    effects_.push_back(&mark);
}

void ModeFinalShift127::addGate(float z) {
    auto& banner =
        world().add<Sprite>({.tag = gateBanner, .opacity = 125}, "image/ModeFinalShift127/changecolor001.png");
    // Without its foot, which the floor before it hides, nor its ends, which the posts hide: it is drawn after both.
    // It is 50 across and 12 high, between 4 and 16 above the course.
    constexpr float foot = (floorTop - 4) / 12, end = 1.0f / 50;
    const Size whole = banner.frame().size();
    banner.setFrame(
        banner.frame().part({whole.width * end, 0, whole.width * (1 - 2 * end), whole.height * (1 - foot)}));
    banner.setPosition3D({0, 10 + 6 * foot, z});
    banner.setScale(1.25f, 0.3f);
    banner.setGlobalOrder(4);
    banner.setCameraMask(worldFlag);
    effects_.push_back(&banner);
    for (const float x : {-25.0f, 25.0f})
        effects_.push_back(&addBox(laneColours[0], {x, 10, z}, {2, 15, 2}, gatePost));
}

} // namespace nivaro
