#pragma once

#include "engine/ui/ImageView.h"

#include <cstdint>

namespace nivaro {

class Label;

/// A touchable picture with an optional title. Under a finger it shows its pressed picture or, without one, swells a
/// little together with its children. Its tint colours the picture and not the title; its opacity fades both.
/// Whatever is to lie on its picture is simply added to the button.
class Button : public ImageView {
public:
    explicit Button(std::string_view picture = {}, std::string_view pressedPicture = {});
    /// Nine-sliced to `size`.
    Button(std::string_view picture, Size size, Rect capInsets = {});
    ~Button() override;

    void setPressedPicture(std::string_view picture) { pressedFrame = SpriteFrame::named(picture); }
    /// How much it swells under a finger, as a fraction of its size; 0 for not at all. Its scale is not affected.
    void setPressZoom(float fraction) { pressZoom = fraction; }

    /// Centred on the button.
    Button& setTitle(std::string_view text, std::string_view font, float fontSize, Color color = colors::white);
    /// Keeps the font and the colour.
    void setTitle(std::string_view text);
    /// For what `setTitle` does not cover. Its position is an offset from the button's centre.
    Label& title();

    std::string shownText() const override;

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;
    void drawContents(DrawList& list, const Matrix& toWorld) override;
    bool drawsItsChildren() const override { return true; }
    const SpriteFrame& shownFrame() const override;
    void onPressedChanged() override;

private:
    float swelling() const;

    SpriteFrame pressedFrame;
    std::unique_ptr<Label> title_;
    float pressZoom = 0.06f;
    std::optional<std::int64_t> pressChangeFrame;
};

/// A button that only ever swaps its two pictures.
class MenuItem : public Button {
public:
    explicit MenuItem(std::string_view picture, std::string_view pressedPicture = {})
        : Button(picture, pressedPicture) {
        setPressZoom(0);
    }
};

} // namespace nivaro
