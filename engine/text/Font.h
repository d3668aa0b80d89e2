#pragma once

#include "engine/draw/Texture.h"

#include <map>
#include <tuple>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace nivaro {

/// The picture of one character at one size.
struct GlyphPicture {
    /// Empty for a space.
    SpriteFrame frame;
    /// Its lower left corner, in pixels from the pen on the baseline.
    Vec2 corner;
};

/// One font file. Its measures are in ems, so they hold at any size and in any window.
class Font : public std::enable_shared_from_this<Font> {
public:
    struct Glyph {
        /// 0 when the font lacks the character.
        unsigned index = 0;
        float advance = 0;
    };

    /// Null when the file is no scalable font.
    static std::shared_ptr<Font> open(std::shared_ptr<FT_LibraryRec_> library, const std::string& path);

    Glyph glyph(char32_t character);
    float kerning(unsigned left, unsigned right) const;
    float lineHeight() const;
    /// From the top of a line down to its baseline.
    float ascent() const;
    /// With an outline it is the glyph grown by that many pixels all round.
    GlyphPicture picture(unsigned index, int pixelSize, int outline = 0);

private:
    Image rasterise(unsigned index, int pixelSize, int outline, Vec2* corner = nullptr) const;

    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::tuple<unsigned, int, int>, GlyphPicture> pictures;
};

/// The package's fonts, opened as they are asked for.
class FontLibrary {
public:
    FontLibrary();

    /// By file or system name in any case, else the default font. Null only when that is missing too.
    std::shared_ptr<Font> find(std::string_view name);
    /// The font for the characters that another lacks; null as above.
    std::shared_ptr<Font> fallback() { return find(fallbackName); }

private:
    std::shared_ptr<Font> open(std::string_view name);

    std::shared_ptr<FT_LibraryRec_> library;
    std::string defaultName;
    std::string fallbackName;
    /// Full paths by lower-case name.
    std::unordered_map<std::string, std::string> paths;
    std::unordered_map<std::string, std::shared_ptr<Font>> opened;
};

FontLibrary& fontLibrary();

} // namespace nivaro
