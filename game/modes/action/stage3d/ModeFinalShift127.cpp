#include "game/modes/action/stage3d/ModeFinalShift127.h"

#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/ParticleSystem3D.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace nivaro {
namespace {

constexpr unsigned effectsFlag = 4;
constexpr float ballY = 7;
constexpr float ballScale = 0.75f;
constexpr float shadowScale = 0.12f;
constexpr float startZ = 15;
constexpr Vec3 trailBehind{0, 0, 7};
constexpr Vec3 shadowBehind{0, 0, 1.3f};
constexpr float cameraHeight = 75;
/// Units behind the ball after which whatever it has passed goes.
constexpr float passed = 30;
constexpr float unitsPerPoint = 80;
constexpr float sweepPoints = 30;
constexpr float laneStepSeconds = 0.07f;
constexpr float topSpeed = 170;
constexpr float boostExtra = 60;
constexpr float hopSeconds = 0.4f;
constexpr int fogAlpha = 125;
constexpr float shakeStrength = 0.5f;
constexpr float putBackSeconds = 0.5f;
constexpr float clearedReach = 40;
constexpr int laneMoveTag = 1;
/// Before the course, so that the painter clears the frame with the fog.
constexpr float backdropOrder = -1;
constexpr float houseScale = 1.4f;
/// The ball's shadow lies in this plane, over the ball's lower part and under the rest.
constexpr float shadowY = 6;

/// The part of a model above a level in the world, or below it, with its corners in the world: triangles that cross
/// the level are cut along it, and their corners there take what lies between those of the edges they cut.
std::shared_ptr<Mesh> cutAt(const Mesh& mesh, const Matrix& toWorld, float level, bool keepAbove) {
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(glm::mat3(glm::make_mat4(toWorld.m))));
    const bool mirrored = glm::determinant(normalTurn) < 0;
    const bool placed = mesh.texCoords.size() == mesh.positions.size();
    const bool coloured = mesh.colors.size() == mesh.positions.size();
    struct Corner {
        Vec3 at, normal;
        Vec2 uv;
        Color colour;
    };
    const auto cornerOf = [&](std::uint16_t index) {
        const Vec3 normal = mesh.normals[index];
        const glm::vec3 turned = normalTurn * glm::vec3(normal.x, normal.y, normal.z);
        const float length = glm::length(turned);
        return Corner{toWorld.apply(mesh.positions[index]),
                      length > 0 ? Vec3{turned.x / length, turned.y / length, turned.z / length} : normal,
                      placed ? mesh.texCoords[index] : Vec2{}, coloured ? mesh.colors[index] : Color{}};
    };
    const auto between = [](const Corner& a, const Corner& b, float t) {
        const auto mixed = [t](float one, float other) { return one + (other - one) * t; };
        const auto channel = [&](std::uint8_t one, std::uint8_t other) {
            return static_cast<std::uint8_t>(std::lround(mixed(one, other)));
        };
        const Vec3 normal = a.normal + (b.normal - a.normal) * t;
        const float length = std::sqrt(normal.dot(normal));
        return Corner{a.at + (b.at - a.at) * t,
                      length > 0 ? normal * (1 / length) : a.normal,
                      {mixed(a.uv.x, b.uv.x), mixed(a.uv.y, b.uv.y)},
                      {channel(a.colour.r, b.colour.r), channel(a.colour.g, b.colour.g),
                       channel(a.colour.b, b.colour.b), channel(a.colour.a, b.colour.a)}};
    };
    auto cut = std::make_shared<Mesh>();
    cut->texture = mesh.texture;
    const auto add = [&](const Corner& corner) {
        cut->positions.push_back(corner.at);
        cut->normals.push_back(corner.normal);
        if (placed)
            cut->texCoords.push_back(corner.uv);
        if (coloured)
            cut->colors.push_back(corner.colour);
        cut->bounds.add(corner.at);
        return static_cast<std::uint16_t>(cut->positions.size() - 1);
    };
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::array<Corner, 3> triangle{cornerOf(mesh.indices[first]),
                                             cornerOf(mesh.indices[first + (mirrored ? 2 : 1)]),
                                             cornerOf(mesh.indices[first + (mirrored ? 1 : 2)])};
        std::vector<Corner> kept;
        for (std::size_t i = 0; i < 3; ++i) {
            const Corner& from = triangle[i];
            const Corner& to = triangle[(i + 1) % 3];
            const float a = keepAbove ? from.at.y - level : level - from.at.y;
            const float b = keepAbove ? to.at.y - level : level - to.at.y;
            if (a >= 0)
                kept.push_back(from);
            if ((a >= 0) != (b >= 0))
                kept.push_back(between(from, to, a / (a - b)));
        }
        if (kept.size() < 3 || cut->positions.size() + kept.size() > Mesh::maxCorners)
            continue;
        const std::uint16_t start = add(kept[0]);
        std::uint16_t previous = add(kept[1]);
        for (std::size_t i = 2; i < kept.size(); ++i) {
            const std::uint16_t next = add(kept[i]);
            cut->indices.insert(cut->indices.end(), {start, previous, next});
            previous = next;
        }
    }
    return cut;
}

/// A model on the course, drawn without the part of it below a level: the floor's top for what stands on the floor,
/// which the floor drawn before it would otherwise not hide; the ball's shadow for the ball.
class Standing : public Sprite3D {
public:
    Standing(std::string_view model, std::string_view picture, float level) : Sprite3D(model, picture), level(level) {
        setDepthUsed(false);
    }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        if (!list.canSee(mesh().bounds, toWorld))
            return;
        const Box3 box = transformed(mesh().bounds, toWorld);
        if (box.max.y <= level)
            return;
        if (box.min.y >= level) {
            Sprite3D::draw(list, toWorld);
            return;
        }
        list.solid(Matrix{}, cutAt(mesh(), toWorld, level, true), texture(), shownColor(),
                   {.shader = shader(), .lightMask = lightMask(), .depth = false});
    }

private:
    float level;
};

/// The part of a model below a level, drawn where it stands in the order: the ball's lower part, under its shadow.
class Underside : public Node {
public:
    Underside(const Sprite3D& model, float level) : model(model), level(level) {}

protected:
    void draw(DrawList& list, const Matrix&) override {
        const Matrix toWorld = model.worldTransform();
        if (!model.isVisible() || !list.canSee(model.mesh().bounds, toWorld) ||
            transformed(model.mesh().bounds, toWorld).min.y >= level)
            return;
        list.solid(Matrix{}, cutAt(model.mesh(), toWorld, level, false), model.texture(), model.shownColor(),
                   {.shader = model.shader(), .lightMask = model.lightMask(), .depth = false});
    }

private:
    const Sprite3D& model;
    float level;
};

