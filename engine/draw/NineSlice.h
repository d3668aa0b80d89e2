#pragma once

#include "engine/draw/Sprite.h"

namespace nivaro {

/// A picture that takes any size by stretching its middle, so that its corners keep their shape.
class NineSlice : public Sprite {
public:
    /// `centre` is the part that stretches, from the picture's top left corner; an empty one is the middle third.
    explicit NineSlice(std::string_view picture, std::optional<Size> size = {}, Rect centre = {});

    /// It keeps its size, if it has one.
    void setFrame(SpriteFrame frame) override;
    void setCentre(const Rect& value) { centre = value; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    Rect centre;
};

} // namespace nivaro
