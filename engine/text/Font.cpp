/*
 * Finds font files by name, opens them with FreeType and turns their glyphs into pictures. A name
 * is resolved to a path, and each path is opened once. A font caches its character lookups and its
 * pictures. Measures are read in unscaled font units and divided by the em, so they do not depend
 * on the pixel size that rasterising last set on the shared face.
 */
#include "engine/text/Font.h"

#include "engine/core/Services.h"
#include "engine/draw/Image.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <filesystem>

namespace nivaro {
namespace {

constexpr const char* indexFile = "fonts/fonts.json";
/// Resizing the window or scaling a label asks for ever new sizes.
constexpr std::size_t mostPictures = 4096;
/// Clear pixels round a glyph, so that it stays smooth when turned or scaled.
constexpr int margin = 1;
/// FreeType counts in 64ths of a pixel.
constexpr int subpixels = 64;

// Drops the folder and the case: "fonts/ArialRounded.ttf" becomes "arialrounded.ttf". Without a
// slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
std::string lookupName(std::string_view name) {
    std::string key(name.substr(name.rfind('/') + 1));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

// Replaces the glyph by its outer border, which fills to the grown shape, and frees the old one.
// If no stroker can be made, the glyph stays as it was.
void grow(FT_Library library, FT_Glyph& glyph, int pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, pixels * subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Image whiteWhereCovered(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    // Checked before the margin is added, or a space would become a small clear picture instead of
    // an empty one.
    if (width == 0 || height == 0)
        return {};
    Image image(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are `pitch` bytes apart, which can be more than the width.
            const int coverage = bitmap.buffer[y * bitmap.pitch + x];
            // Equal channels are white with premultiplied alpha, so a tint can give the glyph its
            // colour.
            image.at(x + margin, y + margin) = {coverage, coverage, coverage, coverage};
        }
    return image;
}

} // namespace

std::shared_ptr<Font> Font::open(std::shared_ptr<FT_LibraryRec_> library, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &face) != 0)
        return nullptr;
    auto font = std::make_shared<Font>();
    font->library = std::move(library);
    // The face gets its owner before the scalable check, so a rejected one is freed too. The font
    // also holds the library, which must outlive its faces.
    font->face = {face, FT_Done_Face};
    return FT_IS_SCALABLE(face) ? font : nullptr;
}

Font::Glyph Font::glyph(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    // Missing characters are remembered as well, with index 0. An advance of 1024 units in an em
    // of 2048 is kept as 0.5.
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(face.get(), character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face.get(), index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, static_cast<float>(advance) / face->units_per_EM};
    }
    return entry->second;
}

float Font::kerning(unsigned left, unsigned right) const {
    FT_Vector distance{};
    FT_Get_Kerning(face.get(), left, right, FT_KERNING_UNSCALED, &distance);
    return static_cast<float>(distance.x) / face->units_per_EM;
}

float Font::lineHeight() const {
    return static_cast<float>(face->height) / face->units_per_EM;
}

// Splits the line's spare height evenly above and below the glyphs. With height 1200, ascender
// 900, descender -200 and an em of 1000, 100 units are spare, so the baseline lies 50 + 900 = 950
// units down, or 0.95.
float Font::ascent() const {
    return static_cast<float>(face->height + face->ascender + face->descender) / 2 / face->units_per_EM;
}

GlyphPicture Font::picture(unsigned index, int pixelSize, int outline) {
    // Emptying comes before the insertion, so the new entry survives. Callers hold copies, not
    // references into the map.
    if (pictures.size() >= mostPictures)
        pictures.clear();
    const auto [entry, isNew] = pictures.try_emplace({index, pixelSize, outline});
    GlyphPicture& picture = entry->second;
    // The texture gets the size and a function that rasterises the glyph again, not this image.
    // The weak pointer keeps a texture from holding its font alive; once the font is gone the
    // function gives an empty image. Empty results stay cached, so spaces are not tried again.
    if (const Image image = isNew ? rasterise(index, pixelSize, outline, &picture.corner) : Image(); !image.empty())
        picture.frame = std::make_shared<Texture>("", image.size(), [=, weak = weak_from_this()] {
            const auto font = weak.lock();
            return font ? font->rasterise(index, pixelSize, outline) : Image();
        });
    return picture;
}

Image Font::rasterise(unsigned index, int pixelSize, int outline, Vec2* corner) const {
    FT_Glyph glyph = nullptr;
    // The size belongs to the face, which all sizes share, so it is set on every call. Embedded
    // bitmaps are refused because the stroker needs outlines.
    if (FT_Set_Pixel_Sizes(face.get(), 0, pixelSize) != 0 ||
        FT_Load_Glyph(face.get(), index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (outline > 0)
        grow(library.get(), glyph, outline);
    Image image;
    // On success this frees the outline and puts the bitmap glyph in its place, so the one
    // `FT_Done_Glyph` below fits both outcomes.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        image = whiteWhereCovered(rendered.bitmap);
        // `top` counts upwards from the baseline to the bitmap's top row. With left 1, top 10 and
        // 12 rows the image is 14 high, and the corner is {0, 10 + 1 - 14} = {0, -3}.
        if (corner)
            *corner = {rendered.left - margin, rendered.top + margin - image.height()};
    }
    FT_Done_Glyph(glyph);
    return image;
}

FontLibrary& fontLibrary() {
    return service<FontLibrary>();
}

FontLibrary::FontLibrary() {
    FT_Library handle = nullptr;
    if (FT_Init_FreeType(&handle) == 0)
        library = {handle, FT_Done_FreeType};
    const std::string folder = files().packagePath() + "fonts/";
    std::error_code error;
    // Each file is known with and without its extension. The names in the index are added
    // afterwards and so win over file names. The error code lets a missing folder pass without an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        paths[lookupName(entry.path().filename().native())] = entry.path();
        paths[lookupName(entry.path().stem().native())] = entry.path();
    }
    const std::string fault = JsonReader::parse(files().read(indexFile).value_or(""), [&](const JsonReader& root) {
        defaultName = root["default"].text();
        fallbackName = root["fallback"].text();
        for (const JsonReader& name : root["names"].members())
            paths[lookupName(name.key())] = folder + name.text();
    });
    if (!fault.empty())
        files().reportMissing(indexFile);
}

std::shared_ptr<Font> FontLibrary::find(std::string_view name) {
    const auto font = open(name);
    return font ? font : open(defaultName);
}

std::shared_ptr<Font> FontLibrary::open(std::string_view name) {
    const auto known = paths.find(lookupName(name));
    const std::string path = known != paths.end() ? known->second : files().fullPath(name);
    if (path.empty())
        return nullptr;
    // Keyed by path, so several names share one font. A failed open leaves a null entry, which is
    // reported only the first time.
    const auto [entry, isNew] = opened.try_emplace(path);
    if (isNew && !(entry->second = Font::open(library, path)))
        files().reportMissing(name);
    return entry->second;
}

} // namespace nivaro