/// The fog behind the course, in the fog's colour over the picture of the backdrop, which is one colour where the
/// camera sees it. It is a square across the whole view, facing the camera before everything else it shows, which the
/// painter gives the frame as its clear colour: the frame pays for no pixel of it.
class FogBackdrop : public Node {
public:
    FogBackdrop(const SceneCamera& lens, std::string_view picture) : lens(lens) {
        if (const Image image = Image::load(picture); !image.empty())
            shade = image.at(image.width() / 2, image.height() / 2);
    }

    void draw(DrawList& list, const Matrix&) override {
        // Well within the camera's reach, and far wider than its view.
        constexpr float distance = 100;
        constexpr float half = 4 * distance;
        const auto tinted = [](int tint, int sampled) { return (tint * sampled + 127) / 255; };
        const Color fog = color();
        const Matrix toWorld = lens.camera().view.inverse() * Matrix::translation(Vec3{0, 0, -distance});
        list.fill(toWorld, {-half, -half, 2 * half, 2 * half},
                  {tinted(fog.r, shade.r), tinted(fog.g, shade.g), tinted(fog.b, shade.b), 255});
    }

private:
    const SceneCamera& lens;
    Color shade = colors::white;
};

/// Where corners before the eye show in the view, in clip coordinates; the whole plane when one is not before it.
struct ScreenBox {
    float left = -INFINITY, bottom = -INFINITY, right = INFINITY, top = INFINITY;

    static ScreenBox of(const Matrix& toClip, std::span<const Vec3> corners) {
        ScreenBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        const float* m = toClip.m;
        for (const Vec3 at : corners) {
            const float w = m[3] * at.x + m[7] * at.y + m[11] * at.z + m[15];
            if (w < 1e-3f)
                return {};
            const float x = (m[0] * at.x + m[4] * at.y + m[8] * at.z + m[12]) / w,
                        y = (m[1] * at.x + m[5] * at.y + m[9] * at.z + m[13]) / w;
            box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x), std::max(box.top, y)};
        }
        return box;
    }
    bool meets(const ScreenBox& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
};

/// A house beside the course. The house before it, nearer the eye on the same side, hides much of what this one turns
/// towards the eye: its front, its side along the course and its roof. What each face of the house before it hides of
/// a face, seen from the eye, is where the part of that face between the eye and this face's plane falls on the plane,
/// a convex polygon; those parts are left out of what is drawn, since software GL pays for every pixel that it
/// rasterises, hidden or not. A face that reaches behind the plane, as the front of a house wider or lower than this
/// one does for its side and its roof, hides with the rest of it.
///
/// The house program fades a face into the fog by height from its corners, so a corner cut into a face must give what
/// the face's own corners give there: each corner carries its share of the way up its face and the face's height (as
/// its picture's place, which the program has no other use for), and the program works out both ends of the face.
/// All else that it works out runs evenly across a face, so the pieces show what the whole face would.
class House : public SpriteFog3D {
public:
    House(const SceneCamera& lens, std::string_view model, std::string_view picture, float scale)
        : SpriteFog3D(model, picture), lens(lens) {
        setScale(scale);
        setScaleZ(scale);
        shaped = std::make_shared<Mesh>(mesh());
        Mesh& shape = *shaped;
        shape.texCoords.assign(shape.positions.size(), Vec2{});
        // A face's triangles come one after another, and share its normal and plane.
        for (std::size_t first = 0; first < shape.indices.size();) {
            const Vec3 normal = shape.normals[shape.indices[first]];
            const float plane = normal.dot(shape.positions[shape.indices[first]]);
            std::size_t end = first + 3;
            while (end < shape.indices.size() && shape.normals[shape.indices[end]] == normal &&
                   std::abs(normal.dot(shape.positions[shape.indices[end]]) - plane) < 1e-4f)
                end += 3;
            std::vector<std::uint16_t> corners(shape.indices.begin() + static_cast<long>(first),
                                               shape.indices.begin() + static_cast<long>(end));
            std::ranges::sort(corners);
            corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
            Face face{.first = first, .end = end, .normal = normal, .plane = plane};
            for (const std::uint16_t corner : corners) {
                face.low = std::min(face.low, shape.positions[corner].y);
                face.high = std::max(face.high, shape.positions[corner].y);
            }
            face.height = (face.high - face.low) * scale;
            for (const std::uint16_t corner : corners)
                shape.texCoords[corner] = cornerPlace(face, shape.positions[corner].y);
            // Round the face in its own plane, anticlockwise seen from outside.
            face.across = std::abs(normal.y) < 0.9f ? Vec3{0, 1, 0}.cross(normal) : Vec3{1, 0, 0}.cross(normal);
            face.across = face.across * (1 / std::sqrt(face.across.dot(face.across)));
            face.up = normal.cross(face.across);
            face.origin = shape.positions[corners[0]];
            Vec2 middle;
            for (const std::uint16_t corner : corners)
                middle += face.onPlane(shape.positions[corner]) / static_cast<float>(corners.size());
            for (const std::uint16_t corner : corners)
                face.corners.push_back(shape.positions[corner]);
            std::ranges::sort(face.corners, {}, [&](Vec3 corner) {
                const Vec2 at = face.onPlane(corner);
                return std::atan2(at.y - middle.y, at.x - middle.x);
            });
            const Vec3 a = shape.positions[shape.indices[first]], b = shape.positions[shape.indices[first + 1]],
                       c = shape.positions[shape.indices[first + 2]];
            face.windsBack = (b - a).cross(c - a).dot(normal) < 0;
            for (std::size_t i = 0; i < face.corners.size(); ++i)
                face.area +=
                    face.onPlane(face.corners[i]).cross(face.onPlane(face.corners[(i + 1) % face.corners.size()]));
            face.area = std::abs(face.area) / 2;
            faces.push_back(std::move(face));
            first = end;
        }
    }

    void setBefore(const House* house) { before = house; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        if (!list.canSee(mesh().bounds, toWorld))
            return;
        const std::shared_ptr<const Mesh> shown = before ? leftOut(toWorld) : nullptr;
        list.solid(toWorld, shown ? shown : shaped, texture(), shownColor(), {.shader = shader(), .depth = false});
    }

private:
    /// A flat face of the model.
    struct Face {
        /// Its triangles in the model's list.
        std::size_t first = 0;
        std::size_t end = 0;
        Vec3 normal;
        float plane = 0;
        /// How high it reaches in the model, and its height in the world.
        float low = INFINITY;
        float high = -INFINITY;
        float height = 0;
        /// Its plane's own directions from one of its corners, and its corners round it.
        Vec3 origin, across, up;
        std::vector<Vec3> corners;
        /// Its triangles wind clockwise seen from outside.
        bool windsBack = false;
        /// In the model's units.
        float area = 0;

