/*
 * Draws a panel's optional fill and, with clipping on, confines both the drawing and the touches
 * of its children to its box.
 */
#include "engine/ui/Layout.h"

#include "engine/draw/DrawList.h"

#include <algorithm>

namespace nivaro {

Layout::Layout(Size size) {
    // A subclass's `setSize` is not reached during construction, so `ScrollView` sets up its
    // content itself.
    Widget::setSize(size);
}

Layout::Layout(Size size, Color background) : Layout(size) {
    setBackground(background);
}

void Layout::setBackgroundColor(Color color) {
    background_ = color.withAlpha(background_.value_or(colors::white).a);
}

void Layout::setBackgroundOpacity(int opacity) {
    background_ = background_.value_or(colors::white).withAlpha(std::clamp(opacity, 0, 255));
}

void Layout::draw(DrawList& list, const Matrix& toWorld) {
    // In a stencil the whole panel counts, with a background or without.
    if (background_ || list.isMasking())
        list.fill(toWorld, {{}, size()}, background_.value_or(colors::clear) * shownColor());
}

void Layout::drawContents(DrawList& list, const Matrix& toWorld) {
    // Pushed and popped around the contents alone: what a subclass draws after this call is not
    // clipped.
    if (clipping)
        list.pushClip(toWorld, {{}, size()});
    Widget::drawContents(list, toWorld);
    if (clipping)
        list.popClip();
}

bool Layout::clipsAway(Vec2 world) const {
    // Tested in the panel's own space, so that it also holds for a scaled or rotated panel.
    return clipping && !Rect{{}, size()}.contains(toLocal(world));
}

} // namespace nivaro
