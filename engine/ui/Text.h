#pragma once

#include "engine/ui/Widget.h"

namespace nivaro {

class Label;

/// A label as a widget, anchored at its middle and as large as its text. Text that is never touched needs only `Label`.
class Text : public Widget {
public:
    Text(std::string_view text, std::string_view font, float fontSize);
    ~Text() override;

    std::string text() const;
    void setText(std::string_view text);
    /// For the text's colour, wrapping, alignment and shadow.
    Label& label() { return *label_; }

    Size size() const override;
    std::string shownText() const override { return text(); }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    std::unique_ptr<Label> label_;
};

} // namespace nivaro