        Vec2 onPlane(Vec3 at) const { return {(at - origin).dot(across), (at - origin).dot(up)}; }
    };
    /// A convex part of a face, its corners in the model and in the face's plane. Corners are kept as they are where
    /// they are the face's own, so that its edges stay where those of the faces beside it are.
    struct Polygon {
        static constexpr std::size_t most = 16;
        struct Corner {
            float x, y, z, u, v;
        };
        /// Only its corners in use are set or copied, since it is made and copied often in each frame.
        std::array<Corner, most> corners;
        std::size_t size = 0;

        Polygon() {}
        Polygon(const Polygon& other) : size(other.size) { std::copy_n(other.corners.begin(), size, corners.begin()); }
        Polygon& operator=(const Polygon& other) {
            size = other.size;
            std::copy_n(other.corners.begin(), size, corners.begin());
            return *this;
        }

        Vec3 at(std::size_t i) const { return {corners[i].x, corners[i].y, corners[i].z}; }
        Vec2 on(std::size_t i) const { return {corners[i].u, corners[i].v}; }
        void add(Vec3 corner, Vec2 inPlane) { corners[size++] = {corner.x, corner.y, corner.z, inPlane.x, inPlane.y}; }
        float area() const {
            float twice = 0;
            for (std::size_t i = 0; i < size; ++i)
                twice += on(i).cross(on((i + 1) % size));
            return twice / 2;
        }
        bool allOf(const auto& test) const {
            for (std::size_t i = 0; i < size; ++i)
                if (!test(on(i)))
                    return false;
            return true;
        }
    };

    static Vec2 cornerPlace(const Face& face, float y) {
        return {face.high > face.low ? (y - face.low) / (face.high - face.low) : 0, face.height};
    }

    /// A convex polygon parted by the line through `from` along `way`, moved `margin` to its left: what lies on the
    /// left of it goes to `left`, the rest to `right`, either empty when it has fewer than three corners. `overflow` is
    /// set when a part would take too many corners.
    static void split(const Polygon& polygon, Vec2 from, Vec2 way, float margin, Polygon& left, Polygon& right,
                      bool& overflow) {
        const float length = std::sqrt(way.dot(way));
        std::array<float, Polygon::most> side;
        for (std::size_t i = 0; i < polygon.size; ++i)
            side[i] = way.cross(polygon.on(i) - from) / length - margin;
        left.size = right.size = 0;
        for (std::size_t i = 0; i < polygon.size; ++i) {
            if (left.size + 2 > Polygon::most || right.size + 2 > Polygon::most) {
                overflow = true;
                left.size = right.size = 0;
                return;
            }
            const std::size_t next = (i + 1) % polygon.size;
            const float a = side[i], b = side[next];
            if (a >= 0)
                left.add(polygon.at(i), polygon.on(i));
            if (a <= 0)
                right.add(polygon.at(i), polygon.on(i));
            if ((a > 0 && b < 0) || (a < 0 && b > 0)) {
                // The same corner for both parts, so that they meet without a gap.
                const float t = a / (a - b);
                const Vec3 at = polygon.at(i) + (polygon.at(next) - polygon.at(i)) * t;
                const Vec2 on = polygon.on(i) + (polygon.on(next) - polygon.on(i)) * t;
                left.add(at, on);
                right.add(at, on);
            }
        }
        for (Polygon* part : {&left, &right})
            if (part->size < 3)
                part->size = 0;
    }

