#include "engine/draw/ColorLayer.h"

#include "engine/draw/ColorMath.h"
#include "engine/draw/DrawList.h"

#include <cmath>

namespace nivaro {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, windowSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setSize(size);
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Matrix& toWorld) {
    list.fill(toWorld, {{}, size()}, shownColor(), {blend});
}

GradientLayer::GradientLayer(Color start, Color end, Vec2 direction)
    : startColor(start), endColor(end), direction(direction) {}

void GradientLayer::setColors(Color start, Color end) {
    startColor = start;
    endColor = end;
}

void GradientLayer::draw(DrawList& list, const Matrix& toWorld) {
    const float reach = std::abs(direction.x) + std::abs(direction.y);
    const auto colorAt = [&](Vec2 corner) {
        return mixed(startColor, endColor, reach > 0 ? (1 + corner.dot(direction) / reach) / 2 : 0) * shownColor();
    };
    list.gradient(toWorld, {{}, size()}, {colorAt({-1, -1}), colorAt({1, -1}), colorAt({1, 1}), colorAt({-1, 1})});
}

} // namespace nivaro
