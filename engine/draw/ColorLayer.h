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

} // namespace nivaro
