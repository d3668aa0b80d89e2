#include "engine/draw/gl/Painter.h"

#include "engine/draw/ColorMath.h"
#include "engine/draw/Mesh.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace nivaro {
namespace {

constexpr std::size_t stencilBits = 8;

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

GLenum sourceFactor(Blend blend) {
    return blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE;
}

GLenum targetFactor(Blend blend) {
    return blend == Blend::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA;
}

/// Masks that are nested deeper than there are bits have no effect.
GLuint stencilBit(std::size_t depth) {
    return depth < stencilBits ? 1u << depth : 0;
}

bool hidesWhatIsBehind(const DrawList::Shape& shape) {
    return shape.opaqueColors && shape.blend == Blend::Normal && !shape.shader;
}

} // namespace

int Painter::paint(const DrawList& drawList, const Rect& area, Color background) {
    list = &drawList;
    viewport = area;
    worldToClip = Camera::flat(list->shown()).worldToClip();
    drawCalls = 0;
    masks.clear();
    depthTested = false;
    drawnUnderCamera = false;
    camera.reset();

    const auto cover = findCover();
    std::size_t next = cover.value_or(0);
    std::optional<Color> clear;
    if (!cover) {
        if (!isFilledBySolids())
            clear = premultiplied(background);
    } else if (const auto flat = plainColorOf(list->shapes()[*cover])) {
        // Clearing gives the same pixels as filling, for a fraction of the cost.
        clear = flat;
        ++next;
    }
    shapes = std::span(list->shapes()).subspan(next);
    store.place(shapes, placements);
    grounds.assign(shapes.size(), std::nullopt);
    solidColors.assign(shapes.size(), std::nullopt);
    clearGround = clear && clear->a == 255 ? clear : std::nullopt;
    resetState();
    if (clear) {
        applyClip(list->shown());
        glClearColor(clear->r / 255.0f, clear->g / 255.0f, clear->b / 255.0f, clear->a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    std::vector<const DrawList::Command*> far;
    const auto hasFlatShapes = [&](std::size_t from, std::size_t end) {
        return std::any_of(list->shapes().begin() + static_cast<std::ptrdiff_t>(std::min(from, end)),
                           list->shapes().begin() + static_cast<std::ptrdiff_t>(end),
                           [](const DrawList::Shape& shape) { return !shape.solid; });
    };
    for (const DrawList::Command& command : list->commands()) {
        const bool flatBefore = hasFlatShapes(next, command.position);
        // Drawn at once only where nothing of its camera is drawn yet, which it would cover.
        const bool drawnFirst =
            isFar(command) && list->solids()[command.solid].first && !flatBefore && !drawnUnderCamera && far.empty();
        if (!drawnFirst && (flatBefore || (!isFar(command) && !hidesTheFar(command))))
            drawTheFar(far);
        drawnUnderCamera = drawnUnderCamera || flatBefore;
        // The cover may come after the first camera.
        drawShapes(next, std::max(next, command.position));
        next = std::max(next, command.position);
        if (drawnFirst) {
            glDisable(GL_DEPTH_TEST);
            run(command);
            setEnabled(GL_DEPTH_TEST, depthTested);
        } else if (isFar(command)) {
            far.push_back(&command);
        } else {
            run(command);
            drawnUnderCamera = command.kind != DrawList::Command::Kind::SetCamera;
        }
        // What a command draws is not known here.
        clearGround.reset();
    }
    drawTheFar(far);
    drawShapes(next, list->shapes().size());
    applyClip({});
    return drawCalls;
}

std::optional<std::size_t> Painter::findCover() {
    const Rect needed = list->shown().expanded(-1e-3f);
    const auto& commands = list->commands();
    // A scene whose cameras begin the list draws its backdrop through the first of them.
    const DrawList::Command* firstCamera =
        !commands.empty() && commands.front().kind == DrawList::Command::Kind::SetCamera && commands.front().camera
            ? &commands.front()
            : nullptr;
    std::size_t index = commands.empty()      ? list->shapes().size()
                        : !firstCamera        ? commands.front().position
                        : commands.size() > 1 ? commands[1].position
                                              : list->shapes().size();
    while (index-- > 0) {
        const DrawList::Shape& shape = list->shapes()[index];
        const bool fills = firstCamera && index >= firstCamera->position
                               ? fillsTheView(shape, firstCamera->camera->worldToClip())
                               : shape.fillsBox && shape.box.contains(needed.origin()) &&
                                     shape.box.contains({needed.right(), needed.top()});
        if (fills && hidesWhatIsBehind(shape) && (!shape.texture || store.isOpaque(shape)))
            return index;
    }
    return std::nullopt;
}

bool Painter::isFilledBySolids() {
    using Kind = DrawList::Command::Kind;
    int masksOpen = 0;
    // Of the solids under the present camera that fill the view: whether there are any, and all are opaque.
    bool filling = false, opaque = true;
    bool underCamera = false;
    for (const DrawList::Command& command : list->commands()) {
        if (command.kind == Kind::SetCamera) {
            if (filling && opaque)
                return true;
            underCamera = command.camera.has_value();
            filling = false;
            opaque = true;
        }
        masksOpen += command.kind == Kind::BeginMask ? 1 : command.kind == Kind::PopMask ? -1 : 0;
        if (command.kind != Kind::Solid || !underCamera || masksOpen > 0)
            continue;
        const DrawList::Solid& solid = list->solids()[command.solid];
        if (!solid.fillsView)
            continue;
        const DrawList::Shape& shape = list->shapes()[command.position];
        filling = true;
        opaque = opaque && solid.mesh && solid.tint.a == 255 && !shape.clip && store.isOpaque(shape);
    }
    return filling && opaque;
}

bool Painter::fillsTheView(const DrawList::Shape& shape, const Matrix& worldToClip) const {
    // Depth is cleared for the camera, and a flat shape neither writes it nor fails its test within the depth seen.
    constexpr float slack = 1e-4f;
    // Two triangles of a fan, as a quadrangle comes without a smoothed rim.
    constexpr std::uint32_t quadPoints = 6;
    if (shape.clip || shape.count != quadPoints)
        return false;
    std::vector<Vec2> corners;
    for (const DrawList::Point& point : std::span(list->points()).subspan(shape.first, shape.count)) {
        const Vec3 at = worldToClip.apply(Vec3{point.x, point.y, point.z});
        const float* m = worldToClip.m;
        const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
        if (!(w > 0) || at.z < -w || at.z > w)
            return false;
        corners.push_back({at.x / w, at.y / w});
    }
    const auto across = std::ranges::minmax(corners, {}, &Vec2::x), up = std::ranges::minmax(corners, {}, &Vec2::y);
    const float leftmost = across.min.x, rightmost = across.max.x, lowest = up.min.y, topmost = up.max.y;
    const auto isNear = [](float one, float other) { return std::abs(one - other) <= slack; };
    // 0 to 3 for the corners of the upright rectangle around them, -1 for a point that is none.
    const auto cornerOf = [&](Vec2 corner) {
        const bool right = isNear(corner.x, rightmost), top = isNear(corner.y, topmost);
        const bool isCorner = (right || isNear(corner.x, leftmost)) && (top || isNear(corner.y, lowest));
        return isCorner ? int{right} + 2 * int{top} : -1;
    };
    // The fan's first and third points are opposite corners, the second and last the two others.
    const int first = cornerOf(corners[0]), second = cornerOf(corners[1]), third = cornerOf(corners[2]),
              last = cornerOf(corners[5]);
    if (std::min({first, second, third, last}) < 0 || (first ^ third) != 3 || (second ^ last) != 3 ||
        (first ^ second) == 3 || cornerOf(corners[3]) != first || cornerOf(corners[4]) != third)
        return false;
    // Over the whole view, but for rounding far within a pixel.
    const float spareX = 0.1f * 2 / viewport.width, spareY = 0.1f * 2 / viewport.height;
    return leftmost <= spareX - 1 && rightmost >= 1 - spareX && lowest <= spareY - 1 && topmost >= 1 - spareY;
}

std::optional<Color> Painter::plainColorOf(const DrawList::Shape& shape) const {
    // Two triangles without a smoothed rim.
    constexpr std::uint32_t quadPoints = 6;
    if (shape.texture || shape.count != quadPoints || !hidesWhatIsBehind(shape))
        return std::nullopt;
    const auto points = std::span(list->points()).subspan(shape.first, shape.count);
    const Color color = points.front().color;
    if (std::ranges::any_of(points, [&](const DrawList::Point& point) { return point.color != color; }))
        return std::nullopt;
    return color;
}

bool Painter::isShadedRamp(const DrawList::Shape& shape) const {
    if (!shape.texture || shape.shader || openMask())
        return false;
    // The soft rim of a turned picture fades across its edge while the ramp runs along it, which shading its corners
    // cannot follow; a picture of one colour throughout looks the same however it is turned.
    const TexturePlacement& placement = placementOf(shape);
    return (placement.flat && placement.flat->uniform()) || (shape.fillsBox && placement.ramp);
}

bool Painter::isPixelForPixel(const DrawList::Shape& shape) const {
    if (!shape.texture || isShadedRamp(shape))
        return true;
    if (!shape.fillsBox || shape.shader)
        return false;
    const auto isNear = [](float one, float other) { return std::abs(one - other) < 0.02f; };
    const auto pixelOf = [&](const DrawList::Point& point) {
        return (Vec2{point.x, point.y} - list->shown().origin()) * list->pixelsPerPoint();
    };
    const auto texelOf = [&](const DrawList::Point& point) { return placementOf(shape).size.at(point.uv); };
    const auto isWhole = [&](Vec2 at) { return isNear(at.x, std::round(at.x)) && isNear(at.y, std::round(at.y)); };
    const DrawList::Point* corner = &list->points()[shape.first];
    const auto keepsLength = [&](const DrawList::Point& from, const DrawList::Point& to) {
        return isNear(pixelOf(from).distanceTo(pixelOf(to)), texelOf(from).distanceTo(texelOf(to)));
    };
    return isWhole(pixelOf(corner[0])) && isWhole(texelOf(corner[0])) && keepsLength(corner[0], corner[1]) &&
           keepsLength(corner[1], corner[2]);
}

void Painter::resetState() {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // A camera of its own tests depth; flat shapes leave it as they find it.
    setEnabled(GL_DEPTH_TEST, depthTested);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glBlendEquation(GL_FUNC_ADD);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (const GLuint attribute : {positionAttribute, uvAttribute, colorAttribute})
        glEnableVertexAttribArray(attribute);
    applyMasks();
}

const TexturePlacement& Painter::placementOf(const DrawList::Shape& shape) const {
    return placements[&shape - shapes.data()];
}

namespace {

/// A premultiplied colour over an opaque one, rounded as blending rounds.
Color over(Color color, Color ground) {
    const auto channel = [&](int shown, int under) {
        return static_cast<std::uint8_t>(std::min(255, shown + (under * (255 - color.a) + 127) / 255));
    };
    return {channel(color.r, ground.r), channel(color.g, ground.g), channel(color.b, ground.b), 255};
}

bool holds(const Rect& outer, const Rect& inner) {
    constexpr float slack = 1e-3f;
    return outer.expanded(slack).contains(inner.origin()) &&
           outer.expanded(slack).contains({inner.right(), inner.top()});
}

} // namespace

std::optional<Color> Painter::groundUnder(const DrawList::Shape& shape, std::size_t first) const {
    // Further back, the search would cost more than it could save.
    constexpr std::size_t mostShapesBack = 32;
    if ((shape.blend != Blend::Normal && shape.blend != Blend::Add) || shape.shader || camera || openMask())
        return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(&shape - list->shapes().data());
    for (std::size_t back = index; back-- > first;) {
        if (index - back > mostShapesBack)
            return std::nullopt;
        const DrawList::Shape& under = list->shapes()[back];
        if (!under.solid && !shape.box.expanded(-1e-3f).intersects(under.box))
            continue;
        const std::optional<Color>& color = solidColors[static_cast<std::size_t>(&under - shapes.data())];
        if (color && holds(under.box, shape.box))
            return color;
        return std::nullopt;
    }
    return first == static_cast<std::size_t>(shapes.data() - list->shapes().data()) ? clearGround : std::nullopt;
}

std::optional<Color> Painter::solidColorOf(const DrawList::Shape& shape) const {
    if (!shape.fillsBox || shape.clip || shape.texture || camera || openMask())
        return std::nullopt;
    const std::optional<Color>& ground = grounds[static_cast<std::size_t>(&shape - shapes.data())];
    if (!ground)
        return plainColorOf(shape);
    const auto points = std::span(list->points()).subspan(shape.first, shape.count);
    const Color color = points.front().color;
    if (std::ranges::any_of(points, [&](const DrawList::Point& point) { return point.color != color; }))
        return std::nullopt;
    return over(color, *ground);
}

void Painter::drawShapes(std::size_t first, std::size_t end) {
    batcher.clear();
    for (const DrawList::Shape& shape : std::span(list->shapes()).subspan(first, end - first)) {
        const TexturePlacement& placement = placementOf(shape);
        if (placement.texture == 0 || shape.solid)
            continue;
        const bool shaded = isShadedRamp(shape);
        BatchState state{.texture = shaded ? store.whitePatch().texture : placement.texture,
                         .shader = shape.shader,
                         .blend = shape.blend,
                         .clip = shape.clip,
                         .sampled = shape.texture != nullptr && !shaded,
                         .blended = !(placement.opaque && hidesWhatIsBehind(shape))};
        const std::size_t index = static_cast<std::size_t>(&shape - shapes.data());
        if (state.blended && (shaded || !shape.texture)) {
            // Software GL reads every pixel that it blends; over one known colour the corners can be blended instead.
            grounds[index] = groundUnder(shape, first);
            if (grounds[index]) {
                state.blended = false;
                state.blend = Blend::Normal;
            }
        }
        solidColors[index] = solidColorOf(shape);
        if (!shaded && hasPlainEnds(shape)) {
            // Sampling a texel of one colour costs software GL several times what shading it does.
            state.part = BatchState::Part::seeThrough;
            batcher.add(shape, state);
            batcher.add(shape, {.texture = store.whitePatch().texture,
                                .blend = shape.blend,
                                .clip = shape.clip,
                                .part = BatchState::Part::plain});
            continue;
        }
        if (shaded || !state.blended || !hasOpaqueBottom(shape)) {
            batcher.add(shape, state);
            continue;
        }
        // Blending an opaque texel changes nothing, and costs software GL a read of every pixel.
        state.part = BatchState::Part::seeThrough;
        batcher.add(shape, state);
        state.part = BatchState::Part::opaque;
        state.blended = false;
        batcher.add(shape, state);
    }
    for (const Batcher::Batch& batch : batcher.batches())
        if (applyState(batch.state))
            drawBatch(batch);
}

void Painter::called() {
    ++drawCalls;
    if (waitsForEachCall)
        glFinish();
}

void Painter::drawBatch(const Batcher::Batch& batch) {
    if (!batch.state.sampled)
        return drawCall(batch.shapes, batch.state.part, std::nullopt);
    // Where filtering would change nothing, software GL is much faster without it.
    exactShapes.clear();
    otherShapes.clear();
    float exactArea = 0;
    for (const DrawList::Shape* shape : batch.shapes) {
        const bool exact = isPixelForPixel(*shape);
        (exact ? exactShapes : otherShapes).push_back(shape);
        exactArea += exact ? shape->box.width * shape->box.height : 0;
    }
    if (otherShapes.empty() || exactShapes.empty())
        return drawCall(batch.shapes, batch.state.part, otherShapes.empty());
    // Those drawn one to one go in a call of their own when they are many pixels, before the others or after them,
    // whichever keeps the order of every two shapes that overlap (a picture under a game's buttons, such as a falling
    // snowflake, need not keep them filtered); one that lies over some shapes and under others stays with them.
    const float ppp = list->pixelsPerPoint();
    // About what one more draw call costs.
    constexpr float fewestPixels = 128 * 128;
    constexpr std::size_t mostPairs = 1 << 14;
    // Only in the state in which the warm-up draws such pictures alone, so that no new program is compiled.
    const bool mayPart = batch.state.blend == Blend::Normal && !batch.state.shader && masks.empty() && !depthTested;
    if (!mayPart || exactArea * ppp * ppp < fewestPixels || exactShapes.size() * otherShapes.size() > mostPairs)
        return drawCall(batch.shapes, batch.state.part, false);
    const auto overlapsAnother = [&](const DrawList::Shape* one) {
        return std::ranges::any_of(otherShapes, [&](const DrawList::Shape* other) {
            return one->box.expanded(-1e-3f).intersects(other->box);
        });
    };
    if (std::ranges::none_of(exactShapes, overlapsAnother)) {
        drawCall(exactShapes, batch.state.part, true);
        drawCall(otherShapes, batch.state.part, false);
        return;
    }
    const std::span<const DrawList::Shape* const> all = batch.shapes;
    if (all.size() * all.size() > mostPairs)
        return drawCall(batch.shapes, batch.state.part, false);
    const auto overlap = [&](std::size_t one, std::size_t other) {
        return all[one]->box.expanded(-1e-3f).intersects(all[other]->box);
    };
    // Sorts the shapes into the runs, those free to go either way into `free`; false when it does not settle.
    const auto place = [&](Run free) {
        // A shape without a picture is drawn the same either way, and stays with the filtered ones.
        for (std::size_t i = 0; i < all.size(); ++i)
            runs[i] = all[i]->texture && isPixelForPixel(*all[i]) ? free : Run::filtered;
        for (int pass = 0; pass < 8; ++pass) {
            bool changed = false;
            for (std::size_t i = 0; i < all.size(); ++i) {
                if (runs[i] == Run::filtered)
                    continue;
                bool over = false, under = false;
                for (std::size_t j = 0; j < all.size(); ++j) {
                    if (j == i || !overlap(i, j))
                        continue;
                    // Of two drawn one to one in different runs, the one that comes first must be in the first run.
                    if (runs[j] == Run::filtered || (runs[i] == Run::first && runs[j] == Run::last && j < i) ||
                        (runs[i] == Run::last && runs[j] == Run::first && j > i))
                        (j < i ? over : under) = true;
                }
                const Run wanted = over && under ? Run::filtered : over ? Run::last : under ? Run::first : runs[i];
                changed = changed || wanted != runs[i];
                runs[i] = wanted;
            }
            if (!changed)
                return true;
        }
        return false;
    };
    const auto calls = [&] {
        return 1 + int(std::ranges::count(runs, Run::first) > 0) + int(std::ranges::count(runs, Run::last) > 0);
    };
    runs.resize(all.size());
    bool settled = place(Run::first);
    if (!settled || calls() == 3) {
        const std::vector<Run> early = runs;
        if (!place(Run::last) || (settled && calls() >= 3))
            runs = early;
        else
            settled = true;
    }
    if (!settled)
        return drawCall(batch.shapes, batch.state.part, false);
    exactShapes.clear();
    otherShapes.clear();
    lastShapes.clear();
    exactArea = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        (runs[i] == Run::first ? exactShapes : runs[i] == Run::last ? lastShapes : otherShapes).push_back(all[i]);
        exactArea += runs[i] == Run::filtered ? 0 : all[i]->box.width * all[i]->box.height;
    }
    // Each call more must be paid for.
    if (exactArea * ppp * ppp < fewestPixels * static_cast<float>(calls() - 1))
        return drawCall(batch.shapes, batch.state.part, false);
    if (!exactShapes.empty())
        drawCall(exactShapes, batch.state.part, true);
    if (!otherShapes.empty())
        drawCall(otherShapes, batch.state.part, false);
    if (!lastShapes.empty())
        drawCall(lastShapes, batch.state.part, true);
}

void Painter::drawCall(std::span<const DrawList::Shape* const> batchShapes, BatchState::Part part,
                       std::optional<bool> unfiltered) {
    vertices.clear();
    for (const DrawList::Shape* shape : batchShapes) {
        const std::size_t from = vertices.size();
        if (isShadedRamp(*shape))
            addRampPoints(*shape);
        else if (!addOutlined(*shape, part))
            addPoints(std::span(list->points()).subspan(shape->first, shape->count), placementOf(*shape).area);
        if (const std::optional<Color>& ground = grounds[static_cast<std::size_t>(shape - shapes.data())])
            for (DrawList::Point& point : std::span(vertices).subspan(from))
                point.color = over(point.color, *ground);
    }
    if (unfiltered)
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, *unfiltered ? GL_NEAREST : GL_LINEAR);
    constexpr GLsizei stride = sizeof(DrawList::Point);
    glVertexAttribPointer(positionAttribute, 3, GL_FLOAT, GL_FALSE, stride, &vertices[0].x);
    glVertexAttribPointer(uvAttribute, 2, GL_FLOAT, GL_FALSE, stride, &vertices[0].uv);
    glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &vertices[0].color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    called();
}

