/*
 * Records one frame as arrays of points, shapes, commands and solids. Flat drawing appends
 * triangles to `points_`, and `finishShape` then turns that tail into a shape or cuts it off
 * again. Models and lines go through `addSolid`, which also adds a shape without points so that
 * they hold a place in the order. A command stores the index of the shape it precedes, which is
 * how masks, cameras and models fall between shapes. The clip, mask and camera in force at a call
 * decide how it is recorded, so they must be set before the drawing they govern, and each push
 * needs its pop.
 */
#include "engine/draw/DrawList.h"

#include "engine/draw/ColorMath.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Triangulation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace nivaro {
namespace {

// True for scaling, mirroring and quarter turns, which keep a rectangle's sides parallel to the
// axes. The comparison is exact, so a quarter turn with a tiny remainder in m[0] counts as turned.
bool isUpright(const Matrix& transform) {
    const float* m = transform.m;
    return (m[1] == 0 && m[4] == 0) || (m[0] == 0 && m[5] == 0);
}

/// Whether the camera shows the plane z = 0 as the window's flat camera shows `shown`, as the usual camera does.
bool showsThePlaneFlat(const Camera& camera, const Rect& shown) {
    // Within a twentieth of a pixel of a large window.
    constexpr float slack = 1e-4f;
    const Matrix seen = camera.worldToClip(), flat = Camera::flat(shown).worldToClip();
    const auto projected = [](const Matrix& toClip, Vec2 at) {
        const float* m = toClip.m;
        const float w = m[3] * at.x + m[7] * at.y + m[15];
        // A corner level with the eye or behind it has no place on the screen, so it goes to
        // infinity and cannot match.
        return w > 0 ? Vec2{(m[0] * at.x + m[4] * at.y + m[12]) / w, (m[1] * at.x + m[5] * at.y + m[13]) / w}
                     : Vec2{INFINITY, INFINITY};
    };
    // A view of a plane is fixed by where four corners go.
    for (const Vec2 corner :
         {shown.origin(), Vec2{shown.right(), shown.y}, Vec2{shown.x, shown.top()}, Vec2{shown.right(), shown.top()}}) {
        const Vec2 one = projected(seen, corner), other = projected(flat, corner);
        // Written as a negated test so that NaN, which infinity minus infinity gives, counts as a
        // difference too.
        if (!(std::abs(one.x - other.x) <= slack && std::abs(one.y - other.y) <= slack))
            return false;
    }
    return true;
}

Rect overlap(const Rect& one, const Rect& other) {
    // Rectangles that do not meet give a size of 0, not a negative one: 0 to 10 against 20 to 30
    // starts at 20 with width max(10 - 20, 0) = 0.
    const float left = std::max(one.x, other.x), bottom = std::max(one.y, other.y);
    return {left, bottom, std::max(std::min(one.right(), other.right()) - left, 0.0f),
            std::max(std::min(one.top(), other.top()) - bottom, 0.0f)};
}

Vec2 placeOf(const DrawList::Point& point) {
    return {point.x, point.y};
}

/// The four edges of three bands across a length; the outer bands shrink when there is no room for them.
std::array<float, 4> bandEdges(float length, float first, float last) {
    // Length 60 with bands of 40 and 40 squeezes by 0.75, giving 0, 30, 30, 60. A negative length
    // makes the factor negative, so -90 with bands of 30 gives 0, -30, -60, -90 and the picture is
    // mirrored.
    const float squeeze = first + last > std::abs(length) ? length / (first + last) : std::copysign(1.0f, length);
    return {0, first * squeeze, length - last * squeeze, length};
}

bool drawsAlike(const Shader* one, const Shader* other) {
    if (one == other)
        return true;
    // Compared by content, so separate shader objects with equal sources and values can still
    // share one drawing.
    return one && other && one->vertexSource == other->vertexSource && one->fragmentSource == other->fragmentSource &&
           one->uniforms == other->uniforms && one->integers == other->integers;
}

/// Adds the mesh as the transform places it in the world. A mirroring transform turns its triangles round.
void addInWorld(Mesh& into, const Mesh& mesh, const Matrix& toWorld) {
    // Normals need the inverse transpose to stay at right angles to their faces under uneven
    // scaling. Its determinant has the same sign as the transform's own, so it also tells
    // mirroring.
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(glm::mat3(glm::make_mat4(toWorld.m))));
    const bool mirrored = glm::determinant(normalTurn) < 0;
    // Read before the corners go in: it shifts the new indices past the corners already there.
    const auto base = static_cast<std::uint16_t>(into.positions.size());
    for (const Vec3 corner : mesh.positions) {
        into.positions.push_back(toWorld.apply(corner));
        into.bounds.add(into.positions.back());
    }
    for (const Vec3 normal : mesh.normals) {
        const glm::vec3 turned = normalTurn * glm::vec3(normal.x, normal.y, normal.z);
        const float length = glm::length(turned);
        // A normal of length 0 cannot be scaled to 1 and is kept as given.
        into.normals.push_back(length > 0 ? Vec3{turned.x / length, turned.y / length, turned.z / length} : normal);
    }
    into.texCoords.insert(into.texCoords.end(), mesh.texCoords.begin(), mesh.texCoords.end());
    into.colors.insert(into.colors.end(), mesh.colors.begin(), mesh.colors.end());
    // One or two indices left over at the end are dropped. When mirrored, corners 0, 1, 2 are
    // stored as 0, 2, 1.
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        into.indices.push_back(static_cast<std::uint16_t>(base + mesh.indices[corner]));
        into.indices.push_back(static_cast<std::uint16_t>(base + mesh.indices[corner + (mirrored ? 2 : 1)]));
        into.indices.push_back(static_cast<std::uint16_t>(base + mesh.indices[corner + (mirrored ? 1 : 2)]));
    }
}

