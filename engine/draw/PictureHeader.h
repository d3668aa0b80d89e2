#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nivaro {

/// The most pixels that a picture is decoded to, as a phone can hold a few of them. A JPEG is decoded smaller.
constexpr std::int64_t largestDecodedPicture = 16'000'000;

/// What the first bytes of a PNG or JPEG file say.
struct PictureHeader {
    /// As stored, before any turning.
    int width = 0;
    int height = 0;
    /// How a photo is to be turned and mirrored, as Exif numbers it from 1 to 8.
    int orientation = 1;
    /// A JPEG made for print, with four inks in place of three colours.
    bool isCmyk = false;
    /// A PNG of grey alone or grey and alpha, which decodes to white, black and the greys between.
    bool isGrey = false;
    /// A JPEG, or a PNG of colour or grey without alpha or a see-through colour: every pixel decodes opaque. False
    /// where the bytes given end before the PNG's pixels begin.
    bool isOpaque = false;

    bool isOnItsSide() const { return orientation > 4; }
};

/// Nothing for other kinds of file, and for pictures too large to decode safely: a PNG above the budget, which is
/// decoded whole.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

bool isPng(std::string_view bytes);
/// Whether it is a PNG that ends before its closing chunk. The decoder would read on for ever.
bool isCutShort(std::string_view bytes);

} // namespace nivaro