namespace {

using Corner = Vec2;

/// What of a convex polygon lies at or above `at` on one axis, or with `keepAbove` false at or below it.
std::vector<Corner> clipped(const std::vector<Corner>& polygon, int axis, float at, bool keepAbove) {
    std::vector<Corner> kept;
    const auto valueOf = [&](Corner corner) { return axis == 0 ? corner.x : corner.y; };
    const auto isInside = [&](Corner corner) { return keepAbove ? valueOf(corner) >= at : valueOf(corner) <= at; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        if (isInside(from))
            kept.push_back(from);
        if (isInside(from) != isInside(to)) {
            const float share = (at - valueOf(from)) / (valueOf(to) - valueOf(from));
            Corner crossing = from + (to - from) * share;
            (axis == 0 ? crossing.x : crossing.y) = at;
            kept.push_back(crossing);
        }
    }
    return kept;
}

} // namespace

bool Painter::isOutlined(const DrawList::Shape& shape, float smallestArea) const {
    return placementOf(shape).outline && !shape.shader && !camera && !openMask() &&
           shape.box.width * shape.box.height * list->pixelsPerPoint() * list->pixelsPerPoint() >= smallestArea;
}

bool Painter::hasOpaqueBottom(const DrawList::Shape& shape) const {
    // Below this many square pixels, about what one more draw call costs, blending them is cheaper.
    constexpr float smallestArea = 128 * 128;
    return hidesWhatIsBehind(shape) && isOutlined(shape, smallestArea) && placementOf(shape).outline->opaqueBelow < 1;
}

