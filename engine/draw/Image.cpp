#include "engine/draw/Image.h"

#include "engine/core/LoadedLibrary.h"
#include "engine/draw/ColorMath.h"
#include "engine/draw/PictureHeader.h"
#include "engine/io/Files.h"

#include <SDL_image.h>
// The JPEG library's header needs the C library's FILE before it.
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <sys/mman.h>
#include <turbojpeg.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <span>
#include <utility>

namespace nivaro {
namespace {

constexpr int jpegQuality = 92;
/// Bytes. A larger file is no photo, and is not even read.
constexpr std::uintmax_t largestFile = 256 << 20;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// SDL_image, loaded when a picture is saved or a rare PNG needs its decoder: it brings the TIFF, WebP and JPEG
/// libraries and theirs, which would otherwise be loaded and bound before the first frame.
class PictureLibrary {
    const LoadedLibrary library{"libSDL2_image-2.0.so.0"};

public:
    decltype(&IMG_LoadPNG_RW) loadPng = library.find<decltype(IMG_LoadPNG_RW)>("IMG_LoadPNG_RW");
    decltype(&IMG_SavePNG_RW) savePng = library.find<decltype(IMG_SavePNG_RW)>("IMG_SavePNG_RW");
    decltype(&IMG_SaveJPG_RW) saveJpeg = library.find<decltype(IMG_SaveJPG_RW)>("IMG_SaveJPG_RW");
};

/// Loaded at the first call, on whichever thread makes it.
const PictureLibrary& pictureLibrary() {
    static const PictureLibrary loaded;
    return loaded;
}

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

/// Decoded pixels, row by row from the top left.
struct PixelRows {
    const std::uint8_t* bytes;
    std::size_t pitch;
    int width;
    int height;
};

PixelRows rowsOf(const SDL_Surface& surface) {
    return {static_cast<const std::uint8_t*>(surface.pixels), static_cast<std::size_t>(surface.pitch), surface.w,
            surface.h};
}

/// Of pixels whose bytes are red, green, blue and, if there is a fourth, alpha or the inverted black ink.
template <int BytesPerPixel, bool Inks = false>
Image fromPixels(const PixelRows& surface) {
    const auto pixelAt = [bytes = surface.bytes, pitch = surface.pitch](int x, int y) {
        const std::uint8_t* from = bytes + y * pitch + x * BytesPerPixel;
        Color pixel = colors::black;
        pixel.r = from[0], pixel.g = from[1], pixel.b = from[2];
        if constexpr (BytesPerPixel == 4)
            pixel.a = from[3];
        if constexpr (Inks)
            return premultiplied(pixel).withAlpha(255);
        return pixel.a == 255 ? pixel : pixel.a == 0 ? colors::clear : premultiplied(pixel);
    };
    const int width = surface.width, height = surface.height;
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

using Decompressor = std::unique_ptr<void, decltype([](tjhandle handle) { tjDestroy(handle); })>;

/// The largest of the factors by which the decoder shrinks cheaply that still leaves at least `fitting` either way,
/// or a larger one while the pixels would be more than the budget.
int reductionFor(int width, int height, Size fitting) {
    constexpr int largestReduction = 8;
    const auto side = [](int length, int reduction) { return (length + reduction - 1) / reduction; };
    const auto fits = [&](int reduction) {
        return static_cast<float>(side(width, reduction)) >= fitting.width &&
               static_cast<float>(side(height, reduction)) >= fitting.height;
    };
    const auto withinBudget = [&](int reduction) {
        return std::int64_t{side(width, reduction)} * side(height, reduction) <= largestDecodedPicture;
    };
    int reduction = 1;
    while (reduction < largestReduction && fits(reduction * 2))
        reduction *= 2;
    while (reduction < largestReduction && !withinBudget(reduction))
        reduction *= 2;
    return reduction;
}

Image decodeJpeg(std::string_view bytes, const PictureHeader& header, Size fitting) {
    const Decompressor decompressor(tjInitDecompress());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (!decompressor ||
        tjDecompressHeader3(decompressor.get(), data, size, &width, &height, &subsampling, &colorspace) != 0)
        return {};
    // The decoder may have read the frame otherwise than the header did, and the budget holds for what it reads.
    if (width != header.width || height != header.height)
        return {};
    const int reduction =
        reductionFor(width, height, header.isOnItsSide() ? Size{fitting.height, fitting.width} : fitting);
    const tjscalingfactor factor{1, reduction};
    const int scaledWidth = TJSCALED(width, factor), scaledHeight = TJSCALED(height, factor);
    // The decoder cannot turn four inks into colours, which `fromPixels` does.
    const bool inks = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
    // A file that ends early would be filled out with grey, and one that breaks a rule may be worse: both are refused.
    constexpr int flags = TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE | TJFLAG_STOPONWARNING;
    // Straight into the picture when there is nothing left to shrink or convert: a copy would take as many fresh
    // pages again, which the kernel clears one by one at about what the decoding costs.
    if (!inks && std::max(scaledWidth, scaledHeight) <= Image::maxSide) {
        static_assert(sizeof(Color) == 4);
        Image image(scaledWidth, scaledHeight);
        if (tjDecompress2(decompressor.get(), data, size, reinterpret_cast<unsigned char*>(&image.at(0, 0)),
                          scaledWidth, scaledWidth * static_cast<int>(sizeof(Color)), scaledHeight, TJPF_RGBA,
                          flags) != 0)
            return {};
        return image;
    }
    const int bytesPerPixel = inks ? 4 : 3;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(scaledWidth) * scaledHeight * bytesPerPixel);
    if (tjDecompress2(decompressor.get(), data, size, pixels.data(), scaledWidth, scaledWidth * bytesPerPixel,
                      scaledHeight, inks ? TJPF_CMYK : TJPF_RGB, flags) != 0)
        return {};
    const PixelRows rows{pixels.data(), static_cast<std::size_t>(scaledWidth) * bytesPerPixel, scaledWidth,
                         scaledHeight};
    return inks ? fromPixels<4, true>(rows) : fromPixels<3>(rows);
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
        return fromPixels<4, true>(rowsOf(*surface));
    return plainRgb ? fromPixels<3>(rowsOf(*surface)) : fromPixels<4>(rowsOf(*surface));
}

/// Through a surface of the decoder's own, at the cost of a copy.
Image decodePngAsSurface(std::string_view bytes, const PictureHeader& header) {
    // Left to guess the kind, the library could pick another decoder, for which the header's size does not hold.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return {};
    Surface surface(pictureLibrary().loadPng ? pictureLibrary().loadPng(stream) : nullptr);
    SDL_RWclose(stream);
    return surface ? fromSurface(std::move(surface), header.isCmyk) : Image();
}

/// Whether `decodePng` would convert a PNG's light: one of 16 bits a channel, which it takes for linear light, or one
/// with a gamma of its own. Such a picture is shown with the values that it stores, as every other one is.
bool wantsLightConverted(std::string_view bytes) {
    constexpr std::size_t signature = 8, depthAt = 24, chunkFrame = 12;
    if (bytes.size() <= depthAt || static_cast<std::uint8_t>(bytes[depthAt]) == 16)
        return true;
    for (std::size_t at = signature; at + chunkFrame <= bytes.size();) {
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IDAT")
            return false;
        if (type == "gAMA")
            return true;
        std::size_t length = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            length = length << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
        at += chunkFrame + length;
    }
    return false;
}

/// Decoded straight into the picture, whose alpha is then premultiplied where it lies: a copy would take as many
/// fresh pages again, which the kernel clears one by one at a cost near that of the decoding.
Image decodePng(std::string_view bytes, const PictureHeader& header) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return {};
    // The budget holds for what the decoder reads.
    if (std::cmp_not_equal(png.width, header.width) || std::cmp_not_equal(png.height, header.height)) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    static_assert(sizeof(Color) == 4);
    Image image(header.width, header.height);
    if (!png_image_finish_read(&png, nullptr, &image.at(0, 0), image.width() * 4, nullptr))
        return {};
    for (int y = 0; y < image.height(); ++y) {
        Color* row = &image.at(0, y);
        for (int x = 0; x < image.width(); ++x)
            if (const Color pixel = row[x]; pixel.a != 255)
                row[x] = pixel.a == 0 ? colors::clear : premultiplied(pixel);
    }
    if (const int factor = (std::max(image.width(), image.height()) + Image::maxSide - 1) / Image::maxSide; factor > 1)
        return image.shrunk(factor);
    return image;
}

/// Where libpng reads a file in memory from.
struct MemorySource {
    const char* next;
    std::size_t left;
};

void readFromMemory(png_structp png, png_bytep into, png_size_t count) {
    auto& source = *static_cast<MemorySource*>(png_get_io_ptr(png));
    if (count > source.left)
        png_error(png, "the file is cut short");
    std::memcpy(into, source.next, count);
    source.next += count;
    source.left -= count;
}

/// The JPEG decoder's row by row interface, from the same decoder as `decodeJpeg`'s, loaded when a JPEG first goes
/// into GL, since no launch needs it. Without it a JPEG is decoded whole.
class JpegRows {
public:
    const LoadedLibrary library{"libjpeg.so.62"};
    decltype(&jpeg_std_error) standardErrors = library.find<decltype(jpeg_std_error)>("jpeg_std_error");
    decltype(&jpeg_CreateDecompress) create = library.find<decltype(jpeg_CreateDecompress)>("jpeg_CreateDecompress");
    decltype(&jpeg_destroy_decompress) destroy =
        library.find<decltype(jpeg_destroy_decompress)>("jpeg_destroy_decompress");
    decltype(&jpeg_mem_src) readFrom = library.find<decltype(jpeg_mem_src)>("jpeg_mem_src");
    decltype(&jpeg_read_header) readHeader = library.find<decltype(jpeg_read_header)>("jpeg_read_header");
    decltype(&jpeg_start_decompress) start = library.find<decltype(jpeg_start_decompress)>("jpeg_start_decompress");
    decltype(&jpeg_read_scanlines) readRows = library.find<decltype(jpeg_read_scanlines)>("jpeg_read_scanlines");
    decltype(&jpeg_finish_decompress) finish = library.find<decltype(jpeg_finish_decompress)>("jpeg_finish_decompress");

