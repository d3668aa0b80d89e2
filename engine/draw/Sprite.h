#pragma once

#include "engine/draw/Blend.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

#include <vector>

namespace nivaro {

struct Shader;

/// A picture, anchored at its middle and as large as its file or sheet frame. A missing one is empty.
///
///     add<Sprite>({.at = {320, 80}}, "image/coin.png");
class Sprite : public Node {
public:
    Sprite();
    /// A picture file, or else a frame of a loaded sheet.
    explicit Sprite(std::string_view picture);
    explicit Sprite(SpriteFrame frame);

    /// Both also set its size.
    void setPicture(std::string_view picture) { setFrame(SpriteFrame::named(picture)); }
    virtual void setFrame(SpriteFrame frame);
    const SpriteFrame& frame() const { return frame_; }

    /// Flipping mirrors the picture inside its box and leaves the children alone.
    void setFlippedX(bool value) { flippedX = value; }
    void setFlippedY(bool value) { flippedY = value; }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }
    void setBlend(Blend blend) { blend_ = blend; }
    Blend blend() const { return blend_; }
    void setShader(std::shared_ptr<Shader> value) { shader = std::move(value); }
    /// Makes it `height` points high, its picture at the top and under it a block of its tint: for a large picture
    /// whose lower part is plain white, which its file leaves out (`plain_base` in make.py), so that it decodes fast.
    void standOnPlain(float height);

    std::string shownPicture() const override { return frame_.name; }

protected:
    /// The picture is stretched over the node's size.
    void draw(DrawList& list, const Matrix& toWorld) override;
    /// Its picture's box, above the plain block if it has one, with a negative width or height where it is flipped.
    Rect pictureRect() const;

private:
    SpriteFrame frame_;
    std::shared_ptr<Shader> shader;
    Blend blend_ = Blend::Normal;
    /// Points of plain tint under the picture.
    float plainBase = 0;
    bool flippedX = false;
    bool flippedY = false;
};

namespace act {

/// Shows each frame on a sprite for `delay` seconds, and leaves the last one showing.
Action animate(std::vector<SpriteFrame> frames, float delay);

} // namespace act

} // namespace nivaro