    /// The model without what the house before it hides of the faces turned to the eye, or none when it hides nothing.
    std::shared_ptr<const Mesh> leftOut(const Matrix& toWorld) const {
        // Within these distances from the eye the program's fog grows evenly, so a corner cut into a face gets what
        // the face's corners give there.
        constexpr float fogNear = 60.5f, fogFar = 419.5f;
        // Left drawn beyond the edge of what is hidden, against rounding.
        constexpr float spare = 0.02f;
        // Hidden parts smaller than this are drawn all the same, since the triangles that would leave them out cost
        // more than their pixels.
        constexpr float smallest = 4;
        // Faces smaller than this, the rims and the chimneys, hide little and have little hidden.
        constexpr float least = 20;
        const Camera& camera = lens.camera();
        const Matrix fromWorld = toWorld.inverse();
        const Vec3 eye = fromWorld.apply(camera.eye);
        const Matrix toEye = camera.view * toWorld;
        // The faces of the house before it that are turned to the eye, in this one's model, and where they show.
        struct Hider {
            std::array<Vec3, Polygon::most> corners;
            std::size_t size = 0;
            ScreenBox seen;
        };
        std::vector<Hider> hiders;
        const Matrix itsWorld = before->worldTransform();
        const Matrix toMine = fromWorld * itsWorld;
        const Matrix itsClip = camera.worldToClip() * itsWorld;
        const Vec3 itsEye = itsWorld.inverse().apply(camera.eye);
        for (const Face& other : before->faces) {
            if (other.area < least || other.corners.size() > Polygon::most ||
                other.normal.dot(itsEye) - other.plane <= 0)
                continue;
            Hider& hider = hiders.emplace_back();
            for (const Vec3 corner : other.corners)
                hider.corners[hider.size++] = toMine.apply(corner);
            hider.seen = ScreenBox::of(itsClip, other.corners);
        }
        const Matrix toClip = camera.worldToClip() * toWorld;
        std::vector<std::pair<const Face*, std::vector<Polygon>>> cut;
        std::vector<Polygon> pieces, left, outside;
        std::array<Vec2, Polygon::most> shadow;
        for (const Face& face : faces) {
            const float eyeHeight = face.normal.dot(eye) - face.plane;
            if (eyeHeight <= 0 || face.area < least || face.corners.size() > Polygon::most)
                continue;
            const bool even = std::ranges::all_of(face.corners, [&](Vec3 corner) {
                const float depth = -toEye.apply(corner).z;
                return depth > fogNear && depth < fogFar;
            });
            if (!even)
                continue;
            Polygon whole;
            for (const Vec3 corner : face.corners)
                whole.add(corner, face.onPlane(corner));
            pieces.assign(1, whole);
            bool changed = false;
            const ScreenBox seen = ScreenBox::of(toClip, face.corners);
            for (const Hider& hider : hiders) {
                if (!seen.meets(hider.seen))
                    continue;
                // Where its part between the two falls on the face's plane from the eye: only that part can hide any
                // of the face. Short of the eye's own height, so that the shadow stays near the face.
                constexpr float lowest = 1e-3f;
                const float highest = 0.95f * eyeHeight;
                std::size_t corners = 0;
                Vec2 low{INFINITY, INFINITY}, high = -low;
                const auto cast = [&](Vec3 corner, float height) {
                    const Vec2 at = face.onPlane(eye + (corner - eye) * (eyeHeight / (eyeHeight - height)));
                    shadow[corners++] = at;
                    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
                };
                for (std::size_t i = 0; i < hider.size && corners + 2 <= Polygon::most; ++i) {
                    const Vec3 from = hider.corners[i], to = hider.corners[(i + 1) % hider.size];
                    const float a = face.normal.dot(from) - face.plane, b = face.normal.dot(to) - face.plane;
                    if (a >= lowest && a <= highest)
                        cast(from, a);
                    // Where the edge crosses either bound, in the order that it crosses them.
                    std::array<float, 2> crossings{};
                    std::size_t crossed = 0;
                    for (const float bound : {lowest, highest})
                        if ((a - bound) * (b - bound) < 0)
                            crossings[crossed++] = (bound - a) / (b - a);
                    if (crossed == 2 && crossings[0] > crossings[1])
                        std::swap(crossings[0], crossings[1]);
                    for (std::size_t k = 0; k < crossed; ++k)
                        cast(from + (to - from) * crossings[k], a + (b - a) * crossings[k]);
                }
                if (corners < 3)
                    continue;
                float area = 0;
                for (std::size_t i = 0; i < corners; ++i)
                    area += shadow[i].cross(shadow[(i + 1) % corners]);
                if (std::abs(area) < 2 * smallest)
                    continue;
                if (area < 0)
                    std::reverse(shadow.begin(), shadow.begin() + static_cast<long>(corners));
                left.clear();
                for (const Polygon& piece : pieces) {
                    const bool apart = piece.allOf([&](Vec2 at) { return at.x <= low.x; }) ||
                                       piece.allOf([&](Vec2 at) { return at.x >= high.x; }) ||
                                       piece.allOf([&](Vec2 at) { return at.y <= low.y; }) ||
                                       piece.allOf([&](Vec2 at) { return at.y >= high.y; });
                    if (apart) {
                        left.push_back(piece);
                        continue;
                    }
                    // What lies outside each side of the shadow in turn, and what it hides, which is seldom enough to
                    // be worth the cut.
                    Polygon rest = piece, inside, part;
                    bool overflow = false;
                    outside.clear();
                    for (std::size_t i = 0; i < corners && rest.size > 0; ++i) {
                        split(rest, shadow[i], shadow[(i + 1) % corners] - shadow[i], spare, inside, part, overflow);
                        if (part.size > 0)
                            outside.push_back(part);
                        rest = inside;
                    }
                    if (overflow || rest.size == 0 || rest.area() < smallest) {
                        left.push_back(piece);
                        continue;
                    }
                    changed = true;
                    left.insert(left.end(), outside.begin(), outside.end());
                }
                std::swap(pieces, left);
            }
            if (changed)
                cut.emplace_back(&face, pieces);
        }
        if (cut.empty())
            return nullptr;
        auto shape = std::make_shared<Mesh>();
        shape->positions = shaped->positions;
        shape->normals = shaped->normals;
        shape->texCoords = shaped->texCoords;
        shape->bounds = shaped->bounds;
        shape->texture = shaped->texture;
        std::size_t next = 0;
        for (const auto& [face, pieces] : cut) {
            shape->indices.insert(shape->indices.end(), shaped->indices.begin() + static_cast<long>(next),
                                  shaped->indices.begin() + static_cast<long>(face->first));
            next = face->end;
            for (const Polygon& piece : pieces) {
                if (shape->positions.size() + piece.size > Mesh::maxCorners)
                    return nullptr;
                const auto first = static_cast<std::uint16_t>(shape->positions.size());
                for (std::size_t i = 0; i < piece.size; ++i) {
                    const Vec3 at = piece.at(i);
                    shape->positions.push_back(at);
                    shape->normals.push_back(face->normal);
                    shape->texCoords.push_back(cornerPlace(*face, at.y));
                }
                // A fan from the first corner, wound as the face's own triangles are.
                for (std::size_t i = 2; i < piece.size; ++i) {
                    const auto one = static_cast<std::uint16_t>(first + i - 1),
                               other = static_cast<std::uint16_t>(first + i);
                    shape->indices.insert(shape->indices.end(),
                                          {first, face->windsBack ? other : one, face->windsBack ? one : other});
                }
            }
        }
        shape->indices.insert(shape->indices.end(), shaped->indices.begin() + static_cast<long>(next),
                              shaped->indices.end());
        return shape;
    }

    const SceneCamera& lens;
    std::shared_ptr<Mesh> shaped;
    std::vector<Face> faces;
    const House* before = nullptr;
};

} // namespace

void ModeFinalShift127::initBaseModeStruct() {
    // The touch after a continue is already a sweep.
    firstTouchOnlyResumes = false;
    whileUnderWay(&ModeFinalShift127::step);
    whileUnderWay(&ModeFinalShift127::playSong, musicManager->getPlaySpeed());
    whileUnderWay(&ModeFinalShift127::updateSecond, 0.1f);
}

void ModeFinalShift127::initAllColor() {
    ballColours = {{{190, 31, 57}, {255, 112, 0}, {0, 203, 31}, {6, 124, 255}, {200, 18, 252}}};
    laneColours = {{{3, 38, 52}, {3, 35, 48}}};
    schemes = {{{{148, 255, 140}, {65, 193, 119}},
                {{56, 220, 235}, {18, 137, 94}},
                {{217, 77, 238}, {144, 31, 60}},
                {{250, 208, 63}, {170, 70, 16}},
                {{90, 73, 253}, {39, 47, 156}}}};
}

void ModeFinalShift127::buildBoard() {
    initAllColor();
    scheme = randomInt(0, 3);
    fogCarrier = &add<Node>({.color = schemes[scheme].fog, .visible = false});
    houseCarrier = &add<Node>({.color = schemes[scheme].house, .visible = false});
    fogColour = schemes[scheme].fog.withAlpha(fogAlpha);
    addScene();
    addBall();
    cameraOffset = worldCamera().position3D() - ball_->position3D();
    cameraOffset.y = worldCamera().y();
    for (int i = 0; i < 5; ++i)
        addLine();
    for (int i = 0; i < 14; ++i)
        createHouse();
    addStartHint();
    orderForPainting();
    // While the run is under way its steps put the world in order once they have moved it; otherwise only what moves
    // by itself does, as the ball falls or the camera brings it back.
    schedule("paint order", 0, [this] {
        if (!running)
            orderForPainting();
    });
}

