#pragma once

#include "engine/core/Geometry.h"
#include "engine/draw/Image.h"

#include <functional>
#include <memory>
#include <string>

namespace nivaro {

/// A picture that can be drawn. It knows its size at once, but makes its pixels only when the renderer asks for them.
class Texture {
public:
    using MakeBands = std::function<Image::Bands(int rows, const Image::BandTaker&)>;

    /// `makeBands`, where given, makes the same pixels as `makePixels` a band of rows at a time, for those that it
    /// suits.
    Texture(std::string name, Size size, std::function<Image()> makePixels, MakeBands makeBands = {});
    static std::shared_ptr<Texture> fromImage(Image image);

    const std::string& name() const { return name_; }
    /// In design points.
    Size size() const { return size_; }
    /// Decodes anew on every call; empty when the picture turns out to be damaged.
    Image pixels() const;
    /// The same, a band of at most `rows` rows at a time, so that a large picture never lies whole in memory on its
    /// way elsewhere; `unsuited`, having given nothing, when they come only whole.
    Image::Bands pixelsInBands(int rows, const Image::BandTaker& take) const;
    /// For a large picture that any screen may show at once: once drawn, the renderer holds it for as long as it
    /// lives, outside its room for pictures that come and go, since decoding it again would cost that screen's first
    /// frame several frames' time.
    void keepDrawn() { keptDrawn = true; }
    bool isKeptDrawn() const { return keptDrawn; }
    /// For one whose every pixel is white, black or a grey between, as a picture stored as grey is: GL may hold it as
    /// grey and alpha, in half the memory.
    void markGrey() { grey = true; }
    bool isGrey() const { return grey; }
    /// For one whose file says that it has no see-through pixel: GL then need not look for where it is clear.
    void markOpaque() { opaque = true; }
    bool isKnownOpaque() const { return opaque; }

private:
    std::string name_;
    Size size_;
    std::function<Image()> makePixels;
    MakeBands makeBands;
    bool keptDrawn = false;
    bool grey = false;
    bool opaque = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A rectangle of a texture: a frame of a sheet or a whole picture. Without a texture it is empty and draws nothing.
struct SpriteFrame {
    TexturePtr texture;
    /// Points from the texture's top left corner, y growing downwards.
    Rect area;
    std::string name;

    SpriteFrame() = default;
    SpriteFrame(TexturePtr whole);
    SpriteFrame(TexturePtr texture, Rect area, std::string name = {});
    /// The picture file of that name, or else the frame of a loaded sheet. A name that is neither is reported, unless
    /// it is empty.
    static SpriteFrame named(std::string_view name);

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return area.size(); }
    /// A rectangle of it, measured from its own top left corner.
    SpriteFrame part(const Rect& within) const;
};

} // namespace nivaro