// A list of another length than the corners counts as having no places at all.
bool hasPlaces(const Mesh& mesh) {
    return mesh.texCoords.size() == mesh.positions.size();
}

bool hasColors(const Mesh& mesh) {
    return mesh.colors.size() == mesh.positions.size();
}

} // namespace

DrawList::DrawList(const Rect& shown, float pixelsPerPoint) : shown_(shown), pixelsPerPoint_(pixelsPerPoint) {}

// Clips, masks, lights and the camera go back to their starting state too, so a push left open in
// one frame does not reach the next.
void DrawList::reset(const Rect& shown, float pixelsPerPoint) {
    shown_ = shown;
    pixelsPerPoint_ = pixelsPerPoint;
    points_.clear();
    shapes_.clear();
    commands_.clear();
    clips.clear();
    masksOpen = 0;
    flatCamera = true;
    flatPlane = true;
    solids_.clear();
    joined.reset();
    lights_.clear();
    camera_.reset();
    cameraFlag_ = 1;
}

bool DrawList::canSee(const Rect& worldBox) const {
    const Rect seen = overlap(worldBox, visibleBox());
    // Under a camera of the game's the flat box tells nothing about the screen, so the answer is
    // yes. Otherwise a box that merely touches the edge is not seen.
    return !flatCamera || (seen.width > 0 && seen.height > 0);
}

bool DrawList::canSee(const Box3& bounds, const Matrix& toWorld) const {
    if (!camera_)
        return true;
    if (bounds.empty())
        return false;
    // Out of sight when all eight corners lie beyond one and the same side of the view.
    const Matrix toClip = camera_->worldToClip() * toWorld;
    // One counter for each side of the view. A box outside it that no single side rules out still
    // counts as seen, so the test errs towards drawing.
    std::array<int, 6> beyond{};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose between the ends: 5 is binary 101, so it takes the largest
        // x, the smallest y and the largest z.
        const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                      corner & 4 ? bounds.max.z : bounds.min.z};
        const float* m = toClip.m;
        const float x = m[0] * at.x + m[4] * at.y + m[8] * at.z + m[12];
        const float y = m[1] * at.x + m[5] * at.y + m[9] * at.z + m[13];
        const float z = m[2] * at.x + m[6] * at.y + m[10] * at.z + m[14];
        const float w = m[3] * at.x + m[7] * at.y + m[11] * at.z + m[15];
        // Comparing with w instead of dividing by it keeps corners behind the eye right, where a
        // division would flip the sign.
        beyond[0] += x < -w;
        beyond[1] += x > w;
        beyond[2] += y < -w;
        beyond[3] += y > w;
        beyond[4] += z < -w;
        beyond[5] += z > w;
    }
    return std::ranges::none_of(beyond, [](int count) { return count == 8; });
}

