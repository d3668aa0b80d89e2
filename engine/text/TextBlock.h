#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix.h"

#include <memory>
#include <string>

namespace nivaro {

class DrawList;
struct TextLayout;

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextShadow {
    Color color = colors::clear;
    Vec2 offset{2, -2};
};

struct TextOutline {
    Color color = colors::clear;
    /// Points. It adds nothing to the text's size.
    float width = 0;
};

/// UTF-8 text set in a font, which can measure and draw itself: the inside of a label or of a button's title.
class TextBlock {
public:
    TextBlock() = default;
    /// `font` is a font file or a system font's name, in any case; an empty or unknown one is the default font.
    TextBlock(std::string text, std::string font, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    void setFont(std::string font);
    float fontSize() const { return fontSize_; }
    void setFontSize(float points);
    /// Lines wrap at the width. A width or height of 0 follows the text.
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);
    void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// Points added between lines.
    void setLineSpacing(float points);

    Color textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    void setShadow(TextShadow value) { shadow = value; }
    TextOutline edge() const { return outline; }
    void setOutline(TextOutline value) { outline = value; }

    /// In whole points where it follows the text; empty text has none.
    Size size() const;
    int lineCount() const;
    /// `corner` is where its lower left corner goes.
    void draw(DrawList& list, const Matrix& toWorld, Vec2 corner = {}, Color tint = colors::white) const;

private:
    const TextLayout& layout() const;
    template <class Value>
    void change(Value& field, Value value);

    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlign horizontalAlign = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float lineSpacing = 0;
    Color textColor_;
    TextShadow shadow;
    TextOutline outline;
    mutable std::shared_ptr<const TextLayout> laidOut;
};

} // namespace nivaro
