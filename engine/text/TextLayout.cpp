/*
 * Turns UTF-8 text into lines of placed glyphs. The constructor decodes the text, cuts it at line
 * feeds and has each paragraph shaped as one long line. From that line `fitting` tells how many
 * letters go next, and `lineOf` copies them out with positions that start at 0 again. Glyphs are
 * thus looked up and kerned once per paragraph, and wrapping only compares positions.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace nivaro {
namespace {

using Letter = TextLayout::Letter;

bool isIdeograph(char32_t character) {
    return character >= 0x2e80 && character != U'\ufffd';
}

bool canBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U" ,.!?:;)%，。、！？：；）》」』】”’…～";
    constexpr std::u32string_view neverLast = U"(（《「『【“‘";
    // A space may not come first, so after several spaces the break falls behind the last one.
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos)
        return false;
    return before == U' ' || before == U'-' || isIdeograph(before) || isIdeograph(after);
}

/// One paragraph on one line.
std::vector<Letter> shape(std::u32string_view paragraph, const std::shared_ptr<Font>& font, float fontSize) {
    std::vector<Letter> letters;
    float pen = 0;
    for (char32_t character : paragraph) {
        if (character == U'\t')
            character = U' ';
        if (character < U' ')
            continue;
        // Glyph index 0 sends the letter to the fallback font. Without a fallback it keeps the
        // glyph 0 of its own font.
        auto source = font->glyph(character).index != 0 ? font : fontLibrary().fallback();
        if (!source)
            source = font;
        const Font::Glyph glyph = source->glyph(character);
        // Glyph indices mean something only within their own font, so there is no kerning where
        // the font changes.
        if (!letters.empty() && letters.back().font == source)
            pen += source->kerning(letters.back().index, glyph.index) * fontSize;
        letters.push_back({character, std::move(source), glyph.index, pen, glyph.advance * fontSize});
        pen += letters.back().advance;
    }
    return letters;
}

/// How many letters go on the next line. A word that is too long by itself is cut.
std::size_t fitting(std::span<const Letter> letters, float width) {
    std::size_t lastBreak = 0;
    for (std::size_t i = 1; i < letters.size(); ++i) {
        if (canBreakBetween(letters[i - 1].character, letters[i].character))
            lastBreak = i;
        // A space may stick out, as `lineOf` drops it at a wrap. With letters 10 wide and a width
        // of 50, "abcd efgh" overflows at the e, which ends at 60, and 5 letters are returned.
        // Counting from 1 puts at least one letter on a line, without which the constructor's loop
        // would not end.
        if (letters[i].character != U' ' && letters[i].x + letters[i].advance - letters[0].x > width)
            return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

TextLayout::Line lineOf(std::span<const Letter> letters, bool wrapped) {
    while (wrapped && !letters.empty() && letters.back().character == U' ')
        letters = letters.first(letters.size() - 1);
    TextLayout::Line line{{letters.begin(), letters.end()}};
    for (Letter& letter : line.letters) {
        // `letters` still views the paragraph's own letters, so its first x stays put while the
        // copies change.
        letter.x -= letters[0].x;
        line.width = letter.x + letter.advance;
    }
    return line;
}

} // namespace

TextLayout::TextLayout(std::string_view text, std::string_view fontName, float fontSize, float wrapWidth) {
    // Written as a negation so that NaN is turned away too. The layout then has no lines and
    // measures 0.
    if (text.empty() || !(fontSize > 0) || !std::isfinite(fontSize))
        return;
    const auto font = fontLibrary().find(fontName);
    if (!font)
        return;
    lineHeight = std::ceil(font->lineHeight() * fontSize);
    ascent = font->ascent() * fontSize;
    const std::u32string characters = decodeUtf8(text);
    // The `<=` gives a final line feed an empty line after it: "a" and a line feed make two lines.
    for (std::size_t start = 0, end = 0; start <= characters.size(); start = end + 1) {
        end = std::min(characters.find(U'\n', start), characters.size());
        const auto letters = shape(std::u32string_view(characters).substr(start, end - start), font, fontSize);
        std::span rest(letters);
        // The body runs at least once, so that an empty paragraph still takes up a line.
        do {
            const std::size_t count = wrapWidth > 0 ? fitting(rest, wrapWidth) : rest.size();
            lines.push_back(lineOf(rest.first(count), count < rest.size()));
            width = std::max(width, lines.back().width);
            rest = rest.subspan(count);
        } while (!rest.empty());
    }
}

} // namespace nivaro
