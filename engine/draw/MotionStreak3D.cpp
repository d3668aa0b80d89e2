#include "engine/draw/MotionStreak3D.h"

#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>

namespace nivaro {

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
    return {position3D(), Matrix::rotation(rotation3D()).turn(Vec3{0, 0, 1})};
}

Vec3 MotionStreak3D::sideAt(std::size_t point) const {
    const std::size_t from = point + 1 < points.size() ? point : point - 1;
    const Vec3 across =
        points.size() < 2 ? Vec3{} : (points[from + 1].at - points[from].at).cross(points[point].normal);
    const float length = std::sqrt(across.dot(across));
    if (length == 0)
        return Matrix::rotation(rotation3D()).turn(Vec3{0, width / 2, 0});
    return across * (width / 2 / length);
}

void MotionStreak3D::update(float seconds) {
    for (Point& point : points)
        point.age += seconds;
    std::erase_if(points, [this](const Point& point) { return point.age >= fadeSeconds; });
    const Point now = here();
    const Vec3 step = points.empty() ? Vec3{} : now.at - points.back().at;
    if (points.empty() || std::sqrt(step.dot(step)) >= shortestStep)
        points.push_back(now);
}

void MotionStreak3D::draw(DrawList& list, const Matrix& toWorld) {
    if (points.empty())
        return;
    const Matrix parentToWorld = toWorld * localTransform().inverse();
    const Color tint = shownColor();
    std::vector<Vertex> strip;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Color color = tint.withAlpha(static_cast<int>(tint.a * (1 - points[i].age / fadeSeconds)));
        const Vec3 side = sideAt(i);
        const float along = points.size() > 1 ? static_cast<float>(i) / (points.size() - 1) : 1;
        for (const float across : {-1.0f, 1.0f}) {
            const Vec3 at = points[i].at + side * across;
            strip.push_back({at.flat(), {along, across < 0 ? 1.0f : 0.0f}, color, at.z});
        }
    }
    list.triangleStrip(parentToWorld, strip, picture);
}

} // namespace nivaro
