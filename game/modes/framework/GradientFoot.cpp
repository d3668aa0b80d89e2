#include "game/modes/framework/GradientFoot.h"

#include "engine/draw/DrawList.h"

#include <array>

namespace nivaro {
namespace {

/// The opacity of the fade's top and bottom edges, as the stretched strip of a picture that it stands for shows them.
constexpr int topAlpha = 1, bottomAlpha = 254;

int scaled(int alpha, int opacity) {
    return (alpha * opacity + 127) / 255;
}

/// `over` blended onto an opaque `under` at `alpha`.
Color blended(Color under, Color over, int alpha) {
    const auto channel = [&](int below, int above) { return (below * (255 - alpha) + above * alpha + 127) / 255; };
    return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b), 255};
}

} // namespace

GradientFoot::GradientFoot(Size size, const Node& under) : under(&under) {
    setSize(size);
}

void GradientFoot::draw(DrawList& list, const Matrix& toWorld) {
    const Color own = shownColor();
    const Color below = under->shownColor();
    // Over an opaque colour, the fade is the same as an opaque gradient from that colour.
    const bool onOpaque = below.a == 255 && under->isVisible();
    const int topOpacity = scaled(topAlpha, own.a), bottomOpacity = scaled(bottomAlpha, own.a);
    const Color top = onOpaque ? blended(below, own, topOpacity) : own.withAlpha(topOpacity);
    const Color bottom = onOpaque ? blended(below, own, bottomOpacity) : own.withAlpha(bottomOpacity);
    const Size box = size();
    const std::array<Vertex, 6> corners{{{.at = {0, 0}, .color = bottom},
                                         {.at = {box.width, 0}, .color = bottom},
                                         {.at = {box.width, box.height}, .color = top},
                                         {.at = {0, 0}, .color = bottom},
                                         {.at = {box.width, box.height}, .color = top},
                                         {.at = {0, box.height}, .color = top}}};
    list.triangles(toWorld, corners, {});
}

} // namespace nivaro