DrawList::Point DrawList::pointAt(const Matrix& toWorld, const Vertex& vertex, const SpriteFrame& frame, Blend blend) {
    Vec2 at = toWorld.apply(vertex.at);
    // The depth of a vertex in the node's plane; one with a z of its own is placed again below in
    // three dimensions.
    float depth = toWorld.m[2] * vertex.at.x + toWorld.m[6] * vertex.at.y + toWorld.m[14];
    if (vertex.z != 0) {
        const Vec3 placed = toWorld.apply(Vec3{vertex.at, vertex.z});
        at = placed.flat();
        depth = placed.z;
    }
    Vec2 uv;
    if (frame) {
        // Turns fractions of the frame into fractions of the texture: for a frame 32 wide that
        // starts at 64 in a texture 128 wide, 0.5 becomes (64 + 16) / 128 = 0.625.
        const Vec2 inTexture = frame.area.origin() + frame.size().at(vertex.uv);
        uv = {inTexture.x / frame.texture->size().width, inTexture.y / frame.texture->size().height};
    }
    // A premultiplied colour without alpha adds, so adding needs no batch of its own.
    const Color color = premultiplied(vertex.color);
    return {at.x, at.y, depth, uv, blend == Blend::Add ? color.withAlpha(0) : color};
}

// Takes all points from `first` to the end as one shape. If nothing of them would show, it cuts
// them off and answers null. The pointer it gives holds only until the next shape is added, since
// `shapes_` may move.
DrawList::Shape* DrawList::finishShape(std::size_t first, const TexturePtr& texture, const Paint& paint) {
    Vec2 low{INFINITY, INFINITY}, high = -low;
    // Clear points still count in a mask, and a shader may colour them, so either one skips the
    // test for an all-clear shape.
    bool finite = true, opaque = true, anyColor = masksOpen > 0 || paint.shader;
    for (const Point& point : std::span(points_).subspan(first)) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        // An infinity or NaN in any coordinate spoils the sum, so one test covers all three, and
        // the whole shape is then dropped.
        finite = finite && std::isfinite(point.x + point.y + point.z);
        // The clear points of a fringe make this false, so a smoothed shape is not marked opaque.
        opaque = opaque && point.color.a == 255;
        anyColor = anyColor || point.color != colors::clear;
    }
    const Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
    if (points_.size() == first || !finite || !anyColor || !canSee(box)) {
        points_.resize(first);
        return nullptr;
    }
    const Rect& visible = visibleBox();
    // A clip is stored only when one narrower than the view is in force and the shape is not
    // wholly inside it. Through a camera of the game's that cannot be told from these points, so
    // the clip is then stored regardless.
    const bool reachesOut = visible != shown_ && !(flatCamera && visible.contains(low) && visible.contains(high));
    // Add is stored as Normal because `pointAt` has already taken the alpha out of the colours,
    // which lets added and normal shapes share a batch.
    return &shapes_.emplace_back(Shape{.texture = texture,
                                       .shader = paint.shader,
                                       .blend = paint.blend == Blend::Add ? Blend::Normal : paint.blend,
                                       .first = static_cast<std::uint32_t>(first),
                                       .count = static_cast<std::uint32_t>(points_.size() - first),
                                       .box = flatCamera ? overlap(box, visible) : visible,
                                       .clip = reachesOut ? std::optional(visible) : std::nullopt,
                                       .opaqueColors = opaque});
}

