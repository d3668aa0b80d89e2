/*
 * Edits one line of UTF-8 text through the keyboard focus that the input hands out. Typed text
 * passes the filter, then `setText`, which strips control bytes and applies the limit; each change
 * ends in `refresh`, which picks the text or the placeholder to show. `editing` mirrors the focus
 * and keeps the events from being raised twice.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

namespace nivaro {
namespace {

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

/// The first `limit` characters of the text, on one line; 0 is no limit.
std::string fitted(std::string_view text, int limit) {
    std::string kept;
    int characters = 0;
    for (const char byte : text) {
        if (isControl(byte))
            continue;
        // Counts lead bytes only and stops at the first one too many, so no character is split: a
        // limit of 2 keeps all three bytes of "aé".
        if (startsCharacter(byte) && ++characters > limit && limit > 0)
            break;
        kept += byte;
    }
    return kept;
}

} // namespace

TextField::TextField(std::string_view placeholder, std::string_view font, float fontSize)
    : placeholder(placeholder), shown({}, std::string(font), fontSize) {
    setAnchor(anchor::centre);
    setTouchEnabled(true);
    // A second listener beside the widget's own, since that one ignores touches outside. It claims
    // no touch.
    listen({.touchBegan = [this](const Touch& touch) {
        if (!covers(touch.location))
            detachKeyboard();
        return false;
    }});
    refresh();
}

void TextField::setText(std::string_view text) {
    text_ = fitted(text, maxLength);
    refresh();
}

void TextField::setTextColor(Color color) {
    textColor = color;
    refresh();
}

void TextField::setPlaceholderColor(Color color) {
    placeholderColor = color;
    refresh();
}

void TextField::refresh() {
    shown.setText(text_.empty() ? placeholder : text_);
    shown.setTextColor(text_.empty() ? placeholderColor : textColor);
}

void TextField::attachKeyboard() {
    if (editing)
        return;
    // The other field gives up the focus first, so that its `Detached` comes before this field's
    // `Attached`.
    if (auto* other = dynamic_cast<TextField*>(input().textFocus()))
        other->detachKeyboard();
    editing = true;
    input().focusText(*this, {
                                 .insert = [this](std::string_view typed) { insert(typed); },
                                 .deleteBackward = [this] { deleteBackward(); },
                                 .submit = [this] { detachKeyboard(); },
                             });
    raise(TextFieldEvent::Attached);
}

void TextField::detachKeyboard() {
    if (!editing)
        return;
    // Cleared before the event, so a handler that detaches again returns at once.
    editing = false;
    input().unfocusText(*this);
    raise(TextFieldEvent::Detached);
}

void TextField::insert(std::string_view typed) {
    const std::size_t before = text_.size();
    std::string accepted(typed);
    if (filter)
        std::erase_if(accepted, std::not_fn(filter));
    setText(text_ + accepted);
    // Text that the filter or the limit kept out entirely raises nothing.
    if (text_.size() != before)
        raise(TextFieldEvent::Inserted);
}

void TextField::deleteBackward() {
    if (text_.empty())
        return;
    // Goes back over continuation bytes to the last lead byte, so a whole character goes. The
    // search ends at the first byte at the latest, which leaves something to erase in any case.
    const auto last = std::find_if(text_.rbegin(), text_.rend() - 1, startsCharacter);
    text_.erase(last.base() - 1, text_.end());
    refresh();
    raise(TextFieldEvent::Deleted);
}

void TextField::raise(TextFieldEvent event) {
    if (const auto handler = eventHandler)
        handler(event);
}

bool TextField::covers(Vec2 world) const {
    if (!touchSize)
        return Widget::covers(world);
    // Lines up the two boxes at the anchor: a centred 100 by 20 field with a 200 by 60 touch size
    // gets a corner at (-50, -20).
    return isShown() && Rect{size().at(anchor()) - touchSize->at(anchor()), *touchSize}.contains(toLocal(world));
}

void TextField::onOwnTouch(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began)
        attachKeyboard();
}

// Leaving the scene gives up the keyboard without raising `Detached`.
void TextField::onExit() {
    Widget::onExit();
    editing = false;
    input().unfocusText(*this);
}

void TextField::draw(DrawList& list, const Matrix& toWorld) {
    shown.draw(list, toWorld, {}, shownColor());
}

} // namespace nivaro