void ModeFinalShift127::addScene() {
    effectsCamera = &addFlatCamera(effectsFlag, -1);
    buildStage({.at = {0, cameraHeight, 70}, .target = {0, 15, 0}, .depth = -2});
    effectsCamera->setPosition3D(worldCamera().position3D());
    effectsCamera->lookAt({0, 15, 0});
    floorFog = FogStates("image/Shader/fog_1.vert", "image/Shader/fog_1.frag");
    floorFog.addState(fogColour, laneColours[0]);
    floorFog.addState(fogColour, laneColours[1]);
    houseFog = FogStates("image/Shader/fogHouse.vert", "image/Shader/fogHouse.frag");
    fogBackdrop = &world().add<FogBackdrop>({.color = fogColour}, worldCamera(), "image/ModeHop123/spheretex.png");
    fogBackdrop->setGlobalOrder(backdropOrder);
    fogBackdrop->setCameraMask(worldFlag);
    addLight(Light::Kind::Ambient, {180, 180, 180}, 0.8f);
    addLight(Light::Kind::Directional, colors::white, 0.9f).setDirection({0.8f, -2, -1.5f});
}

void ModeFinalShift127::addBall() {
    colourIndex = randomInt(0, 4);
    ball_ = &world().add<Standing>({.scale = ballScale, .color = ballColours[colourIndex]},
                                   "image/ModeFinalShift127/laneBall.obj", "image/ModeHop123/spheretex.png", shadowY);
    ball_->setPosition3D({0, ballY, startZ});
    ball_->setGlobalOrder(5);
    ball_->setCameraMask(worldFlag);
    underside = &world().add({}, std::make_unique<Underside>(*ball_, shadowY));
    underside->setCameraMask(worldFlag);
    shadow = &addShadow({0, shadowY, startZ + shadowBehind.z}, shadowScale);
    shadow->setGlobalOrder(4);
    scheduleOnce("trail", 0.1f, [this] { replaceTrail(); });
}

Sprite3D& ModeFinalShift127::addStanding(const Model& look) {
    auto& model = world().add<Standing>({.scale = look.scale, .color = look.color}, look.model, look.picture, floorTop);
    model.setPosition3D(look.at);
    model.setGlobalOrder(look.order);
    model.setCameraMask(worldFlag);
    return model;
}

void ModeFinalShift127::addStartHint() {
    startHint =
        &add<Sprite>({.at = winSize.at({0.5f, 0.75f}), .z = 9, .color = colors::red}, "helpFinger_basicWhite.png");
    startHint->setCascadeOpacity(true);
    auto& caption = isChinese ? startHint->add<Label>({.tag = 101}, "左右滑动 避障躲坑", fonts::chineseTitle, 34)
                              : startHint->add<Label>({.tag = 101}, "Sweep to Change The Lane", fonts::bold, 28);
    caption.setPosition(Vec2{startHint->width(), startHint->height()} / 2);
}

// The run

bool ModeFinalShift127::onTouchBegan(const Touch&) {
    if (over)
        return false;
    if (startHint) {
        startHint->run(act::fadeTo(0.5f, 0));
        startHint = nullptr;
    }
    start();
    resumeOnTouch();
    armed = true;
    return true;
}

void ModeFinalShift127::onRun() {
    running = true;
    schedule("fog", 10, [this] { changeFogColor(); });
}

void ModeFinalShift127::onTouchMoved(const Touch& touch) {
    if (!armed)
        return;
    const float dx = touch.location.x - touch.start.x;
    if (dx >= sweepPoints)
        sweep(1);
    else if (dx <= -sweepPoints)
        sweep(-1);
}

void ModeFinalShift127::onTouchEnded(const Touch&) {
    armed = false;
}

void ModeFinalShift127::sweep(int direction) {
    armed = false;
    const auto side = static_cast<float>(direction);
    // A sweep during a lane change starts from the lane that the change goes to, so that the ball ends on a lane.
    ball_->stopAction(laneMoveTag);
    ball_->setX(laneX(lane_));
    if (const int next = lane_ + direction; next >= 0 && next < laneCount) {
        lane_ = next;
        ball_->run(act::moveBy(laneStepSeconds, Vec3{10 * side, 0, 0}), laneMoveTag);
        return;
    }
    lane_ = direction > 0 ? 0 : laneCount - 1;
    ball_->run(act::sequence(act::moveBy(laneStepSeconds / 2, Vec3{5 * side, 0, 0}),
                             act::call([side](Node& ball) { ball.setX(-25 * side); }),
                             act::moveBy(laneStepSeconds / 2, Vec3{5 * side, 0, 0})),
               laneMoveTag);
}

void ModeFinalShift127::step(float dt) {
    ball_->setPositionZ(ball_->positionZ() - dt * speed_);
    shadow->setPosition3D(ball_->position3D() + shadowBehind);
    shadow->setY(6);
    targetSpeed = std::min(targetSpeed + dt, topSpeed);
    if (!boosted)
        speed_ = targetSpeed;
    shadow->setVisible(!airborne);
    if (trail)
        trail->setPosition3D(ball_->position3D() + trailBehind);
    if (const int reached = static_cast<int>(-ball_->positionZ() / unitsPerPoint); reached != score) {
        addScore(reached - score);
        markNewBest(toLocal(scoreLabel->worldBox().centre()));
    }
    followCamera();
    recycle();
    checkAllEffect(dt);
    checkAllCollision(dt);
    checkBallFall(dt);
    resetShaderColor();
    orderForPainting();
}

void ModeFinalShift127::followCamera() {
    SceneCamera& camera = worldCamera();
    camera.setPositionZ(ball_->positionZ() + cameraOffset.z);
    if (!boosted)
        camera.setY(camera.y() <= cameraHeight - 0.01f ? camera.y() + 0.01f : cameraHeight);
    effectsCamera->setPosition3D(camera.position3D());
}

void ModeFinalShift127::recycle() {
    const auto done = std::ranges::find_if(
        records_, [&](const FINAL_SHIFT_DATA& record) { return record.endZ - ball_->positionZ() >= passed; });
    if (done == records_.end())
        return;
    const int index = done->index;
    // What these pieces hid of the fronts of those that follow them now shows.
    showFrontsAfter(index);
    while (!floors_.empty() && floors_.front()->tag() == index) {
        floors_.front()->remove();
        floors_.erase(floors_.begin());
    }
    logDebug("删除一个  继续加路----------©");
    const auto at = done - records_.begin();
    addLine();
    records_.erase(records_.begin() + at);
}

