/*
 * Draws a sprite as a nine-part picture whose size outlasts a change of frame.
 */
#include "engine/draw/NineSlice.h"

#include "engine/draw/DrawList.h"

namespace nivaro {

NineSlice::NineSlice(std::string_view picture, std::optional<Size> size, Rect centre)
    : Sprite(picture), centre(centre) {
    if (size)
        setSize(*size);
}

void NineSlice::setFrame(SpriteFrame frame) {
    // Read before the base class takes the new frame, and set again after it.
    const Size kept = size();
    Sprite::setFrame(std::move(frame));
    if (kept != Size{})
        setSize(kept);
}

void NineSlice::draw(DrawList& list, const Matrix& toWorld) {
    list.nineSlice(toWorld, pictureRect(), frame(), centre, shownColor());
}

} // namespace nivaro
