#include "game/shell/MotionStreak_N.h"

#include "engine/core/FrameTime.h"
#include "engine/draw/TextureCache.h"

#include <algorithm>

namespace nivaro {

MotionStreak_N::MotionStreak_N(float fade, float minSeg, float stroke, Color color, TexturePtr texture)
    : picture(std::move(texture)), stroke(stroke), fadeDelta(1 / fade),
      maxPoints(static_cast<std::size_t>(std::max(fade, 0.0f) * framesPerSecond) + 2) {
    const float segment = minSeg == automaticSegment ? stroke / 5 : minSeg;
    minSegSquared = segment * segment;
    points.reserve(maxPoints);
    strip.reserve(2 * maxPoints);
    setColor(color);
    scheduleUpdate();
}

MotionStreak_N::MotionStreak_N(float fade, float minSeg, float stroke, Color color, std::string_view path)
    : MotionStreak_N(fade, minSeg, stroke, color, textureCache().load(path)) {}

void MotionStreak_N::tintWithColor(Color color) {
    setColor(color);
    for (Vertex& vertex : strip)
        vertex.color = color.withAlpha(vertex.color.a);
}

void MotionStreak_N::reset() {
    points.clear();
    strip.clear();
}

void MotionStreak_N::update(float seconds) {
    hasStarted = hasStarted || position() != Vec2{};
    if (!hasStarted)
        return;
    fadePoints(seconds);
    if (points.size() < maxPoints && hasMovedOn())
        appendPoint();
    if (!points.empty() && points.size() != previousCount)
        rewriteRamp();
}

void MotionStreak_N::draw(DrawList& list, const Matrix& toWorld) {
    if (points.size() >= 2)
        list.triangleStrip(toWorld, strip, picture, {.blend = blend});
}

void MotionStreak_N::fadePoints(float seconds) {
    std::size_t kept = 0;
    for (std::size_t point = 0; point < points.size(); ++point) {
        points[point].life -= seconds * fadeDelta;
        if (points[point].life <= 0)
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

bool MotionStreak_N::hasMovedOn() const {
    const auto isFarFrom = [this](std::size_t back, float leastSquared) {
        if (points.size() < back)
            return true;
        const Vec2 way = position() - points[points.size() - back].at;
        return way.dot(way) >= leastSquared;
    };
    return isFarFrom(1, minSegSquared) && isFarFrom(2, 2 * minSegSquared);
}

void MotionStreak_N::appendPoint() {
    const std::size_t point = points.size();
    points.push_back({position()});
    const float along = static_cast<float>(point) / static_cast<float>(point + 1);
    for (const int side : {0, 1})
        strip.push_back({position(), {side, along}, shownColor().withAlpha(255)});
    if (point == 0)
        return;
    const Vec2 direction = (position() - points[point - 1].at).normalized();
    spread(point, direction);
    if (point == 1)
        spread(0, direction);
}

void MotionStreak_N::spread(std::size_t point, Vec2 direction) {
    const Vec2 aside = Vec2{-direction.y, direction.x} * (stroke / 2);
    strip[2 * point].at = points[point].at + aside;
    strip[2 * point + 1].at = points[point].at - aside;
}

void MotionStreak_N::setAlpha(std::size_t point, float alpha) {
    strip[2 * point].color.a = strip[2 * point + 1].color.a = static_cast<std::uint8_t>(alpha);
}

void MotionStreak_N::rewriteRamp() {
    const float step = 1 / static_cast<float>(points.size());
    for (std::size_t point = 0; point < points.size(); ++point) {
        strip[2 * point].uv.y = strip[2 * point + 1].uv.y = step * static_cast<float>(point);
        setAlpha(point, static_cast<float>(point + 1) * (step * 255));
    }
    previousCount = points.size();
}

} // namespace nivaro