void ModeFinalShift127::checkAllEffect(float) {
    const Vec3 at = ball_->position3D();
    for (std::size_t i = 0; i < effects_.size();) {
        Node& item = *effects_[i];
        if (item.positionZ() - at.z >= passed) {
            logDebug("delete tag : {}", item.tag());
            item.remove();
            effects_.erase(effects_.begin() + static_cast<long>(i));
            continue;
        }
        if (item.tag() == sinkingTile && at.z - item.positionZ() <= 80) {
            item.stopAllActions();
            // As it fades it shows what lies behind it, the fog among it, which is drawn before it.
            item.run(act::spawn(act::fadeOut(0.5f), act::moveBy(0.5f, Vec3{0, -20, 0})));
            sinking.push_back(&item);
            effects_.erase(effects_.begin() + static_cast<long>(i));
            continue;
        }
        if (item.tag() == boostIcon && std::abs(at.x - item.x()) <= 5 && std::abs(at.z - item.positionZ()) <= 10) {
            logDebug("jiasu");
            boosted = true;
            speed_ = targetSpeed + boostExtra;
            const float d = 0.5f * boostLength / (targetSpeed + boostExtra);
            worldCamera().run(act::sequence(act::easeIn(act::moveBy(d, Vec3{0, -1.5f, 0}), 0.6f),
                                            act::easeOut(act::moveBy(d, Vec3{0, 1.5f, 0}), 0.7f), [this] {
                                                boosted = false;
                                                speed_ = targetSpeed;
                                            }));
        } else if (item.tag() == ramp) {
            auto& slope = static_cast<Sprite3D&>(item);
            if (slope.actionCount() == 0 && slope.color() != ball_->color())
                slope.run(act::tintTo(0.5f, ball_->color()));
            if (slope.box3D().contains({at.x, slope.y(), at.z})) {
                airborne = true;
                ball_->run(act::sequence(act::easeIn(act::moveBy(hopSeconds, Vec3{0, 2, 0}), 0.4f),
                                         act::easeOut(act::moveBy(hopSeconds, Vec3{0, -2, 0}), 0.7f),
                                         [this] { airborne = false; }));
            }
        } else if (item.tag() == gateBanner && std::abs(at.z - item.positionZ()) <= 3) {
            item.setTag(firedGate);
            int next = colourIndex;
            while (next == colourIndex)
                next = randomInt(0, 4);
            colourIndex = next;
            ball_->setColor(ballColours[colourIndex]);
            replaceTrail();
        }
        ++i;
    }
}

void ModeFinalShift127::checkAllCollision(float) {
    float fallDelay = 0;
    bool shake = false;
    const Vec3 at = ball_->position3D();
    Box3 body = ball_->box3D();
    body.min += Vec3{1, 0, 1};
    body.max -= Vec3{1, 0, 1};
    for (std::size_t i = 0; i < obstacles_.size();) {
        Sprite3D& item = *obstacles_[i];
        const float ahead = at.z - item.positionZ();
        if (-ahead >= passed) {
            item.remove();
            obstacles_.erase(obstacles_.begin() + static_cast<long>(i));
            continue;
        }
        if (item.tag() == rollingBox && ahead >= 38 && ahead <= 40 && item.actionCount() == 0) {
            float dx = rand31() % 2 == 1 ? -10.0f : 10.0f;
            if (std::abs(item.x() + dx) > 20)
                dx = -dx;
            item.run(act::spawn(act::moveBy(0.5f, Vec3{dx, 0, 0}), act::rotateBy(0.5f, Vec3{0, 0, dx * 9}),
                                act::sequence(act::moveBy(0.25f, Vec3{0, 3, 0}), act::moveBy(0.25f, Vec3{0, -3, 0}))));
        } else if (item.tag() == fallingCone && ahead >= 45 && ahead <= 50 && item.actionCount() == 0) {
            fallDelay += 0.05f;
            item.run(act::moveBy(fallDelay, Vec3{0, -47, 0}));
            for (Node* mark : effects_)
                if (mark->tag() == coneShadow && std::abs(mark->x() - item.x()) < 0.5f &&
                    std::abs(mark->positionZ() - item.positionZ()) < 0.5f)
                    mark->run(act::scaleTo(fallDelay, 0.25f));
            shake = true;
        }
        const bool passesThrough = item.tag() == colourBox && item.color() == ball_->color();
        if (!passesThrough && running && body.intersects(item.box3D()))
            crash();
        ++i;
    }
    if (shake)
        scheduleOnce("cone shake", 0.1f, [this] { shakeCamera(shakeStrength, {1, 0, 0}); });
}

bool ModeFinalShift127::isSupported() const {
    const Vec3 at = ball_->position3D();
    return std::ranges::any_of(floors_, [&](const Sprite3D* piece) {
        const float half = piece->scaleZ() / 2;
        if (piece->positionZ() - half - at.z >= passed || at.z - (piece->positionZ() + half) >= passed)
            return false;
        const Box3 box = piece->box3D();
        return box.contains({at.x, box.centre().y, at.z});
    });
}

void ModeFinalShift127::checkBallFall(float) {
    if (!airborne && running && !isSupported())
        fall();
}

void ModeFinalShift127::playSong() {
    musicManager->autoPlayMusic();
}

void ModeFinalShift127::updateSecond() {
    checkAllRoadLine();
    checkAllHouse();
    orderForPainting();
}

// The look

void ModeFinalShift127::changeFogColor() {
    scheme = (scheme + 1) % 5;
    fogCarrier->run(act::tintTo(5, schemes[scheme].fog));
    houseCarrier->run(act::tintTo(5, schemes[scheme].house));
    unschedule("fog");
    scheduleOnce("fog again", 5, [this] {
        if (!over)
            schedule("fog", 10, [this] { changeFogColor(); });
    });
}

void ModeFinalShift127::resetShaderColor() {
    fogColour = fogCarrier->color().withAlpha(fogAlpha);
    fogBackdrop->setColor(fogColour);
    houseFog.setFogColor(fogColour);
    for (const auto& state : houseFog.states())
        FogStates::setColor(*state, "u_floorColor", houseCarrier->color());
    floorFog.setFogColor(fogColour);
}

void ModeFinalShift127::createHouse() {
    const float z = houses.empty() ? 0 : houses.back()->positionZ() - 25;
    for (const float side : {-1.0f, 1.0f}) {
        seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
        int n = randomInt(1, houseModelDrawn ? 13 : 14);
        if (n == 14) {
            houseModelDrawn = true;
            n = 13;
        }
        auto& house = world().add<House>({}, worldCamera(), fmt::format("image/ModeFinalShift127/fangzi0{:02d}.obj", n),
                                         fogPicture, houseScale);
        house.setPosition3D({43 * side, static_cast<float>(randomInt(-10, 0)), z});
        if (side > 0)
            house.setRotation3D({0, 180, 0});
        house.setCameraMask(worldFlag);
        auto& state = *houseFog.addState(fogColour, schemes[scheme].house);
        state.uniforms["u_fogStartY"] = {30};
        house.setShader(houseFog.states().back());
        houses.push_back(&house);
    }
    linkHouses();
}

