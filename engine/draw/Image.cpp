#include "engine/draw/Image.h"

#include "engine/draw/ColorMath.h"
#include "engine/draw/PictureHeader.h"
#include "engine/io/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <filesystem>

namespace nivaro {
namespace {

constexpr int jpegQuality = 92;
/// Bytes. A larger file is no photo, and is not even read.
constexpr std::uintmax_t largestFile = 256 << 20;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

template <class PixelAt>
Image averaged(int width, int height, int factor, PixelAt pixelAt) {
    Image result((width + factor - 1) / factor, (height + factor - 1) / factor);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) {
            int r = 0, g = 0, b = 0, a = 0, count = 0;
            for (int row = y * factor; row < std::min((y + 1) * factor, height); ++row)
                for (int column = x * factor; column < std::min((x + 1) * factor, width); ++column, ++count) {
                    const Color pixel = pixelAt(column, row);
                    r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
                }
            result.at(x, y) = {r / count, g / count, b / count, a / count};
        }
    return result;
}

/// Of a surface whose bytes are red, green, blue and, if there is a fourth, alpha or the inverted black ink.
template <int BytesPerPixel, bool Inks = false>
Image fromPixels(const SDL_Surface& surface) {
    const auto pixelAt = [bytes = static_cast<const std::uint8_t*>(surface.pixels),
                          pitch = static_cast<std::size_t>(surface.pitch)](int x, int y) {
        const std::uint8_t* from = bytes + y * pitch + x * BytesPerPixel;
        Color pixel = colors::black;
        pixel.r = from[0], pixel.g = from[1], pixel.b = from[2];
        if constexpr (BytesPerPixel == 4)
            pixel.a = from[3];
        if constexpr (Inks)
            return premultiplied(pixel).withAlpha(255);
        return pixel.a == 255 ? pixel : pixel.a == 0 ? colors::clear : premultiplied(pixel);
    };
    const int width = surface.w, height = surface.h;
    if (const int factor = (std::max(width, height) + Image::maxSide - 1) / Image::maxSide; factor > 1)
        return averaged(width, height, factor, pixelAt);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        Color* row = &image.at(0, y);
        for (int x = 0; x < width; ++x)
            row[x] = pixelAt(x, y);
    }
    return image;
}

Image fromSurface(Surface surface, bool isCmyk) {
    // A photo is read as it is, since a converted copy would double the memory that it takes.
    const bool plainRgb = surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get());
    // The decoder passes the inks on as the file has them, inverted, and calls the black one alpha.
    const bool inks = isCmyk && surface->format->BytesPerPixel == 4;
    if (!plainRgb && !inks && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    if (inks)
        return fromPixels<4, true>(*surface);
    return plainRgb ? fromPixels<3>(*surface) : fromPixels<4>(*surface);
}

Image upright(Image stored, const PictureHeader& header) {
    const int orientation = header.orientation;
    if (orientation == 1)
        return stored;
    const bool mirrorsX = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
    const bool mirrorsY = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    const int width = stored.width(), height = stored.height();
    Image result = header.isOnItsSide() ? Image(height, width) : Image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            (header.isOnItsSide() ? result.at(y, x) : result.at(x, y)) =
                stored.at(mirrorsX ? width - 1 - x : x, mirrorsY ? height - 1 - y : y);
    return result;
}

/// Empty when it fails.
std::string encode(std::vector<Color> pixels, int width, int height, bool asPng) {
    if (asPng)
        std::transform(pixels.begin(), pixels.end(), pixels.begin(), unpremultiplied);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    const bool encoded = surface && (asPng ? IMG_SavePNG_RW(surface.get(), &stream, 0)
                                           : IMG_SaveJPG_RW(surface.get(), &stream, 0, jpegQuality)) == 0;
    return encoded ? bytes : std::string();
}

} // namespace

Image::Image(int width, int height, Color fill) {
    if (width <= 0 || height <= 0)
        return;
    width_ = width;
    height_ = height;
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

std::optional<Size> Image::measure(std::string_view bytes) {
    const auto header = readPictureHeader(bytes);
    if (!header)
        return std::nullopt;
    return header->isOnItsSide() ? Size{header->height, header->width} : Size{header->width, header->height};
}

Image Image::decode(std::string_view bytes) {
    const auto header = readPictureHeader(bytes);
    if (!header || isCutShort(bytes) || bytes.size() > INT_MAX)
        return {};
    // Left to guess the kind, the library could pick another decoder, for which the header's size does not hold.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return {};
    Surface surface(isPng(bytes) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    return surface ? upright(fromSurface(std::move(surface), header->isCmyk), *header) : Image();
}

Image Image::load(std::string_view file) {
    std::error_code absent;
    if (std::filesystem::file_size(files().fullPath(file), absent) > largestFile)
        return {};
    return decode(files().read(file).value_or(""));
}

bool Image::save(std::string_view path, Format format) const {
    if (empty())
        return false;
    const std::string bytes = encode(pixels, width_, height_, format == Format::Png);
    return !bytes.empty() && files().write(path, bytes);
}

bool Image::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Color pixel) { return pixel.a == 255; });
}

Image Image::shrunk(int factor) const {
    return averaged(width_, height_, std::max(factor, 1), [this](int x, int y) { return at(x, y); });
}

} // namespace nivaro