    bool isLoaded() const {
        return standardErrors && create && destroy && readFrom && readHeader && start && readRows && finish;
    }
};

const JpegRows& jpegRows() {
    static const JpegRows loaded;
    return loaded;
}

/// The decoder's errors, and its warnings as `decodeJpeg` takes them, jump back to where the decoding began.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void jumpBack(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->back, 1);
}

void jumpBackOnWarning(j_common_ptr decoder, int level) {
    if (level < 0)
        jumpBack(decoder);
}

/// Decodes into `band`, a band of `rows` rows whose starts it keeps in `starts`. An error jumps back here past every
/// frame in between, so nothing here may need destroying: what lives through the decoding is the caller's.
bool readJpegBands(jpeg_decompress_struct& decoder, JpegErrors& errors, std::string_view bytes,
                   const PictureHeader& header, int rows, std::vector<Color>& band, std::vector<JSAMPROW>& starts,
                   const Image::BandTaker& take, bool& suited) {
    const JpegRows& library = jpegRows();
    if (setjmp(errors.back))
        return false;
    library.readFrom(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
    library.readHeader(&decoder, TRUE);
    // As `decodeJpeg` decodes at its own size, which gives the same pixels.
    suited = static_cast<int>(decoder.image_width) == header.width &&
             static_cast<int>(decoder.image_height) == header.height && decoder.jpeg_color_space != JCS_CMYK &&
             decoder.jpeg_color_space != JCS_YCCK &&
             reductionFor(header.width, header.height, {Image::maxSide, Image::maxSide}) == 1;
    if (!suited)
        return false;
    decoder.out_color_space = JCS_EXT_RGBA;
    decoder.dct_method = JDCT_IFAST;
    decoder.do_fancy_upsampling = FALSE;
    library.start(&decoder);
    const auto width = static_cast<std::size_t>(header.width);
    band.resize(static_cast<std::size_t>(std::min(rows, header.height)) * width);
    starts.resize(band.size() / width);
    for (std::size_t row = 0; row < starts.size(); ++row)
        starts[row] = reinterpret_cast<JSAMPROW>(&band[row * width]);
    const Size whole{static_cast<float>(header.width), static_cast<float>(header.height)};
    for (int top = 0; top < header.height; top += rows) {
        const int count = std::min(rows, header.height - top);
        for (int read = 0; read < count;)
            read += static_cast<int>(library.readRows(&decoder, &starts[static_cast<std::size_t>(read)],
                                                      static_cast<JDIMENSION>(count - read)));
        take(whole, top, count, band.data());
    }
    // The rest of the file, to its end, as `decodeJpeg` reads it, whose warnings there refuse the picture too.
    library.finish(&decoder);
    return true;
}

Image::Bands decodeJpegInBands(std::string_view bytes, const PictureHeader& header, int rows,
                               const Image::BandTaker& take) {
    const JpegRows& library = jpegRows();
    if (!library.isLoaded())
        return Image::Bands::unsuited;
    // What `decodeJpeg` refuses from the frame alone, such as colour stored at a rate that it does not know, is left
    // to it.
    const Decompressor decompressor(tjInitDecompress());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (!decompressor ||
        tjDecompressHeader3(decompressor.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<unsigned long>(bytes.size()), &width, &height, &subsampling, &colorspace) != 0)
        return Image::Bands::unsuited;
    JpegErrors errors{};
    jpeg_decompress_struct decoder{};
    decoder.err = library.standardErrors(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.emit_message = jumpBackOnWarning;
    library.create(&decoder, JPEG_LIB_VERSION, sizeof decoder);
    std::vector<Color> band;
    std::vector<JSAMPROW> starts;
    bool suited = true;
    const bool read = readJpegBands(decoder, errors, bytes, header, rows, band, starts, take, suited);
    library.destroy(&decoder);
    return !suited ? Image::Bands::unsuited : read ? Image::Bands::given : Image::Bands::damaged;
}

void ignoreWarning(png_structp, png_const_charp) {}

/// Reads the rows a band at a time into `band`, which has room for `rows` of them. An error in libpng jumps back
/// here past every frame in between, so nothing here may need destroying.
bool readBands(png_structp png, png_infop info, const PictureHeader& header, int rows, Color* band,
               const Image::BandTaker& take) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    if (std::cmp_not_equal(png_get_image_width(png, info), header.width) ||
        std::cmp_not_equal(png_get_image_height(png, info), header.height))
        return false;
    // Eight-bit colour without a transparent one, as most opaque pictures are stored, is read as it is and given its
    // alpha here, which takes a fraction of libpng's time for it and leaves nothing to premultiply.
    const bool opaqueColour = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB &&
                              png_get_bit_depth(png, info) == 8 && !png_get_valid(png, info, PNG_INFO_tRNS);
    // Otherwise as `decodePng` reads it: palettes, low depths and transparent colours spelt out, grey made colour, and
    // opaque alpha added where there is none.
    if (!opaqueColour) {
        png_set_expand(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
    png_read_update_info(png, info);
    const auto width = static_cast<std::size_t>(header.width);
    if (png_get_rowbytes(png, info) != width * (opaqueColour ? 3 : sizeof(Color)))
        return false;
    const Size whole{header.width, header.height};
    for (int top = 0; top < header.height; top += rows) {
        const int count = std::min(rows, header.height - top);
        for (int row = 0; row < count; ++row) {
            auto* bytes = reinterpret_cast<png_bytep>(band + static_cast<std::size_t>(row) * width);
            if (!opaqueColour) {
                png_read_row(png, bytes, nullptr);
                continue;
            }
            // Read into the row's last three quarters and spread out from its start: each pixel is written only
            // below where the next one is read from.
            const png_bytep from = bytes + width;
            png_read_row(png, from, nullptr);
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint8_t red = from[3 * x], green = from[3 * x + 1], blue = from[3 * x + 2];
                bytes[4 * x] = red;
                bytes[4 * x + 1] = green;
                bytes[4 * x + 2] = blue;
                bytes[4 * x + 3] = 255;
            }
        }
        if (!opaqueColour)
            for (Color& pixel : std::span(band, static_cast<std::size_t>(count) * width))
                if (pixel.a != 255)
                    pixel = pixel.a == 0 ? colors::clear : premultiplied(pixel);
        take(whole, top, count, band);
    }
    return true;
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
    const auto& codecs = pictureLibrary();
    const bool encoded = surface && codecs.savePng && codecs.saveJpeg &&
                         (asPng ? codecs.savePng(surface.get(), &stream, 0)
                                : codecs.saveJpeg(surface.get(), &stream, 0, jpegQuality)) == 0;
    return encoded ? bytes : std::string();
}

/// The size from which the C library maps a block of memory of its own.
constexpr std::size_t ownMapping = 2 << 20;

/// Maps a fresh block's pages ahead of its first write, which would otherwise stop at each page, a fault each, for the
/// kernel to hand it out.
void mapWhole(void* block, std::size_t bytes) {
    constexpr std::uintptr_t page = 4 << 10;
    const auto first = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / page * page;
    // A piece at a time, so that the address space's lock, which each call holds, is never held for long.
    constexpr std::uintptr_t piece = 64 * page;
    for (std::uintptr_t at = first; at < end; at += piece)
        madvise(reinterpret_cast<void*>(at), std::min(piece, end - at), MADV_POPULATE_WRITE);
}

} // namespace

Image::Image(int width, int height, Color fill) {
    if (width <= 0 || height <= 0)
        return;
    width_ = width;
    height_ = height;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (count * sizeof(Color) >= ownMapping) {
        pixels.reserve(count);
        mapWhole(pixels.data(), count * sizeof(Color));
    }
    pixels.assign(count, fill);
}

std::optional<Size> Image::measure(std::string_view bytes) {
    const auto header = readPictureHeader(bytes);
    if (!header)
        return std::nullopt;
    return header->isOnItsSide() ? Size{header->height, header->width} : Size{header->width, header->height};
}

Image Image::decode(std::string_view bytes, Size fitting) {
    const auto header = readPictureHeader(bytes);
    if (!header || isCutShort(bytes) || bytes.size() > INT_MAX)
        return {};
    if (!isPng(bytes))
        return upright(decodeJpeg(bytes, *header, fitting == Size{} ? Size{maxSide, maxSide} : fitting), *header);
    return upright(wantsLightConverted(bytes) ? decodePngAsSurface(bytes, *header) : decodePng(bytes, *header),
                   *header);
}

Image Image::load(std::string_view file, Size fitting) {
    std::error_code absent;
    if (std::filesystem::file_size(files().fullPath(file), absent) > largestFile)
        return {};
    return decode(files().read(file).value_or(""), fitting);
}

Image::Bands Image::decodeInBands(std::string_view bytes, int rows, const BandTaker& take) {
    constexpr std::size_t interlaceAt = 28;
    const auto header = readPictureHeader(bytes);
    if (!header || isCutShort(bytes) || header->orientation != 1 || std::max(header->width, header->height) > maxSide ||
        rows <= 0 || bytes.size() > INT_MAX)
        return Bands::unsuited;
    if (!isPng(bytes))
        return decodeJpegInBands(bytes, *header, rows, take);
    if (bytes.size() <= interlaceAt || bytes[interlaceAt] != 0 || wantsLightConverted(bytes))
        return Bands::unsuited;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Bands::damaged;
    }
    MemorySource source{bytes.data(), bytes.size()};
    png_set_read_fn(png, &source, readFromMemory);
    // Each chunk's checksum already covers the compressed bytes, so the stream's own is not worked out as well.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    std::vector<Color> band(static_cast<std::size_t>(std::min(rows, header->height)) * header->width);
    const bool read = readBands(png, info, *header, rows, band.data(), take);
    png_destroy_read_struct(&png, &info, nullptr);
    return read ? Bands::given : Bands::damaged;
}

Image::Bands Image::loadInBands(std::string_view file, int rows, const BandTaker& take) {
    std::error_code absent;
    if (std::filesystem::file_size(files().fullPath(file), absent) > largestFile)
        return Bands::unsuited;
    const auto bytes = files().read(file);
    return bytes ? decodeInBands(*bytes, rows, take) : Bands::unsuited;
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
