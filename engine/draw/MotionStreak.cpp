/*
 * Keeps a node's past places as fading points and draws them as a textured triangle strip. Point
 * `i` owns the vertices `2 * i` and `2 * i + 1` of `strip`, so code that adds, moves or drops a
 * point must change both lists alike. Each update fades the old points, then may append the node's
 * place, then spreads the picture over the points again if their count differs from the last one
 * handled.
 */
#include "engine/draw/MotionStreak.h"

#include "engine/core/FrameTime.h"
#include "engine/draw/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

/// Seconds; a minute of points is more than any trail shows, and bounds the memory that it takes.
constexpr float longestFade = 60;

} // namespace

// At 60 frames a second, a fade of 0.5 allows 30 + 2 = 32 points.
MotionStreak::MotionStreak(float fade, float minSeg, float stroke, Color color, TexturePtr texture)
    : picture(std::move(texture)), stroke(stroke), fadeDelta(1 / fade),
      maxPoints(static_cast<std::size_t>((fade > 0 ? std::min(fade, longestFade) : 0) * framesPerSecond) + 2) {
    const float segment = minSeg == automaticSegment ? stroke / 5 : minSeg;
    // Squared, so that distances compare without a root: the automatic segment of a stroke of 20
    // is 4, kept as 16.
    minSegSquared = segment * segment;
    points.reserve(maxPoints);
    strip.reserve(2 * maxPoints);
    setColor(color);
    scheduleUpdate();
}

MotionStreak::MotionStreak(float fade, float minSeg, float stroke, Color color, std::string_view path)
    : MotionStreak(fade, minSeg, stroke, color, textureCache().load(path)) {}

void MotionStreak::setStartingPositionInitialized(bool value) {
    hasStarted = value;
    restingPlace = position();
}

void MotionStreak::tintWithColor(Color color) {
    setColor(color);
    for (Vertex& vertex : strip)
        vertex.color = color.withAlpha(vertex.color.a);
}

// Recording stays switched on, so the next update starts a new trail where the node stands.
void MotionStreak::reset() {
    points.clear();
    strip.clear();
}

void MotionStreak::update(float seconds) {
    hasStarted = hasStarted || position() != restingPlace;
    if (!hasStarted)
        return;
    // Fading goes first, as the points that it drops make room for a new one under `maxPoints`.
    fadePoints(seconds);
    if (points.size() < maxPoints && hasMovedOn())
        appendPoint();
    if (points.empty() || points.size() == previousCount)
        return;
    // Four points get 0, 0.25, 0.5 and 0.75: the head stays one step short of 1.
    const float step = 1 / static_cast<float>(points.size());
    for (std::size_t point = 0; point < points.size(); ++point)
        strip[2 * point].uv.y = strip[2 * point + 1].uv.y = step * static_cast<float>(point);
    previousCount = points.size();
    onCountChanged();
}

void MotionStreak::draw(DrawList& list, const Matrix& toWorld) {
    if (points.size() >= 2)
        list.triangleStrip(toWorld, strip, picture, {.blend = blend});
}

void MotionStreak::setAlpha(std::size_t point, float alpha) {
    strip[2 * point].color.a = strip[2 * point + 1].color.a = static_cast<std::uint8_t>(alpha);
}

void MotionStreak::fadePoints(float seconds) {
    std::size_t kept = 0;
    for (std::size_t point = 0; point < points.size(); ++point) {
        points[point].life -= seconds * fadeDelta;
        // Written as a negation to drop a NaN life too, which a fade of 0 gives when `seconds` is
        // 0.
        if (!(points[point].life > 0))
            continue;
        points[kept] = points[point];
        // Texture coordinates belong to the slot, so the picture stays stretched from the tail to the head.
        for (const std::size_t side : {0, 1}) {
            strip[2 * kept + side].at = strip[2 * point + side].at;
            strip[2 * kept + side].color = strip[2 * point + side].color;
        }
        setAlpha(kept, points[kept].life * 255);
        ++kept;
    }
    points.resize(kept);
    strip.resize(2 * kept);
}

// With a segment of 4, the squared distance must reach 16 from the last point and 32 from the one
// before it. The second test refuses a node that has turned back to where it was two points ago.
bool MotionStreak::hasMovedOn() const {
    if (!std::isfinite(position().x) || !std::isfinite(position().y))
        return false;
    const auto isFarFrom = [this](std::size_t back, float leastSquared) {
        if (points.size() < back)
            return true;
        const Vec2 way = position() - points[points.size() - back].at;
        return way.dot(way) >= leastSquared;
    };
    return isFarFrom(1, minSegSquared) && isFarFrom(2, 2 * minSegSquared);
}

void MotionStreak::appendPoint() {
    const std::size_t point = points.size();
    points.push_back({position()});
    for (const int side : {0, 1})
        strip.push_back({position(), {side, 0}, shownColor().withAlpha(255)});
    // A lone point has no direction yet, so both its vertices stay on it until a second one comes.
    if (point == 0)
        return;
    if (!fastMode)
        return placeEveryEdge();
    const Vec2 direction = (position() - points[point - 1].at).normalized();
    placeEdge(point, direction);
    if (point == 1)
        placeEdge(0, direction);
}

// `direction` has length 1. For (1, 0) and a stroke of 20 the vertices lie 10 above and 10 below
// the point.
void MotionStreak::placeEdge(std::size_t point, Vec2 direction) {
    const Vec2 aside = Vec2{-direction.y, direction.x} * (stroke / 2);
    strip[2 * point].at = points[point].at + aside;
    strip[2 * point + 1].at = points[point].at - aside;
}

void MotionStreak::placeEveryEdge() {
    const std::size_t last = points.size() - 1;
    const auto along = [&](std::size_t from) { return (points[from + 1].at - points[from].at).normalized(); };
    for (std::size_t point = 0; point <= last; ++point) {
        // The two end points have one segment each, which serves as both; this needs at least two
        // points.
        const Vec2 before = along(point > 0 ? point - 1 : 0), after = along(point < last ? point : last - 1);
        const Vec2 bend = (before + after).normalized();
        // On a path that doubles back the two directions cancel out, so the one before is taken.
        placeEdge(point, bend == Vec2{} ? before : bend);
    }
}

} // namespace nivaro
