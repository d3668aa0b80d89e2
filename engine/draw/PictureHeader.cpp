/*
 * Reads a picture's size and a few traits from its first bytes, without decoding pixels. PNG
 * fields lie at fixed places, while a JPEG is walked segment by segment up to its frame. Both read
 * through `number`, which gives 0 past the end, and pass their size through `checked`, which
 * refuses 0, so a header cut before its size gives no result.
 */
#include "engine/draw/PictureHeader.h"

#include <cstdint>

namespace nivaro {
namespace {

using namespace std::string_view_literals;

constexpr std::int64_t maxSide = 32768;
/// A JPEG is decoded at a fraction of this.
constexpr std::int64_t maxJpegPixels = 72'000'000;
// It includes the length and name of the first chunk, so the width always follows at byte 16 and
// the height at byte 20.
constexpr auto pngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;

/// Zero where the bytes run out.
std::uint32_t number(std::string_view bytes, std::size_t at, std::size_t length, bool bigEndian = true) {
    if (at + length > bytes.size())
        return 0;
    std::uint32_t value = 0;
    // The bytes 1, 2 give 258 big-endian and 513 little-endian.
    for (std::size_t i = 0; i < length; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : length - 1 - i)]);
    return value;
}

std::optional<PictureHeader> checked(std::int64_t width, std::int64_t height, std::int64_t mostPixels,
                                     int orientation = 1, bool isCmyk = false) {
    // For a JPEG, 10000 by 7200 is just allowed and one more row is not. The 64-bit product cannot
    // overflow.
    if (width < 1 || height < 1 || width > maxSide || height > maxSide || width * height > mostPixels)
        return std::nullopt;
    return PictureHeader{static_cast<int>(width), static_cast<int>(height), orientation, isCmyk};
}

// Offsets count from the start of `tiff`, whose first letters tell the byte order. A directory
// beyond the end reads as having no entries, which gives 1, as does a value outside 1 to 8.
int exifOrientation(std::string_view tiff) {
    constexpr std::uint32_t orientationTag = 0x112;
    constexpr std::size_t entrySize = 12;
    const bool bigEndian = tiff.starts_with("MM");
    const std::size_t directory = number(tiff, 4, 4, bigEndian);
    for (std::size_t i = 0; i < number(tiff, directory, 2, bigEndian); ++i) {
        const std::size_t entry = directory + 2 + i * entrySize;
        const std::uint32_t value = number(tiff, entry + 8, 2, bigEndian);
        if (number(tiff, entry, 2, bigEndian) == orientationTag && value >= 1 && value <= 8)
            return static_cast<int>(value);
    }
    return 1;
}

std::optional<PictureHeader> readJpeg(std::string_view bytes) {
    constexpr std::uint32_t padding = 0xff, exifMarker = 0xe1, firstFrameMarker = 0xc0, lastFrameMarker = 0xc2;
    constexpr auto exif = "Exif\0\0"sv;
    int orientation = 1;
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && number(bytes, at, 1) == padding) {
        const std::uint32_t marker = number(bytes, at + 1, 1);
        // Markers may be padded with extra 0xff bytes; one step on, the next of them is tried as
        // the marker's start.
        if (marker == padding) {
            ++at;
            continue;
        }
        const std::size_t length = number(bytes, at + 2, 2);
        // The decoder reads markers without a length, and other kinds of frame, its own way: it could find another
        // size.
        const bool plainSegment = marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker >= 0xe0;
        // The frame ends the walk, so only an orientation that stands before it counts.
        if (marker >= firstFrameMarker && marker <= lastFrameMarker)
            return checked(number(bytes, at + 7, 2), number(bytes, at + 5, 2), maxJpegPixels, orientation,
                           number(bytes, at + 9, 1) == 4);
        if (!plainSegment || length < 2)
            break;
        // The length counts its own two bytes: 16 means 14 of content, and the next marker 18
        // bytes on. Below 2 the subtraction would wrap.
        const std::string_view content = bytes.substr(at + 4, length - 2);
        if (marker == exifMarker && content.starts_with(exif))
            orientation = exifOrientation(content.substr(exif.size()));
        at += 2 + length;
    }
    return std::nullopt;
}

/// Whether a PNG of a type without alpha says nothing of a see-through colour before its pixels.
bool lacksSeeThroughColour(std::string_view png) {
    constexpr std::size_t firstChunk = 8, emptyChunk = 12;
    // A first chunk with 13 bytes of content puts the next at 8 + 12 + 13 = 33.
    for (std::uint64_t at = firstChunk; at + emptyChunk <= png.size(); at += emptyChunk + number(png, at, 4)) {
        const std::string_view kind = png.substr(at + 4, 4);
        if (kind == "tRNS")
            return false;
        if (kind == "IDAT")
            return true;
    }
    // The bytes ended before either chunk, so nothing is promised and the picture does not count
    // as opaque.
    return false;
}

} // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
    constexpr std::size_t colourTypeAt = 25;
    constexpr std::uint32_t grey = 0, colour = 2, greyAndAlpha = 4;
    if (isPng(bytes)) {
        auto header = checked(number(bytes, 16, 4), number(bytes, 20, 4), largestDecodedPicture);
        if (header && bytes.size() > colourTypeAt) {
            const std::uint32_t colourType = number(bytes, colourTypeAt, 1);
            header->isGrey = colourType == grey || colourType == greyAndAlpha;
            // Other colour types, such as a palette, are left as not opaque without a look at
            // their chunks.
            header->isOpaque = (colourType == grey || colourType == colour) && lacksSeeThroughColour(bytes);
        }
        return header;
    }
    if (bytes.starts_with("\xff\xd8")) {
        auto header = readJpeg(bytes);
        if (header)
            header->isOpaque = true;
        return header;
    }
    return std::nullopt;
}

bool isPng(std::string_view bytes) {
    return bytes.starts_with(pngStart);
}

// Walks the chunks to a whole, empty `IEND`. A chunk that claims more than the bytes hold carries
// the walk past the end, which counts as cut. For anything but a PNG the answer is false, which
// says nothing about its end.
bool isCutShort(std::string_view bytes) {
    // A chunk is its length, its name, its content and a checksum.
    constexpr std::size_t firstChunk = 8, emptyChunk = 12;
    if (!isPng(bytes))
        return false;
    for (std::uint64_t at = firstChunk; at + emptyChunk <= bytes.size(); at += emptyChunk + number(bytes, at, 4))
        if (bytes.substr(at, 8) == "\0\0\0\0IEND"sv)
            return false;
    return true;
}

} // namespace nivaro
