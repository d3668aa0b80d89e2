#pragma once

#include "engine/draw/Texture.h"
#include "engine/ui/Widget.h"

namespace nivaro {

/// A picture as a widget, anchored at its middle and untouchable at first. A picture is named as for a sprite: a frame
/// of a loaded sheet, or a file. It has its picture's size until `setSize` stretches it.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view picture = {});
    /// Nine-sliced to `size`; see `setNineSlice`.
    ImageView(std::string_view picture, Size size, Rect capInsets = {});

    /// A size that was set stays.
    void setPicture(std::string_view picture) { setFrame(SpriteFrame::named(picture)); }
    void setFrame(SpriteFrame frame);
    void setSize(Size size) override;
    /// Stretches only the middle to reach `size`. `capInsets` is that middle in the picture's own points, from its top
    /// left; left empty, it is the middle third.
    void setNineSlice(Size size, Rect capInsets = {});
    /// The size of the picture itself.
    Size pictureSize() const { return frame_.size(); }

    std::string shownPicture() const override { return shownFrame().name; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;
    virtual const SpriteFrame& shownFrame() const { return frame_; }

private:
    SpriteFrame frame_;
    std::optional<Rect> capInsets_;
    bool sized = false;
};

} // namespace nivaro