// Right for convex outlines alone: corners 0 to 3 give 0, 1, 2 and 0, 2, 3. Fewer than three
// corners add nothing.
void DrawList::addFan(std::span<const Point> outline) {
    for (std::size_t i = 2; i < outline.size(); ++i)
        points_.insert(points_.end(), {outline[0], outline[i - 1], outline[i]});
}

/// A rim one pixel wide that fades to nothing. It lies wholly outside, so shapes that abut show no seam.
void DrawList::addFringe(std::span<const Point> outline) {
    // A clear rim would count as covered in a mask, and through a camera of the game's
    // `pixelsPerPoint_` does not tell how large a pixel is.
    if (masksOpen > 0 || !flatCamera)
        return;
    const std::size_t count = outline.size();
    const auto corner = [&](std::size_t index) { return placeOf(outline[index % count]); };
    // Twice the signed area, in the world, so a mirroring transform is taken into account. The
    // signs make it hold for concave outlines, and it is positive when the corners run
    // anticlockwise.
    float area = 0;
    for (std::size_t i = 1; i + 1 < count; ++i)
        area += (corner(i) - corner(0)).cross(corner(i + 1) - corner(0));
    if (area == 0)
        return;
    const auto outward = [&](std::size_t edge) {
        const Vec2 along = (corner(edge + 1) - corner(edge)).normalized();
        // The bottom edge of an anticlockwise square runs along (1, 0), so its outward side is (0,
        // -1).
        return area > 0 ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x};
    };
    const auto rim = [&](std::size_t index) {
        constexpr float sharpestCorner = 0.5f;
        // Adding `count` before taking 1 keeps the unsigned index from wrapping below zero;
        // `corner` brings it back into range.
        const Vec2 before = outward(index + count - 1), after = outward(index);
        // Moves the corner so that both edges shift by one pixel: normals (0, -1) and (1, 0) give
        // (1, -1) over the pixels per point. The lower limit on the divisor keeps a needle-sharp
        // corner from shooting out further than two pixels.
        const Vec2 shift = (before + after) / (std::max(1 + before.dot(after), sharpestCorner) * pixelsPerPoint_);
        const Point& inner = outline[index % count];
        return Point{inner.x + shift.x, inner.y + shift.y, inner.z, inner.uv, colors::clear};
    };
    Point previous = rim(0);
    // Each edge adds two triangles between outline and rim. The last rim corner, `rim(count)`,
    // wraps round to the first and closes the ring.
    for (std::size_t i = 0; i < count; ++i) {
        const Point next = rim(i + 1);
        points_.insert(points_.end(), {outline[i], previous, next, outline[i], next, outline[(i + 1) % count]});
        previous = next;
    }
}

void DrawList::quad(const Matrix& toWorld, const Rect& rect, const SpriteFrame& frame, Color color,
                    const Paint& paint) {
    // A negative size passes, since it mirrors.
    if (rect.width == 0 || rect.height == 0)
        return;
    // The corners go round from the bottom left. World y runs up but a frame's runs down, so the
    // bottom corners take 1 as their second fraction.
    const Point outline[] = {pointAt(toWorld, {rect.origin(), {0, 1}, color}, frame, paint.blend),
                             pointAt(toWorld, {{rect.right(), rect.y}, {1, 1}, color}, frame, paint.blend),
                             pointAt(toWorld, {{rect.right(), rect.top()}, {1, 0}, color}, frame, paint.blend),
                             pointAt(toWorld, {{rect.x, rect.top()}, {0, 0}, color}, frame, paint.blend)};
    const bool upright = isUpright(toWorld);
    const std::size_t first = points_.size();
    addFan(outline);
    // An upright rectangle gets no rim and so stays at six points.
    if (!upright && paint.smoothEdges)
        addFringe(outline);
    Shape* shape = finishShape(first, frame.texture, paint);
    // Through a camera that shows the plane as the window does, a quadrangle in the plane is upright on the screen too.
    const bool inThePlane = flatPlane && std::ranges::all_of(outline, [](const Point& point) { return point.z == 0; });
    if (!shape || !(flatCamera || inThePlane))
        return;
    // A turned rectangle leaves the corners of its surrounding box uncovered; an upright one
    // leaves no gap.
    shape->fillsBox = upright;
    // Through a camera, pictures keep being uploaded whole.
    if (flatCamera && frame && frame.size() == frame.texture->size())
        shape->magnification =
            pixelsPerPoint_ * std::max(placeOf(outline[0]).distanceTo(placeOf(outline[1])) / frame.area.width,
                                       placeOf(outline[0]).distanceTo(placeOf(outline[3])) / frame.area.height);
}

