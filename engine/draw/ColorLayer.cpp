/*
 * Records one fill for each draw from the node's present size and colour, so changing either needs
 * no rebuilding.
 */
#include "engine/draw/ColorLayer.h"

#include "engine/draw/DrawList.h"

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

} // namespace nivaro
