/*
 * Draws a text block as a widget, in the widget's own shown colour and about its centre.
 */
#include "engine/ui/Text.h"

namespace nivaro {

Text::Text(std::string_view text, std::string_view font, float fontSize)
    : block(std::string(text), std::string(font), fontSize) {
    setAnchor(anchor::centre);
}

void Text::draw(DrawList& list, const Matrix& toWorld) {
    block.draw(list, toWorld, {}, shownColor());
}

} // namespace nivaro
