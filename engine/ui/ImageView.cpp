/*
 * Draws one sprite frame over the widget's box, stretched whole or nine-sliced. Until a size is
 * set, each new frame brings its own.
 */
#include "engine/ui/ImageView.h"

#include "engine/draw/DrawList.h"

namespace nivaro {

ImageView::ImageView(std::string_view picture) {
    setAnchor(anchor::centre);
    setPicture(picture);
}

ImageView::ImageView(std::string_view picture, Size size, Rect capInsets) : ImageView(picture) {
    setNineSlice(size, capInsets);
}

void ImageView::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    // Goes past `ImageView::setSize`, which would set `sized` and so hold every later picture to
    // this one's size.
    if (!sized)
        Widget::setSize(frame_.size());
}

void ImageView::setSize(Size size) {
    sized = true;
    Widget::setSize(size);
}

void ImageView::setNineSlice(Size size, Rect capInsets) {
    capInsets_ = capInsets;
    ImageView::setSize(size);
}

void ImageView::draw(DrawList& list, const Matrix& toWorld) {
    // Asked for through the virtual method, so that a button can put its pressed picture here.
    const SpriteFrame& frame = shownFrame();
    if (!frame)
        return;
    if (capInsets_)
        list.nineSlice(toWorld, {{}, size()}, frame, *capInsets_, shownColor());
    else
        list.picture(toWorld, {{}, size()}, frame, shownColor());
}

} // namespace nivaro