void ModeFinalShift127::linkHouses() {
    // Two houses a row, one on each side.
    for (std::size_t i = 0; i < houses.size(); ++i)
        static_cast<House*>(houses[i])->setBefore(i >= 2 ? static_cast<House*>(houses[i - 2]) : nullptr);
}

void ModeFinalShift127::checkAllHouse() {
    if (houses.empty() || houses.front()->positionZ() - ball_->positionZ() < 5)
        return;
    for (int i = 0; i < 2; ++i) {
        Sprite3D* house = houses.front();
        houses.erase(houses.begin());
        const float z = i == 0 ? houses.back()->positionZ() - 25 : houses.back()->positionZ();
        house->setPosition3D({house->x(), static_cast<float>(randomInt(-10, 0)), z});
        house->setScale(houseScale);
        house->setScaleZ(houseScale);
        houses.push_back(house);
    }
    linkHouses();
}

void ModeFinalShift127::orderForPainting() {
    // Back to front, with nothing drawn over what it should hide. The eye is above every house, before all of them,
    // and within the course's lanes: a house hides only houses further on, on its side, and none of the course; a floor
    // piece hides only pieces further on in its lane, or in lanes further out on its side; nothing on or above the
    // floor's top is hidden by a floor piece; and of what stands on the course, rows further on come first, and of one
    // row the lanes further out.
    struct Drawn {
        Node* node;
        float from, to, across;
        /// Within one lane, or across all of them.
        bool inLane = true;
    };
    // Gone once they have sunk or shrunk away.
    for (std::vector<Node*>* going : {&sinking, &vanishing})
        std::erase_if(*going, [](Node* node) {
            if (node->actionCount() > 0)
                return false;
            node->remove();
            return true;
        });
    const Vec3 eye = worldCamera().camera().eye;
    std::vector<Drawn> houseRows, floor, standing;
    // Every model of the course stands in the world itself, upright or turned about the course's way, so its place and
    // scale tell where it reaches along the course.
    const auto drawnOf = [&](Node& node) {
        const Box3& bounds = static_cast<Sprite3D&>(node).mesh().bounds;
        const float z = node.positionZ(), scale = node.scaleZ();
        return Drawn{&node, z + std::min(bounds.min.z * scale, bounds.max.z * scale),
                     z + std::max(bounds.min.z * scale, bounds.max.z * scale), std::abs(node.x() - eye.x)};
    };
    const auto inFloor = [&](Node* node) {
        floor.push_back({node, node->positionZ(), node->positionZ(), std::abs(node->x() - eye.x)});
    };
    const bool ballInHole = ball_->y() < ballY - 0.01f;
    for (Sprite3D* house : houses)
        houseRows.push_back({house, house->positionZ(), house->positionZ(), 0});
    for (Sprite3D* piece : floors_)
        inFloor(piece);
    for (Node* tile : sinking)
        inFloor(tile);
    for (Sprite3D* item : obstacles_)
        standing.push_back(drawnOf(*item));
    for (Node* item : vanishing)
        standing.push_back(drawnOf(*item));
    for (Node* item : effects_) {
        const int tag = item->tag();
        if (tag == sinkingTile)
            inFloor(item);
        else if (tag == ramp || tag == gatePost)
            standing.push_back(drawnOf(*item));
        else if (tag == gateBanner || tag == firedGate)
            // Across every lane.
            standing.push_back({item, item->positionZ(), item->positionZ(), 0, false});
    }
    // The ball, its shadow over its lower part and under the rest; in a hole, among the floor pieces.
    const Drawn ball = drawnOf(*ball_);
    (ballInHole ? floor : standing).push_back(ball);
    std::ranges::sort(houseRows, {}, &Drawn::from);
    std::ranges::sort(floor, [](const Drawn& one, const Drawn& other) {
        return one.across != other.across ? one.across > other.across : one.from < other.from;
    });
    // Insertion, since the order is one between neighbours: of two that overlap along the course, the one further
    // out comes first.
    const auto before = [](const Drawn& one, const Drawn& other) {
        if (one.to <= other.from || other.to <= one.from)
            return one.to <= other.from;
        if (one.inLane && other.inLane && one.across != other.across)
            return one.across > other.across;
        // The gate's banner hangs between its posts, over the backs of their sides.
        if (one.from + one.to != other.from + other.to)
            return one.from + one.to < other.from + other.to;
        return one.inLane && !other.inLane;
    };
    std::ranges::stable_sort(standing, {}, [](const Drawn& each) { return each.from + each.to; });
    for (std::size_t i = 1; i < standing.size(); ++i)
        for (std::size_t j = i; j > 0 && before(standing[j], standing[j - 1]); --j)
            std::swap(standing[j], standing[j - 1]);
    // After the backdrop, and before the course's effects. What lies flat on the floor keeps an order of its own.
    float order = -0.9f;
    constexpr float step = 1e-4f;
    const auto place = [&](Node* node) {
        node->setGlobalOrder(order);
        order += step;
    };
    for (const Drawn& each : houseRows)
        place(each.node);
    order = -0.8f;
    const auto placeBall = [&] {
        place(underside);
        place(shadow);
        place(ball_);
    };
    for (const Drawn& each : floor)
        each.node == ball_ ? placeBall() : place(each.node);
    order = -0.5f;
    for (const Drawn& each : standing)
        each.node == ball_ ? placeBall() : place(each.node);
    underside->setCameraMask(ball_->cameraMask());
}

void ModeFinalShift127::checkAllRoadLine() {
    while (!roadLines.empty() && roadLines.front()->positionZ() - ball_->positionZ() >= passed) {
        roadLines.front()->remove();
        roadLines.erase(roadLines.begin());
    }
    logDebug("size : {}", roadLines.size());
}

ParticleSystem3D& ModeFinalShift127::addEffect(std::string particles, std::string_view material, Vec3 at) {
    auto& effect = world().add<ParticleSystem3D>({}, particles, material);
    effect.setCameraMask(effectsFlag);
    effect.setPosition3D(at);
    effect.start();
    return effect;
}

void ModeFinalShift127::replaceTrail() {
    if (trail)
        trail->remove();
    trail = &addEffect(fmt::format("tuowei_tx_{}.pu", colourIndex + 1), "Material2222.material",
                       ball_->position3D() + trailBehind);
    trail->setRotation3D({90, 0, 0});
    trail->setGlobalOrder(10);
}

// The end

void ModeFinalShift127::endRun() {
    running = false;
    over = true;
    unschedule("fog");
    unschedule("fog again");
}

void ModeFinalShift127::onHalt() {
    endRun();
}