bool Painter::hasPlainEnds(const DrawList::Shape& shape) const {
    // Below this many square pixels, about what one more draw call costs, sampling them is cheaper.
    constexpr float smallestArea = 128 * 128;
    return hidesWhatIsBehind(shape) && isOutlined(shape, smallestArea) && placementOf(shape).outline->hasPlain();
}

/// A picture drawn in quadrangles of one colour each, outside a mask, is drawn only where it is not clear.
bool Painter::addOutlined(const DrawList::Shape& shape, BatchState::Part part) {
    // Below this many square pixels, the triangles cost more than the pixels that they leave out.
    constexpr float smallestArea = 48 * 48;
    if (!isOutlined(shape, smallestArea))
        return false;
    const TexturePlacement& placement = placementOf(shape);
    // A quadrangle that cannot be outlined is drawn whole, and blended.
    const bool whole = part != BatchState::Part::opaque && part != BatchState::Part::plain;
    const auto points = std::span(list->points()).subspan(shape.first, shape.count);
    std::size_t next = 0;
    for (; next + 6 <= points.size(); next += 6)
        if (!addOutlinedQuad(points.subspan(next, 6), placement, part) && whole)
            addPoints(points.subspan(next, 6), placement.area);
    if (whole)
        addPoints(points.subspan(next), placement.area);
    return true;
}

