/*
 * Lays down a point, with half the ribbon's width as a vector, whenever the node has gone far
 * enough, and drops points by age. Drawing joins them, oldest first, to the node's present place,
 * so the ribbon reaches the node between points too.
 */
#include "engine/draw/MotionStreak3D.h"

#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>

namespace nivaro {

// The lower limit on the fade keeps the division by it in `draw` finite.
MotionStreak3D::MotionStreak3D(float fadeSeconds, float shortestStep, float width, Color color,
                               std::string_view picture)
    : fadeSeconds(std::max(fadeSeconds, 1e-3f)), shortestStep(shortestStep), width(width),
      picture(SpriteFrame::named(picture)) {
    setColor(color);
}

void MotionStreak3D::onEnter() {
    scheduleUpdate();
}

MotionStreak3D::Point MotionStreak3D::here() const {
    return {position3D(), Matrix::rotation(rotation3D()).turn(Vec3{0, width / 2, 0})};
}

void MotionStreak3D::update(float seconds) {
    for (Point& point : points)
        point.age += seconds;
    std::erase_if(points, [this](const Point& point) { return point.age >= fadeSeconds; });
    const Point now = here();
    const Vec3 step = points.empty() ? Vec3{} : now.at - points.back().at;
    // With no points left, one is laid down even if the node stands still.
    if (points.empty() || std::sqrt(step.dot(step)) >= shortestStep)
        points.push_back(now);
}

void MotionStreak3D::draw(DrawList& list, const Matrix& toWorld) {
    if (points.empty())
        return;
    // The points are in the parent's space, so the node's own transform is taken out again.
    const Matrix parentToWorld = toWorld * localTransform().inverse();
    const Color tint = shownColor();
    std::vector<Vertex> strip;
    const auto addPair = [&](const Point& point, float along) {
        // A quarter of the way through the fade, three quarters of the tint's alpha are left.
        const Color color = tint.withAlpha(static_cast<int>(tint.a * (1 - point.age / fadeSeconds)));
        for (const float across : {-1.0f, 1.0f}) {
            const Vec3 at = point.at + point.side * across;
            strip.push_back({at.flat(), {along, across < 0 ? 1.0f : 0.0f}, color, at.z});
        }
    };
    for (std::size_t i = 0; i < points.size(); ++i)
        addPair(points[i], static_cast<float>(i) / points.size());
    addPair(here(), 1);
    list.triangleStrip(parentToWorld, strip, picture);
}

} // namespace nivaro
