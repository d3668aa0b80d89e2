#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextBlock.h"

namespace nivaro {

/// White text, anchored at its middle. Its size is right straight after any change. The tint multiplies the text
/// colour.
///
///     add<Label>({.at = {320, 900}, .color = colors::red}, "Score", "fonts/ArialRounded.ttf", 40);
class Label : public Node {
public:
    /// `font` is a font file or a system font's name, in any case; an empty or unknown one is the default font.
    explicit Label(std::string text = {}, std::string font = {}, float fontSize = 12);

    const std::string& text() const { return block.text(); }
    void setText(std::string text) { block.setText(std::move(text)); }
    void setNumber(long long number) { setText(std::to_string(number)); }
    const std::string& font() const { return block.font(); }
    void setFont(std::string font) { block.setFont(std::move(font)); }
    float fontSize() const { return block.fontSize(); }
    void setFontSize(float points) { block.setFontSize(points); }
    Color textColor() const { return block.textColor(); }
    void setTextColor(Color color) { block.setTextColor(color); }
    void setShadow(Color color = colors::black, Vec2 offset = {2, -2}) { block.setShadow({color, offset}); }
    TextOutline outline() const { return block.edge(); }
    void setOutline(Color color, float width) { block.setOutline({color, width}); }

    Size size() const override { return block.size(); }
    /// Lines wrap at the width. A width or height of 0 follows the text.
    void setSize(Size size) override { block.setDimensions(size); }
    void setWrapWidth(float width) { block.setDimensions({width, block.dimensions().height}); }
    void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Top) {
        block.setAlignment(horizontal, vertical);
    }
    void setLineSpacing(float points) { block.setLineSpacing(points); }
    int lineCount() const { return block.lineCount(); }
    /// Lowers the font size until the text is no wider than this.
    void shrinkToWidth(float width);

    std::string shownText() const override { return text(); }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    TextBlock block;
};

} // namespace nivaro
