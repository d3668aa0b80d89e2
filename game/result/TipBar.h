#pragma once

#include "engine/ui/Layout.h"

namespace nivaro {

class Label;
class Sprite;

/// A coloured strip across the result. It opens, its text slides in, and its icon pops up and pulses.
class TipBar : public Layout {
public:
    struct TipData {
        const char* textEnglish = "";
        const char* textChinese = "";
        const char* iconFrame = "";
        Color color;
    };

    /// Anchored at its top left corner, and closed until `open`.
    explicit TipBar(const TipData& data);

    /// With a flourish, or else at once.
    void open(bool flourish);

protected:
    /// What tells the tall video bar from the plain ones.
    struct Shape {
        float height;
        const char* strip;
        const char* snow;
        const char* sound;
    };

    TipBar(const TipData& data, const Shape& shape);

    /// The bar can be used: the text stands beside the icon.
    void showOffer(std::string text);
    /// The bar only informs: the text is centred and there is no icon.
    void showStatus(std::string text);

    Sprite& strip;
    /// Carries the text and the icon.
    Node& slider;
    Sprite& icon;
    Label& label;

private:
    void TextMove();
    void IconChangeBigAni();
    void setText(std::string text, float room);

    const char* sound;
};

} // namespace nivaro