void Painter::addRampPoints(const DrawList::Shape& shape) {
    const TexturePlacement& placement = placementOf(shape);
    const std::optional<Color> uniform = placement.flat ? placement.flat->uniform() : std::nullopt;
    const Rect& white = store.whitePatch().area;
    for (DrawList::Point point : std::span(list->points()).subspan(shape.first, shape.count)) {
        // As the usual program tints what it samples.
        const Color shade = uniform ? *uniform : placement.ramp->at(point.uv.y);
        const auto tinted = [](int tint, int sampled) { return (tint * sampled + 127) / 255; };
        point.color = {tinted(point.color.r, shade.r), tinted(point.color.g, shade.g), tinted(point.color.b, shade.b),
                       tinted(point.color.a, shade.a)};
        point.uv = white.origin();
        vertices.push_back(point);
    }
}

void Painter::addPoints(std::span<const DrawList::Point> points, const Rect& area) {
    for (DrawList::Point point : points) {
        point.uv = area.origin() + area.size().at(point.uv);
        vertices.push_back(point);
    }
}

bool Painter::addOutlinedQuad(std::span<const DrawList::Point> points, const TexturePlacement& placement,
                              BatchState::Part part) {
    // Two triangles of a fan, as a quadrangle comes, with a rectangle of the picture.
    const auto same = [](const DrawList::Point& one, const DrawList::Point& other) {
        return one.x == other.x && one.y == other.y && one.z == other.z && one.uv == other.uv &&
               one.color == other.color;
    };
    if (!same(points[3], points[0]) || !same(points[4], points[2]))
        return false;
    const std::array corners{&points[0], &points[1], &points[2], &points[5]};
    Vec2 low{INFINITY, INFINITY}, high = -low;
    for (const DrawList::Point* corner : corners) {
        if (corner->color != points[0].color)
            return false;
        low = {std::min(low.x, corner->uv.x), std::min(low.y, corner->uv.y)};
        high = {std::max(high.x, corner->uv.x), std::max(high.y, corner->uv.y)};
    }
    if (!(low.x < high.x && low.y < high.y))
        return false;
    const DrawList::Point* cornerAt[2][2] = {};
    for (const DrawList::Point* corner : corners) {
        const bool right = corner->uv.x == high.x, lower = corner->uv.y == high.y;
        if ((!right && corner->uv.x != low.x) || (!lower && corner->uv.y != low.y) || cornerAt[right][lower])
            return false;
        cornerAt[right][lower] = corner;
    }
    const DrawList::Point *origin = cornerAt[0][0], *across = cornerAt[1][0], *down = cornerAt[0][1],
                          *opposite = cornerAt[1][1];
    const auto placeOf = [](const DrawList::Point* corner) { return Vec3{corner->x, corner->y, corner->z}; };
    const Vec3 fourth = placeOf(across) + placeOf(down) - placeOf(origin);
    constexpr float slack = 1e-3f;
    if (std::abs(fourth.x - opposite->x) > slack || std::abs(fourth.y - opposite->y) > slack)
        return false;
    const Rect& area = placement.area;
    const Vec2 span = high - low;
    const bool plain = part == BatchState::Part::plain;
    const auto tinted = [](int tint, int shown) { return static_cast<std::uint8_t>((tint * shown + 127) / 255); };
    const Color tint = origin->color, shown = placement.outline->plain;
    const Color plainColor{tinted(tint.r, shown.r), tinted(tint.g, shown.g), tinted(tint.b, shown.b),
                           tinted(tint.a, shown.a)};
    // Exact at the corners, and along the edges as near as rounding allows.
    const auto pointAt = [&](Corner uv) {
        const float u = uv.x == high.x ? 1 : (uv.x - low.x) / span.x, v = uv.y == high.y ? 1 : (uv.y - low.y) / span.y;
        const Vec3 at = placeOf(origin) * ((1 - u) * (1 - v)) + placeOf(across) * (u * (1 - v)) +
                        placeOf(down) * ((1 - u) * v) + placeOf(opposite) * (u * v);
        if (plain)
            return DrawList::Point{at.x, at.y, at.z, store.whitePatch().area.origin(), plainColor};
        return DrawList::Point{at.x, at.y, at.z, area.origin() + area.size().at(uv), tint};
    };
    const auto addPolygon = [&](const std::vector<Corner>& polygon) {
        for (std::size_t i = 2; i < polygon.size(); ++i)
            vertices.insert(vertices.end(), {pointAt(polygon[0]), pointAt(polygon[i - 1]), pointAt(polygon[i])});
    };
    const float opaqueBelow = placement.outline->opaqueBelow;
    if (part == BatchState::Part::opaque) {
        addPolygon(clipped({{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}}, 1, opaqueBelow, true));
        return true;
    }
    const bool upright = placement.outline->upright, hasPlain = placement.outline->hasPlain();
    // A band of columns is a band of rows with its corners' two values swapped; it has no hole.
    const auto cornerOf = [upright](float across, float down) {
        return upright ? Corner{down, across} : Corner{across, down};
    };
    const float lowDown = upright ? low.x : low.y, highDown = upright ? high.x : high.y;
    for (const Outline::Band& band : placement.outline->bands) {
        if (band.bottom <= lowDown || band.top >= highDown)
            continue;
        std::vector<Corner> polygon{cornerOf(band.leftTop, band.top), cornerOf(band.rightTop, band.top),
                                    cornerOf(band.rightBottom, band.bottom), cornerOf(band.leftBottom, band.bottom)};
        polygon = clipped(clipped(clipped(clipped(polygon, 0, low.x, true), 0, high.x, false), 1, low.y, true), 1,
                          high.y, false);
        // What lies below the plain ends, or else below the opaque rows, is another part's.
        if (part == BatchState::Part::seeThrough)
            polygon = clipped(polygon, 1, hasPlain ? band.plainFrom : opaqueBelow, false);
        else if (plain)
            polygon = clipped(polygon, 1, band.plainFrom, true);
        if (band.holeLeft < band.holeRight) {
            // Either side of the clear middle.
            addPolygon(clipped(polygon, 0, band.holeLeft, false));
            addPolygon(clipped(polygon, 0, band.holeRight, true));
        } else {
            addPolygon(polygon);
        }
    }
    return true;
}

