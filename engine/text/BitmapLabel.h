#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nivaro {

struct BitmapFont;

/// Text drawn from the pictures of a bitmap font, anchored at its middle. The node's colour and opacity tint it, so a
/// white font takes any colour. Lines break at line feeds; characters that the font lacks are left out, and empty text
/// shows nothing and has no size.
///
///     add<BitmapLabel>({.at = {320, 900}, .scale = 0.4f}, "x3", "image/fonts/score.fnt");
class BitmapLabel : public Node {
public:
    /// A missing or damaged font is reported, and shows nothing.
    BitmapLabel(std::string text, std::string_view fontFile);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setNumber(long long number) { setText(std::to_string(number)); }
    void setFont(std::string_view fontFile);

    Size size() const override { return size_; }
    std::string shownText() const override { return text_; }

protected:
    BitmapLabel(std::string text, std::shared_ptr<const BitmapFont> font);
    void setFont(std::shared_ptr<const BitmapFont> font);
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    struct Letter {
        Rect place;
        /// In the picture.
        Rect area;
    };

    void layOut();

    std::string text_;
    std::shared_ptr<const BitmapFont> font;
    SpriteFrame picture;
    std::vector<Letter> letters;
    Size size_;
};

/// A bitmap label whose font is a picture cut into rows of equal cells, one for each character from the first on.
///
///     add<CharMapLabel>({}, "12", "image/digits.png", Size{64, 86}, U'0');
class CharMapLabel : public BitmapLabel {
public:
    CharMapLabel(std::string text, std::string_view picture, Size cell, char32_t first);
};

} // namespace nivaro
