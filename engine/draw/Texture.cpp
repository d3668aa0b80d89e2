/*
 * Makes pixels by calling the function that a texture was given, anew for each request. A frame
 * shares its texture and adds a rectangle, so frames of one sheet hold no pixels of their own.
 */
#include "engine/draw/Texture.h"

#include "engine/draw/FrameCache.h"
#include "engine/draw/Image.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"

namespace nivaro {

Texture::Texture(std::string name, Size size, std::function<Image()> makePixels, MakeBands makeBands)
    : name_(std::move(name)), size_(size), makePixels(std::move(makePixels)), makeBands(std::move(makeBands)) {}

TexturePtr Texture::fromImage(Image image) {
    if (image.empty())
        return nullptr;
    // Read before the lambda moves the image away.
    const Size size = image.size();
    return std::make_shared<Texture>("", size, [image = std::move(image)] { return image; });
}

Image Texture::pixels() const {
    return makePixels();
}

Image::Bands Texture::pixelsInBands(int rows, const Image::BandTaker& take) const {
    return makeBands ? makeBands(rows, take) : Image::Bands::unsuited;
}

SpriteFrame::SpriteFrame(TexturePtr whole) : texture(std::move(whole)) {
    if (texture) {
        area = {{}, texture->size()};
        name = texture->name();
    }
}

SpriteFrame::SpriteFrame(TexturePtr texture, Rect area, std::string name)
    : texture(std::move(texture)), area(area), name(std::move(name)) {}

SpriteFrame SpriteFrame::named(std::string_view name) {
    if (name.empty())
        return {};
    // A picture file wins over a sheet's frame of the same name.
    if (const SpriteFrame* frame = frameCache().find(name); frame && !files().exists(name))
        return *frame;
    SpriteFrame whole(textureCache().load(name));
    // The cached texture may have been loaded under another form of its path.
    if (whole)
        whole.name = name;
    return whole;
}

SpriteFrame SpriteFrame::part(const Rect& within) const {
    // Not cut to the frame: (5, 5) within a frame at (100, 40) starts at (105, 45).
    return {texture, {area.origin() + within.origin(), within.size()}, name};
}

} // namespace nivaro