bool Painter::applyState(const BatchState& state) {
    setEnabled(GL_BLEND, state.blended);
    glBlendFunc(sourceFactor(state.blend), targetFactor(state.blend));
    glBindTexture(GL_TEXTURE_2D, state.texture);
    applyClip(state.clip);
    const Mask* mask = openMask();
    if (mask && mask->alphaThreshold < 1) {
        programs.cutout.uniforms["threshold"] = {mask->alphaThreshold};
        return programs.use(programs.cutout, worldToClip);
    }
    const Shader& usual = state.sampled && !mask ? programs.textured : programs.plain;
    return programs.use(state.shader ? *state.shader : usual, worldToClip);
}

void Painter::applyClip(const std::optional<Rect>& clip) const {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    const auto pixelAt = [&](Vec2 point) {
        const Vec2 pixel = viewport.origin() + (point - list->shown().origin()) * list->pixelsPerPoint();
        return Vec2{std::round(pixel.x), std::round(pixel.y)};
    };
    const Vec2 low = pixelAt(clip->origin()), high = pixelAt({clip->right(), clip->top()});
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

std::optional<Rect> Painter::reachOf(const DrawList::Command& mask) const {
    using Kind = DrawList::Command::Kind;
    const auto commands = std::span(list->commands()).subspan(&mask - list->commands().data());
    int depth = 0;
    for (const DrawList::Command& command : commands) {
        if (command.kind == Kind::Custom || command.kind == Kind::SetCamera)
            return std::nullopt;
        depth += command.kind == Kind::BeginMask ? 1 : command.kind == Kind::PopMask ? -1 : 0;
        if (depth > 0)
            continue;
        Vec2 low{INFINITY, INFINITY}, high = -low;
        for (const DrawList::Shape& shape :
             std::span(list->shapes()).subspan(mask.position, command.position - mask.position)) {
            low = {std::min(low.x, shape.box.x), std::min(low.y, shape.box.y)};
            high = {std::max(high.x, shape.box.right()), std::max(high.y, shape.box.top())};
        }
        // A pixel more all round makes up for rounding to whole pixels.
        const float pixel = 1 / list->pixelsPerPoint();
        return low.x > high.x ? Rect{} : Rect{low, Size{high.x - low.x, high.y - low.y}}.expanded(pixel);
    }
    return std::nullopt;
}

bool Painter::isFar(const DrawList::Command& command) const {
    if (command.kind != DrawList::Command::Kind::Solid || !depthTested)
        return false;
    const DrawList::Solid& solid = list->solids()[command.solid];
    return solid.far && solid.mesh;
}

bool Painter::hidesTheFar(const DrawList::Command& command) const {
    if (command.kind != DrawList::Command::Kind::Solid)
        return false;
    // Opaque, so that nothing behind it shows through where it is drawn.
    const DrawList::Solid& solid = list->solids()[command.solid];
    return solid.mesh && solid.writesDepth && !solid.far && placementOf(list->shapes()[command.position]).opaque;
}

void Painter::drawTheFar(std::vector<const DrawList::Command*>& far) {
    for (const DrawList::Command* command : far)
        run(*command);
    far.clear();
}

bool Painter::writesDepth(const DrawList& list, const DrawList::Command& setCamera) {
    using Kind = DrawList::Command::Kind;
    const auto& commands = list.commands();
    for (std::size_t i = static_cast<std::size_t>(&setCamera - commands.data()) + 1; i < commands.size(); ++i) {
        const DrawList::Command& command = commands[i];
        if (command.kind == Kind::SetCamera)
            return false;
        if (command.kind == Kind::Custom || (command.kind == Kind::Solid && list.solids()[command.solid].writesDepth))
            return true;
    }
    return false;
}

bool Painter::needsDepthOrStencil(const DrawList& list) {
    using Kind = DrawList::Command::Kind;
    return std::ranges::any_of(list.commands(), [&](const DrawList::Command& command) {
        return command.kind == Kind::BeginMask || command.kind == Kind::Custom ||
               (command.kind == Kind::SetCamera && command.camera && writesDepth(list, command));
    });
}

const Painter::Mask* Painter::openMask() const {
    const auto found = std::find_if(masks.rbegin(), masks.rend(), [](const Mask& mask) { return mask.open; });
    return found == masks.rend() ? nullptr : &*found;
}

void Painter::applyMasks() const {
    GLuint required = 0;
    for (std::size_t depth = 0; depth < masks.size(); ++depth)
        required |= masks[depth].open ? 0 : stencilBit(depth);
    const Mask* open = openMask();
    const GLuint written = open ? stencilBit(open - masks.data()) : 0;
    setEnabled(GL_STENCIL_TEST, !masks.empty());
    glStencilFunc(GL_EQUAL, required | (open && !open->inverted ? written : 0), required);
    glStencilOp(GL_KEEP, GL_KEEP, open ? GL_REPLACE : GL_KEEP);
    glStencilMask(written);
    glColorMask(!open, !open, !open, !open);
}

Painter::PixelBox Painter::PixelBox::united(const PixelBox& other) const {
    if (empty())
        return other;
    if (other.empty())
        return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

std::optional<Painter::PixelBox> Painter::reachOf(const DrawList::Solid& solid) const {
    if (!solid.mesh || solid.mesh->positions.empty())
        return PixelBox{};
    // The box of the corners themselves, since a mesh made on the fly may not have its bounds worked out.
    Vec3 low{INFINITY, INFINITY, INFINITY}, high = -low;
    for (const Vec3 corner : solid.mesh->positions) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
    }
    const glm::mat4 toClip = glm::make_mat4(camera->worldToClip().m) * glm::make_mat4(solid.toWorld.m);
    std::array<glm::vec4, 8> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        corners[corner] = toClip * glm::vec4(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                             corner & 4 ? high.z : low.z, 1);
    // GL cuts what lies before the near plane, where z < -w; what is left of the box lies within the outline of its
    // corners beyond that plane and of the points where its edges cross it, all in front of the eye.
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    bool inFront = true;
    const auto add = [&](const glm::vec4& at) {
        inFront = inFront && at.w > 0;
        left = std::min(left, at.x / at.w);
        right = std::max(right, at.x / at.w);
        bottom = std::min(bottom, at.y / at.w);
        top = std::max(top, at.y / at.w);
    };
    const auto beyond = [](const glm::vec4& at) { return at.z + at.w; };
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        if (beyond(corners[corner]) >= 0)
            add(corners[corner]);
        for (const std::size_t axis : {1u, 2u, 4u}) {
            const std::size_t other = corner | axis;
            const float from = beyond(corners[corner]), to = beyond(corners[other]);
            if (other != corner && (from < 0) != (to < 0))
                add(corners[corner] + (corners[other] - corners[corner]) * (from / (from - to)));
        }
    }
    if (left > right)
        return PixelBox{};
    if (!inFront || !std::isfinite(left + right + bottom + top))
        return std::nullopt;
    // A pixel more all round, which a triangle's edge may reach when its corner lies on one.
    const auto pixel = [](float at, float origin, float size) {
        return std::clamp((at + 1) / 2 * size, -1.0f, size + 1) + origin;
    };
    return PixelBox{static_cast<int>(std::floor(pixel(left, viewport.x, viewport.width))) - 1,
                    static_cast<int>(std::floor(pixel(bottom, viewport.y, viewport.height))) - 1,
                    static_cast<int>(std::ceil(pixel(right, viewport.x, viewport.width))) + 1,
                    static_cast<int>(std::ceil(pixel(top, viewport.y, viewport.height))) + 1};
}

