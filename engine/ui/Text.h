#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Widget.h"

namespace nivaro {

/// A label as a widget, anchored at its middle and as large as its text. Text that is never touched needs only `Label`.
class Text : public Widget {
public:
    Text(std::string_view text, std::string_view font, float fontSize);

    const std::string& text() const { return block.text(); }
    void setText(std::string_view text) { block.setText(std::string(text)); }
    /// For the text's colour, wrapping, alignment and shadow.
    TextBlock& label() { return block; }

    Size size() const override { return block.size(); }
    /// Lines wrap at the width. A width or height of 0 follows the text.
    void setSize(Size size) override { block.setDimensions(size); }
    std::string shownText() const override { return text(); }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    TextBlock block;
};

} // namespace nivaro
