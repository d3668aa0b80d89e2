/*
 * Passes a node's drawing on to its text block, tinted.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace nivaro {

Label::Label(std::string text, std::string font, float fontSize) : block(std::move(text), std::move(font), fontSize) {
    setAnchor(anchor::centre);
}

// Does nothing once a wrap width is set. Size 40 at width 250, limited to 200, becomes 32.
void Label::shrinkToWidth(float width) {
    if (block.dimensions().width <= 0 && size().width > width)
        setFontSize(std::max(std::floor(fontSize() * std::floor(width) / size().width), 1.0f));
}

void Label::draw(DrawList& list, const Matrix& toWorld) {
    block.draw(list, toWorld, {}, shownColor());
}

} // namespace nivaro
