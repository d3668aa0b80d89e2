/*
 * Reads the field anew on each `follow` and keeps only a reference to it, so the field has to
 * outlive the caret.
 */
#include "game/shell/TextCaret.h"

#include "engine/action/Actions.h"
#include "engine/ui/TextField.h"

namespace nivaro {

TextCaret::TextCaret(const TextField& field, Size size) : Layout(size, colors::white), field(field) {
    setAnchor(anchor::left);
    setOpacity(210);
    follow();
}

void TextCaret::follow() {
    constexpr float beforePlaceholder = -5;
    // Without this, each event would add another blink, and the visibility set next could be
    // undone by an old one.
    stopAllActions();
    setVisible(field.isEditing());
    setPosition({field.text().empty() ? beforePlaceholder : field.width(), field.height() / 2});
    if (field.isEditing())
        run(act::forever(act::blink(1, 1)));
}

} // namespace nivaro
