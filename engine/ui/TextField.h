#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Widget.h"

namespace nivaro {

enum class TextFieldEvent { Attached, Detached, Inserted, Deleted };

/// One line of typed text, anchored at its middle and as large as what it shows: the text, or the placeholder while
/// there is none. A touch on it takes the keyboard; a touch elsewhere or the return key gives it up. It draws no caret.
class TextField : public Widget {
public:
    TextField(std::string_view placeholder, std::string_view font, float fontSize);

    const std::string& text() const { return text_; }
    /// Raises no event.
    void setText(std::string_view text);
    /// In characters; 0, as at first, is no limit.
    void setMaxLength(int characters) { maxLength = characters; }
    /// Of what is typed, only the bytes that `accepts` agrees to go in.
    void setFilter(std::function<bool(char)> accepts) { filter = std::move(accepts); }
    /// The alphas count.
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    /// Takes touches in an area of this size, laid about its anchor, instead of in its own box.
    void setTouchSize(Size size) { touchSize = size; }

    void onEvent(std::function<void(TextFieldEvent)> handler) { eventHandler = std::move(handler); }
    /// Takes the keyboard; it may be called before the field is in the running scene. Nothing happens if it has it.
    void attachKeyboard();
    void detachKeyboard();
    bool isEditing() const { return editing; }

    Size size() const override { return shown.size(); }
    std::string shownText() const override { return shown.text(); }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;
    void onExit() override;
    bool covers(Vec2 world) const override;
    void onOwnTouch(TouchPhase phase, const Touch& touch) override;

private:
    void insert(std::string_view typed);
    void deleteBackward();
    void refresh();
    void raise(TextFieldEvent event);

    std::string text_;
    std::string placeholder;
    TextBlock shown;
    std::function<void(TextFieldEvent)> eventHandler;
    std::function<bool(char)> filter;
    Color textColor = colors::white;
    Color placeholderColor{127, 127, 127};
    std::optional<Size> touchSize;
    int maxLength = 0;
    bool editing = false;
};

} // namespace nivaro