void DrawList::fill(const Matrix& toWorld, const Rect& rect, Color color, const Paint& paint) {
    quad(toWorld, rect, {}, color, paint);
}

void DrawList::picture(const Matrix& toWorld, const Rect& rect, const SpriteFrame& frame, Color tint,
                       const Paint& paint) {
    // An empty frame draws nothing here, whereas `quad` would paint a plain rectangle in the tint.
    if (frame)
        quad(toWorld, rect, frame, tint, paint);
}

void DrawList::nineSlice(const Matrix& toWorld, const Rect& rect, const SpriteFrame& frame, Rect centre, Color tint) {
    if (!frame)
        return;
    const auto [width, height] = frame.size();
    if (centre == Rect{})
        centre = {width / 3, height / 3, width / 3, height / 3};
    // Kept within the frame so that no outer band gets a negative width.
    centre = overlap(centre, {0, 0, width, height});
    // For a frame 30 wide with its centre from 10 to 20, a rectangle 100 wide gets edges at 0, 10,
    // 90 and 100, matched with fractions 0, 1/3, 2/3 and 1.
    const auto xs = bandEdges(rect.width, centre.x, width - centre.right());
    const auto downs = bandEdges(rect.height, centre.y, height - centre.top());
    const float us[] = {0, centre.x / width, centre.right() / width, 1};
    const float vs[] = {0, centre.y / height, centre.top() / height, 1};
    const auto point = [&](int column, int row) {
        // Rows are counted down from the top, as in the frame, hence the subtraction from
        // `rect.top()`.
        return pointAt(toWorld, {{rect.x + xs[column], rect.top() - downs[row]}, {us[column], vs[row]}, tint}, frame,
                       Blend::Normal);
    };
    const std::size_t first = points_.size();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            addFan({{point(column, row), point(column + 1, row), point(column + 1, row + 1), point(column, row + 1)}});
    // All nine pieces, 54 points, make one shape, which is kept or dropped as a whole.
    finishShape(first, frame.texture, {});
}

void DrawList::polygon(const Matrix& toWorld, std::span<const Vec2> corners, Color color, const Paint& paint) {
    if (corners.size() < 3)
        return;
    // Each corner is placed once and then picked by index, since `triangulate` answers with
    // indices into the corners it was given.
    std::vector<Point> outline;
    outline.reserve(corners.size());
    for (const Vec2 corner : corners)
        outline.push_back(pointAt(toWorld, {corner, {}, color}, {}, paint.blend));
    const std::size_t first = points_.size();
    for (const std::uint32_t corner : triangulate(corners))
        points_.push_back(outline[corner]);
    // The rim follows the outline in its given order, not the triangles, so inner edges between
    // triangles stay unsmoothed.
    if (paint.smoothEdges)
        addFringe(outline);
    finishShape(first, nullptr, paint);
}