void ModeFinalShift127::crash() {
    endRun();
    ball_->setVisible(false);
    shadow->setVisible(false);
    if (trail)
        trail->setVisible(false);
    auto& blast =
        addEffect(fmt::format("baozha_tx_{}.pu", colourIndex + 1), "Material0www.material", ball_->position3D());
    blast.setZ(10);
    blast.setRotation3D({90, 0, 0});
    blast.setColor(colors::red);
    blast.setScale(0.15f);
    blast.setRemoveWhenFinished(true);
    shakeCamera(shakeStrength, {1, 0, 0});
    lose(Loss::crash, 0.8f);
}

void ModeFinalShift127::fall() {
    endRun();
    ball_->run(act::spawn(act::moveBy(1, Vec3{0, -30, -30}), act::scaleTo(1, 0)));
    shadow->setVisible(false);
    if (trail)
        trail->setVisible(false);
    shakeCamera(shakeStrength, {1, 0, 0});
    lose(Loss::fall, 0.6f);
}

void ModeFinalShift127::funcOK() {
    ActionMode::funcOK();
    relive();
}

void ModeFinalShift127::relive() {
    speed_ = targetSpeed;
    ball_->stopAllActions();
    const Vec3 at = ball_->position3D();
    const auto resumeFloor = [&](float z) -> Sprite3D* {
        Sprite3D* best = nullptr;
        for (Sprite3D* piece : floors_) {
            const Box3 box = piece->box3D();
            if (box.contains({box.centre().x, box.centre().y, z}) &&
                (!best || std::abs(piece->x()) < std::abs(best->x())))
                best = piece;
        }
        return best;
    };
    Sprite3D* floor = resumeFloor(at.z);
    if (!floor)
        floor = resumeFloor(at.z + 20);
    const float dz = floor ? floor->positionZ() - at.z : 100;
    ball_->setPosition3D({floor ? floor->x() : 0, ballY, at.z});
    lane_ = static_cast<int>(std::lround((ball_->x() + 20) / 10));
    for (Node* node : std::initializer_list<Node*>{ball_, shadow}) {
        node->setVisible(true);
        node->setScale(0);
    }
    ball_->run(act::scaleTo(putBackSeconds, ballScale));
    shadow->run(act::scaleTo(putBackSeconds, shadowScale));
    shadow->setPosition3D(ball_->position3D() + shadowBehind);
    for (Node* node : std::initializer_list<Node*>{ball_, shadow})
        node->run(act::moveBy(putBackSeconds, Vec3{0, 0, dz}));
    SceneCamera& camera = worldCamera();
    const float cameraZ = ball_->positionZ() + dz + cameraOffset.z;
    camera.run(act::moveTo(putBackSeconds, Vec3{ball_->x(), cameraHeight, cameraZ}));
    effectsCamera->setPosition3D(camera.position3D());
    effectsCamera->run(act::moveTo(putBackSeconds, Vec3{0, cameraHeight, cameraZ}));
    scheduleOnce("put back", putBackSeconds, [this, z = at.z + dz] { clearAround(z); });
}

void ModeFinalShift127::clearAround(float z) {
    over = false;
    musicManager->reliveSound(4);
    ball_->setCameraMask(effectsFlag);
    effectsCamera->setPosition3D(worldCamera().position3D());
    auto& glow = addEffect("fuhuoguang_TX.pu", "fuhuoguang_TX.material", ball_->position3D());
    glow.setGlobalOrder(14);
    glow.setRemoveWhenFinished(true);
    replaceTrail();
    std::erase_if(obstacles_, [&](Sprite3D* item) {
        if (std::abs(z - item->positionZ()) > clearedReach)
            return false;
        if (item->tag() == fallingCone)
            std::erase_if(effects_, [&](Node* effect) {
                if (std::abs(effect->positionZ() - item->positionZ()) > 0.5f)
                    return false;
                effect->run(act::sequence(act::scaleTo(0.2f, 0), act::removeSelf()));
                return true;
            });
        item->run(act::scaleTo(0.2f, 0, 0, 0));
        vanishing.push_back(item);
        return true;
    });
    scheduleOnce("back on course", 1.5f - putBackSeconds, [this] { ball_->setCameraMask(worldFlag); });
}

// The bot

float ModeFinalShift127::clearAhead(int lane, float reach) const {
    const Vec3 at = ball_->position3D();
    const float x = laneX(lane);
    float clear = reach;
    for (const Sprite3D* item : obstacles_) {
        const float ahead = at.z - item->positionZ();
        const bool passable = item->tag() == colourBox && item->color() == ball_->color();
        // A box that has yet to roll may roll into either lane beside it.
        const float width = item->tag() == rollingBox && item->actionCount() == 0 && ahead > 38 ? 17 : 7;
        if (!passable && ahead > -8 && std::abs(item->x() - x) < width)
            clear = std::min(clear, ahead);
    }
    // Steps along the lane until the floor ends; a gap with a ramp before it in this lane is a hop.
    for (float ahead = 0; ahead < clear; ahead += 2) {
        const float z = at.z - ahead;
        const bool floored = std::ranges::any_of(floors_, [&](const Sprite3D* piece) {
            const Box3 box = piece->box3D();
            return box.contains({x, box.centre().y, z});
        });
        const bool hops = std::ranges::any_of(effects_, [&](const Node* item) {
            return item->tag() == ramp && std::abs(item->x() - x) < 1 && item->positionZ() - z >= 0 &&
                   item->positionZ() - z <= 62;
        });
        if (!floored && !hops)
            return ahead;
    }
    return clear;
}

Move ModeFinalShift127::moveOnBoard() const {
    if (!isTouchEnabled() || over)
        return {};
    const Move tap{.points = {winSize.at({0.5f, 0.4f})}};
    if (!isUnderWay())
        return tap;
    if (ball_->hasAction(laneMoveTag))
        return {};
    constexpr float reach = 120;
    std::array<float, laneCount> clear{};
    for (int lane = 0; lane < laneCount; ++lane)
        clear[lane] = clearAhead(lane, reach);
    const float here = clear[lane_];
    if (here >= reach)
        return {};
    // Lanes are reached one change at a time, and a lane passed on the way must hold the ball for the change.
    constexpr float passable = 14;
    float bestClear = here + 5;
    float side = 0;
    for (const int way : {1, -1}) {
        for (int lane = (lane_ + way + laneCount) % laneCount; lane != lane_ && clear[lane] >= passable;
             lane = (lane + way + laneCount) % laneCount) {
            if (clear[lane] > bestClear) {
                bestClear = clear[lane];
                side = static_cast<float>(way);
            }
        }
    }
    if (side == 0)
        return {};
    return {.points = {winSize.at({0.5f, 0.4f})}, .swipe = {60 * side, 0}};
}

} // namespace nivaro