std::optional<Painter::PixelBox> Painter::depthReach(const DrawList::Command& setCamera) const {
    using Kind = DrawList::Command::Kind;
    const auto& commands = list->commands();
    PixelBox reach;
    for (std::size_t i = static_cast<std::size_t>(&setCamera - commands.data()) + 1; i < commands.size(); ++i) {
        const DrawList::Command& command = commands[i];
        if (command.kind == Kind::SetCamera)
            break;
        if (command.kind == Kind::Custom)
            return std::nullopt;
        if (command.kind != Kind::Solid || !list->solids()[command.solid].writesDepth)
            continue;
        const std::optional<PixelBox> solid = reachOf(list->solids()[command.solid]);
        if (!solid)
            return std::nullopt;
        reach = reach.united(*solid);
    }
    const PixelBox whole{static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.right()),
                         static_cast<int>(viewport.top())};
    reach = {std::max(reach.left, whole.left), std::max(reach.bottom, whole.bottom), std::min(reach.right, whole.right),
             std::min(reach.top, whole.top)};
    return reach.empty() ? PixelBox{} : reach;
}

void Painter::clearDepth() {
    const PixelBox whole{static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.right()),
                         static_cast<int>(viewport.top())};
    const PixelBox cleared = depthWritten.value_or(whole);
    if (cleared.empty())
        return;
    // Software GL clears part of the view by drawing it, which costs more for each pixel than its plain pass over all
    // of it: at half the view, about as much.
    constexpr float largestPart = 0.3f;
    const float share = static_cast<float>(cleared.right - cleared.left) *
                        static_cast<float>(cleared.top - cleared.bottom) / (viewport.width * viewport.height);
    const bool inPart = share < largestPart;
    if (inPart) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(cleared.left, cleared.bottom, cleared.right - cleared.left, cleared.top - cleared.bottom);
    }
    glDepthMask(GL_TRUE);
    // Software GL clears depth and stencil, which share their memory, in one plain pass; depth alone it reads and
    // writes back around the stencil. Without a mask open, the stencil holds nothing that is needed.
    if (masks.empty()) {
        glStencilMask(~0u);
        glClearStencil(0);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (inPart)
        glDisable(GL_SCISSOR_TEST);
}