void DrawList::polygon(const Matrix& toWorld, std::span<const Vertex> corners, const Paint& paint) {
    if (corners.size() < 3)
        return;
    std::vector<Point> outline;
    std::vector<Vec2> places;
    outline.reserve(corners.size());
    places.reserve(corners.size());
    for (const Vertex& corner : corners) {
        // Only place and colour are taken; a corner's `uv` and `z` have no effect here.
        outline.push_back(pointAt(toWorld, {corner.at, {}, corner.color}, {}, paint.blend));
        places.push_back(corner.at);
    }
    const std::size_t first = points_.size();
    for (const std::uint32_t corner : triangulate(places))
        points_.push_back(outline[corner]);
    if (paint.smoothEdges)
        addFringe(outline);
    finishShape(first, nullptr, paint);
}

void DrawList::triangles(const Matrix& toWorld, std::span<const Vertex> vertices, const SpriteFrame& frame,
                         const Paint& paint) {
    const std::size_t first = points_.size();
    // Leftover vertices are ignored: eight give two triangles.
    for (const Vertex& vertex : vertices.first(vertices.size() / 3 * 3))
        points_.push_back(pointAt(toWorld, vertex, frame, paint.blend));
    finishShape(first, frame.texture, paint);
}

void DrawList::triangleStrip(const Matrix& toWorld, std::span<const Vertex> vertices, const SpriteFrame& frame,
                             const Paint& paint) {
    const std::size_t first = points_.size();
    // Each vertex from the third on closes a triangle with the two before it: five give 0 1 2, 1 2
    // 3 and 2 3 4. Every other one comes out with the opposite winding.
    for (std::size_t end = 3; end <= vertices.size(); ++end)
        for (const Vertex& vertex : vertices.subspan(end - 3, 3))
            points_.push_back(pointAt(toWorld, vertex, frame, paint.blend));
    finishShape(first, frame.texture, paint);
}

void DrawList::pushClip(const Matrix& toWorld, const Rect& rect) {
    // A plain box can stand for an upright rectangle seen flat and needs no command; anything else
    // is drawn as a mask. Both ways add one entry to `clips`, so a single `popClip` undoes either.
    if (isUpright(toWorld) && flatCamera)
        clips.push_back({overlap(toWorld.apply(rect), visibleBox())});
    else
        pushMask([&] { fill(toWorld, rect, colors::white); });
}

void DrawList::pushMask(const std::function<void()>& drawMask, bool inverted, float alphaThreshold) {
    addCommand({.kind = Command::Kind::BeginMask, .inverted = inverted, .alphaThreshold = alphaThreshold});
    // A count and not a flag, since `drawMask` may open masks of its own.
    ++masksOpen;
    drawMask();
    --masksOpen;
    addCommand({.kind = Command::Kind::EndMask});
    // Pushed after the mask is drawn, so the mask itself is bound by the clips outside it. The box
    // stays the outer one, as the mask's own extent is not worked out.
    clips.push_back({visibleBox(), true});
}

void DrawList::popClip() {
    // There must be an open clip, as `back()` on an empty vector is undefined.
    if (clips.back().isMask)
        addCommand({.kind = Command::Kind::PopMask});
    clips.pop_back();
}

void DrawList::setCamera(const std::optional<Camera>& camera, unsigned flag) {
    flatCamera = !camera;
    flatPlane = !camera || showsThePlaneFlat(*camera, shown_);
    camera_ = camera;
    cameraFlag_ = flag;
    // Recorded without a camera as well, since that is what returns to the window's view. Lights
    // are left as they were.
    addCommand({.kind = Command::Kind::SetCamera, .camera = camera});
}

// The third dimension

Vec3 DrawList::cameraEye() const {
    if (camera_)
        return camera_->eye;
    // For a view 480 by 320 this is (240, 160) and about 277 in front of the plane.
    return {shown_.centre(), Camera::eyeDistance(shown_.height)};
}

