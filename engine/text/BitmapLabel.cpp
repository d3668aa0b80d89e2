/*
 * Turns text into rectangles cut from one font picture and hands them to the draw list. A change
 * of text or font rebuilds every letter and the size at once, so drawing only walks a finished
 * list. Letters are first placed with y growing downwards, then turned upwards once the number of
 * lines, and so the total height, is known.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace nivaro {
namespace {

// Sides that do not meet give a width or height of 0, not a negative one. With x 60 and width 10
// against a picture 64 wide, 4 remain.
Rect overlap(const Rect& one, const Rect& other) {
    const float left = std::max(one.x, other.x), top = std::max(one.y, other.y);
    return {left, top, std::max(std::min(one.right(), other.right()) - left, 0.0f),
            std::max(std::min(one.top(), other.top()) - top, 0.0f)};
}

} // namespace

BitmapLabel::BitmapLabel(std::string text, std::string_view fontFile)
    : BitmapLabel(std::move(text), bitmapFonts().load(fontFile)) {}

// The text must be in place before the font is set, because setting the font lays the text out.
BitmapLabel::BitmapLabel(std::string text, std::shared_ptr<const BitmapFont> font) : text_(std::move(text)) {
    setAnchor(anchor::centre);
    setFont(std::move(font));
}

void BitmapLabel::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void BitmapLabel::setFont(std::string_view fontFile) {
    setFont(bitmapFonts().load(fontFile));
}

void BitmapLabel::setFont(std::shared_ptr<const BitmapFont> value) {
    font = std::move(value);
    picture = font && !font->picture.empty() ? SpriteFrame(textureCache().load(font->picture)) : SpriteFrame();
    layOut();
}

void BitmapLabel::layOut() {
    letters.clear();
    size_ = {};
    if (!font || text_.empty())
        return;
    struct Line {
        std::size_t firstLetter;
        float width;
    };
    // Starting with one line keeps `lines.back()` valid, and a line feed at the end still adds a
    // line's height.
    std::vector<Line> lines{{0, 0}};
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text_)) {
        if (character == U'\n') {
            lines.push_back({letters.size(), 0});
            pen = 0;
            previous = 0;
            continue;
        }
        const auto found = font->glyphs.find(character);
        // A character without a glyph leaves `previous` alone, so its neighbours are kerned as if
        // they touched.
        if (found == font->glyphs.end())
            continue;
        const BitmapFont::Glyph& glyph = found->second;
        pen += previous ? font->kerning(previous, character) : 0;
        // Tops are measured down from the first line's top for now, and turned upwards below.
        const Vec2 corner{pen + glyph.offset.x, (lines.size() - 1) * font->lineHeight + glyph.offset.y};
        letters.push_back({{corner, glyph.area.size()}, glyph.area});
        pen += glyph.advance;
        lines.back().width = std::max(pen, lines.back().width);
        previous = character;
    }
    for (const Line& line : lines)
        size_.width = std::max(size_.width, line.width);
    size_.height = lines.size() * font->lineHeight;
    const Rect whole{{}, picture ? picture.size() : Size{}};
    for (Letter& letter : letters) {
        // With two lines of 20, a glyph 10 high whose top is 23 down gets y = 40 - 23 - 10 = 7.
        letter.place.y = size_.height - letter.place.y - letter.place.height;
        // The place takes the clipped size too, so a cut glyph is not stretched. Without a picture
        // each letter shrinks to nothing, while the text keeps its size.
        letter.area = overlap(letter.area, whole);
        letter.place.width = letter.area.width;
        letter.place.height = letter.area.height;
    }
}

void BitmapLabel::draw(DrawList& list, const Matrix& toWorld) {
    const Color tint = shownColor();
    for (const Letter& letter : letters)
        list.picture(toWorld, letter.place, picture.part(letter.area), tint, {.smoothEdges = false});
}

// The font is built for this label alone and does not pass through the shared `bitmapFonts()`.
CharMapLabel::CharMapLabel(std::string text, std::string_view picture, Size cell, char32_t first)
    : BitmapLabel(std::move(text), [&] {
          const TexturePtr texture = picture.empty() ? nullptr : textureCache().load(picture);
          return std::make_shared<const BitmapFont>(
              BitmapFont::fromCells(std::string(picture), texture ? texture->size() : Size{}, cell, first));
      }()) {}

} // namespace nivaro
