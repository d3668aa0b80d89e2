#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Texture.h"

namespace nivaro {

class Node;

/// A picture of what a node shows at this very moment, one pixel for each design point.
///
///     const bool saved = RenderTexture(*director().runningScene(), windowSize()).save("share.jpg");
class RenderTexture {
public:
    /// `area` is in the space of the node's parent, which for a scene is the window. Its size is cut to whole pixels.
    RenderTexture(Node& node, const Rect& area);
    RenderTexture(Node& node, Size size) : RenderTexture(node, Rect{{}, size}) {}

    /// A PNG when the name ends in ".png", else a JPEG over black. A relative path is taken from the writable folder.
    /// A cached texture of that file is dropped, so that the next sprite shows the new picture.
    [[nodiscard]] bool save(std::string_view path) const;
    /// Empty when nothing could be captured.
    const Image& image() const { return image_; }
    /// For a sprite to show.
    SpriteFrame frame() const { return Texture::fromImage(image_); }

private:
    Image image_;
};

} // namespace nivaro