void DrawList::solid(const Matrix& toWorld, std::shared_ptr<const Mesh> mesh, const TexturePtr& texture, Color tint,
                     const SolidPaint& paint) {
    if (!mesh || tint.a == 0 || !toWorld.isFinite())
        return;
    // Copied at the time of the call, so a later `setLights` does not change models already
    // recorded.
    std::vector<LightSource> shining;
    for (const LightSource& light : lights_)
        if (light.flag & paint.lightMask)
            shining.push_back(light);
    // Even an alpha of 254 stops the model writing depth. `first` has no effect unless the model
    // is far.
    addSolid({.mesh = std::move(mesh),
              .toWorld = toWorld,
              .tint = premultiplied(tint),
              .lights = std::move(shining),
              .writesDepth = tint.a == 255 && !paint.far && paint.depth,
              .far = paint.far,
              .fillsView = paint.fillsView,
              .first = paint.far && paint.first},
             texture, paint.shader);
}

void DrawList::lines(const Matrix& toWorld, std::vector<Vec3> ends, Color color) {
    if (ends.size() < 2 || color.a == 0 || !toWorld.isFinite())
        return;
    // An end without a partner is dropped: five ends make two lines.
    ends.resize(ends.size() / 2 * 2);
    // Drawn in their colour alone: sampling the white patch for each pixel would cost software GL more.
    addSolid({.lineEnds = std::move(ends), .toWorld = toWorld, .tint = premultiplied(color), .writesDepth = false},
             nullptr, &Shader::cornerColors());
}

bool DrawList::joinLastSolid(const Solid& solid, const TexturePtr& texture, const Shader* shader) {
    // The newest command must be a model and its shape the newest shape; otherwise something lies
    // between the two, and joining would change the order. Lines and far models stay on their own.
    if (commands_.empty() || commands_.back().kind != Command::Kind::Solid ||
        commands_.back().position + 1 != shapes_.size() || !solid.mesh || solid.far)
        return false;
    Solid& last = solids_[commands_.back().solid];
    const Shape& shape = shapes_.back();
    // One drawing has one tint, texture, shader and set of lights, so all must agree. Corners are
    // limited because indices have 16 bits.
    if (!last.mesh || last.far || last.tint != solid.tint || last.writesDepth != solid.writesDepth ||
        last.lights != solid.lights || shape.texture != texture || !drawsAlike(shape.shader, shader) ||
        hasPlaces(*last.mesh) != hasPlaces(*solid.mesh) || hasColors(*last.mesh) != hasColors(*solid.mesh) ||
        last.mesh->positions.size() + solid.mesh->positions.size() > Mesh::maxCorners)
        return false;
    // The first join copies the earlier model into a fresh mesh, as the caller's is shared and
    // must not change. After that `joined` and the solid's mesh are the same object, and further
    // models are simply appended.
    if (!last.inWorld) {
        joined = std::make_shared<Mesh>();
        addInWorld(*joined, *last.mesh, last.toWorld);
        last.mesh = joined;
        last.toWorld = Matrix{};
        last.inWorld = true;
    }
    addInWorld(*joined, *solid.mesh, solid.toWorld);
    return true;
}

void DrawList::addSolid(Solid solid, const TexturePtr& texture, const Shader* shader) {
    if (joinLastSolid(solid, texture, shader))
        return;
    // Must come before both pushes: `solids_.size()` is then the index the solid will get, and the
    // command's position that of the shape added last.
    addCommand({.kind = Command::Kind::Solid, .solid = solids_.size()});
    solids_.push_back(std::move(solid));
    // Where the model falls on the screen is not worked out, so its box is the whole view.
    shapes_.push_back({.texture = texture,
                       .shader = shader,
                       .first = static_cast<std::uint32_t>(points_.size()),
                       .box = shown_,
                       .solid = true});
}

void DrawList::custom(std::function<void(const Matrix&)> command) {
    // It adds no shape, yet models on either side of it are not joined, since the newest command
    // is then no longer a model.
    addCommand({.kind = Command::Kind::Custom, .run = std::move(command)});
}

void DrawList::addCommand(Command command) {
    // After three shapes the position is 3, just before the fourth. Commands at the same position
    // keep the order in which they were added.
    command.position = shapes_.size();
    commands_.push_back(std::move(command));
}

} // namespace nivaro
