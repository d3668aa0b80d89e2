#pragma once

#include "engine/ui/Widget.h"

namespace nivaro {

/// A rectangular panel, anchored at its lower left corner. It starts untouchable and, without a background, unseen.
///
///     add<Layout>({.z = 10}, windowSize(), Color{0, 0, 0, 200}).setTouchEnabled(true); // a modal backdrop
class Layout : public Widget {
public:
    explicit Layout(Size size = {});
    Layout(Size size, Color background);

    /// A solid fill. The colour's alpha is the background's opacity, which multiplies with the layout's own.
    void setBackground(Color color) { background_ = color; }
    /// Each changes one side of the fill and keeps the other; a new fill starts opaque white.
    void setBackgroundColor(Color color);
    void setBackgroundOpacity(int opacity);
    void clearBackground() { background_.reset(); }
    /// `colors::clear` without a fill.
    Color background() const { return background_.value_or(colors::clear); }

    /// Hides, also from touches, whatever its children have outside it. Off at first.
    void setClipping(bool value) { clipping = value; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;
    void drawContents(DrawList& list, const Matrix& toWorld) override;
    bool drawsItsChildren() const override { return clipping; }
    bool clipsAway(Vec2 world) const override;

private:
    std::optional<Color> background_;
    bool clipping = false;
};

} // namespace nivaro
