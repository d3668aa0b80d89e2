#pragma once

#include "engine/ui/Widget.h"

namespace nivaro {

/// A picture as a widget, anchored at its middle and untouchable at first. A picture is named as for a sprite: a frame
/// of a loaded sheet, or a file. It has its picture's size until `setSize` stretches it.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view picture = {});
    /// Nine-sliced to `size`; see `setNineSlice`.
    ImageView(std::string_view picture, Size size, Rect capInsets = {});
    ~ImageView() override;

    /// A size that was set stays.
    void setPicture(std::string_view picture);
    void setSize(Size size) override;
    /// Stretches only the middle to reach `size`. `capInsets` is that middle in the picture's own points, from its top
    /// left; left empty, it is the middle third.
    void setNineSlice(Size size, Rect capInsets = {});
    /// The size of the picture itself.
    Size pictureSize() const { return pictureSize_; }

    std::string shownPicture() const override { return picture_; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    void rebuild();

    std::string picture_;
    std::unique_ptr<Node> face;
    std::optional<Rect> capInsets_;
    Size pictureSize_;
    bool sized = false;
};

} // namespace nivaro
