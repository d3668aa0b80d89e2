#include "engine/draw/TextureCache.h"

#include "engine/core/Services.h"
#include "engine/draw/Image.h"
#include "engine/draw/KeptPicture.h"
#include "engine/draw/PictureHeader.h"
#include "engine/io/Files.h"

#include <fstream>
#include <optional>
#include <utility>

namespace nivaro {
namespace {

/// Enough for the header of any picture that the package holds.
constexpr std::size_t headerBytes = 2048;

std::string keyOf(std::string_view file) {
    // A file that has been deleted can still be dropped by its path.
    return file.starts_with('/') ? std::string(file) : files().fullPath(file);
}

std::string readStart(const std::string& path) {
    std::string bytes(headerBytes, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), headerBytes);
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

/// Marked grey or opaque when its file says so.
TexturePtr marked(TexturePtr texture, std::string_view start) {
    if (const auto header = readPictureHeader(start)) {
        if (header->isGrey)
            texture->markGrey();
        if (header->isOpaque)
            texture->markOpaque();
    }
    return texture;
}

Image reportedIfEmpty(Image image, const std::string& name) {
    if (image.empty())
        files().reportMissing(name);
    return image;
}

/// A picture of the package, whose pixels are read again whenever they are asked for. Pixels decoded ahead go to the
/// first of those asks whole, which suits a picture that is decoded before it is needed.
TexturePtr openInPackage(const std::string& name, const std::string& path, std::optional<Image> decoded) {
    std::string start = readStart(path);
    auto size = Image::measure(start);
    if (!size && start.size() == headerBytes) {
        // A photo may carry more about itself than that before the part that tells its size.
        start = files().read(path).value_or("");
        size = Image::measure(start);
    }
    if (!size)
        return nullptr;
    auto ahead = std::make_shared<std::optional<Image>>(std::move(decoded));
    auto texture = std::make_shared<Texture>(
        name, *size,
        [=] { return reportedIfEmpty(*ahead ? *std::exchange(*ahead, std::nullopt) : Image::load(path), name); },
        [=](int rows, const Image::BandTaker& take) {
            if (*ahead)
                return Image::Bands::unsuited;
            const Image::Bands bands = Image::loadInBands(path, rows, take);
            if (bands == Image::Bands::damaged)
                files().reportMissing(name);
            return bands;
        });
    return marked(std::move(texture), start);
}

TexturePtr open(const std::string& name, const std::string& path) {
    if (path.starts_with(files().packagePath()))
        return openInPackage(name, path, std::nullopt);
    // Any other file may be changed or deleted while a node still shows it, so its bytes are kept.
    std::string bytes = files().read(path).value_or("");
    const auto size = Image::measure(bytes);
    if (!size)
        return nullptr;
    const std::string start = bytes.substr(0, headerBytes);
    auto texture = std::make_shared<Texture>(
        name, *size, [name, bytes = std::move(bytes)] { return reportedIfEmpty(Image::decode(bytes), name); });
    return marked(std::move(texture), start);
}

} // namespace

TextureCache& textureCache() {
    return service<TextureCache>();
}

TexturePtr TextureCache::load(std::string_view file) {
    if (TexturePtr loaded = find(file))
        return loaded;
    const std::string path = keyOf(file);
    TexturePtr texture = path.empty() ? nullptr : open(std::string(file), path);
    if (texture)
        textures.emplace(path, texture);
    else
        files().reportMissing(file);
    return texture;
}

TexturePtr TextureCache::decodeAhead(std::string_view file, const std::string& keptIn) {
    const std::string path = keyOf(file);
    if (find(file) || !path.starts_with(files().packagePath()))
        return load(file);
    TexturePtr texture = openInPackage(std::string(file), path, loadKept(path, keptIn));
    if (!texture)
        return load(file);
    textures.emplace(path, texture);
    return texture;
}

TexturePtr TextureCache::find(std::string_view file) const {
    const auto found = textures.find(keyOf(file));
    return found == textures.end() ? nullptr : found->second;
}

void TextureCache::remove(std::string_view file) {
    textures.erase(keyOf(file));
}

void TextureCache::removeUnused() {
    std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace nivaro
