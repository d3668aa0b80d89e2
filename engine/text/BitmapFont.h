#pragma once

#include "engine/core/Geometry.h"
#include "engine/io/JsonReader.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace nivaro {

/// A font whose characters are rectangles of one picture, as a ".fnt" file describes them (docs/formats.md). Its
/// measures are pixels of the picture, which are points at scale 1.
struct BitmapFont {
    struct Glyph {
        /// In the picture, from its top left corner.
        Rect area;
        /// Where the area's top left corner goes, from the pen at the top of the line, y growing downwards.
        Vec2 offset;
        /// How far the pen moves on.
        float advance = 0;
    };

    /// The picture file: the full path once the font is loaded, else as the file names it.
    std::string picture;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    /// Added to the advance of the first character of each pair.
    std::map<std::pair<char32_t, char32_t>, float> kernings;

    static Parsed<BitmapFont> parse(std::string_view text);
    /// One glyph for each cell of a picture that is cut into rows of equal cells, from `first` on.
    static BitmapFont fromCells(std::string picture, Size pictureSize, Size cell, char32_t first);

    float kerning(char32_t left, char32_t right) const;
};

/// Each ".fnt" file parsed once. A missing or damaged file is reported and gives null.
class BitmapFonts {
public:
    std::shared_ptr<const BitmapFont> load(std::string_view file);

private:
    /// By full path.
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> fonts;
};

BitmapFonts& bitmapFonts();

} // namespace nivaro