void Painter::run(const DrawList::Command& command) {
    using Kind = DrawList::Command::Kind;
    applyClip({});
    switch (command.kind) {
    case Kind::BeginMask:
        applyClip(reachOf(command));
        glStencilMask(stencilBit(masks.size()));
        glClearStencil(command.inverted ? 0xff : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        masks.push_back({command.inverted, command.alphaThreshold});
        break;
    case Kind::EndMask:
        masks.back().open = false;
        break;
    case Kind::PopMask:
        masks.pop_back();
        break;
    case Kind::SetCamera:
        worldToClip = command.camera.value_or(Camera::flat(list->shown())).worldToClip();
        camera = command.camera;
        // Where nothing writes depth, all would pass the test against the cleared buffer.
        depthTested = camera.has_value() && writesDepth(*list, command);
        if (depthTested) {
            clearDepth();
            depthWritten = depthReach(command);
        }
        break;
    case Kind::Solid:
        solids.draw(list->solids()[command.solid], placementOf(list->shapes()[command.position]),
                    list->shapes()[command.position].shader, camera.value_or(Camera::flat(list->shown())));
        called();
        break;
    case Kind::Custom:
        // It may write depth anywhere, whatever the camera.
        depthWritten.reset();
        command.run(worldToClip);
        called();
        break;
    }
    resetState();
}

} // namespace nivaro
