#pragma once

#include "engine/draw/Blend.h"
#include "engine/scene/Layer.h"

namespace nivaro {

/// A rectangle of one colour, as large as the window unless given a size. The colour's alpha is its opacity.
///
///     add<ColorLayer>({.at = {160, 0}}, colors::black, Size{160, 284});
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = colors::clear);
    ColorLayer(Color color, Size size);

    void setBlend(Blend value) { blend = value; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    Blend blend = Blend::Normal;
};

/// A rectangle that runs from one colour to another along a direction, downwards unless given.
class GradientLayer : public Layer {
public:
    GradientLayer(Color start, Color end, Vec2 direction = {0, -1});

    void setColors(Color start, Color end);

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    Color startColor;
    Color endColor;
    Vec2 direction;
};

} // namespace nivaro
