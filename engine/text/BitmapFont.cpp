/*
 * Makes bitmap fonts from a text description or from a picture cut into equal cells, and caches
 * those loaded from files. `parse` reads line by line, splits each line into words and picks the
 * action by the first; the first bad line ends it with a fault that gives the line number. `load`
 * adds the font's folder to the picture's name and keeps the result under the file's full path.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

#include <charconv>
#include <cmath>
#include <span>
#include <vector>

namespace nivaro {
namespace {

constexpr std::string_view heading = "bitmap font";
/// Pixels; no picture that a texture can hold is larger.
constexpr float largestMeasure = 65536;
constexpr char32_t lastCharacter = 0x10ffff;
/// More than any strip of digits or letters needs; it bounds the memory that a picture of tiny cells can take.
constexpr int mostCells = 4096;

// The words are views into `line`, so the text must outlive them. Counting `\r` as a space lets
// files with Windows line ends through.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == line.npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

/// A name from the file may only reach down from the font's own folder.
bool isPlainRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != name.npos || name.find('\0') != name.npos)
        return false;
    // Checks each part between slashes. "a/b.png" passes, while "a/../b.png" fails on its second
    // part and "a//b.png" or "a/" on an empty one.
    for (std::size_t at = 0; at <= name.size();) {
        const std::size_t end = std::min(name.find('/', at), name.size());
        if (name.substr(at, end - at) == ".." || end == at)
            return false;
        at = end + 1;
    }
    return true;
}

/// Reads the numbers of one line, each finite and no larger than a picture can be.
class Numbers {
public:
    explicit Numbers(std::span<const std::string_view> words) : words(words) {}

    // The count of words must match the targets exactly. On failure, some targets may already have
    // been written.
    bool read(std::initializer_list<float*> targets) {
        if (targets.size() != words.size())
            return false;
        const std::string_view* word = words.data();
        for (float* target : targets) {
            const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), *target);
            // The end check refuses trailing text such as "12px". The negated comparison also
            // refuses NaN, which would slip through a plain `>` test.
            if (error != std::errc() || end != word->data() + word->size() || !(std::abs(*target) <= largestMeasure))
                return false;
            ++word;
        }
        return true;
    }

private:
    std::span<const std::string_view> words;
};

// Characters are written as decimal code points, so 65 stands for "A". `character` is set even
// when the answer is false.
bool readCharacter(std::string_view word, char32_t& character) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    character = value;
    return error == std::errc() && end == word.data() + word.size() && value <= lastCharacter;
}

} // namespace

Parsed<BitmapFont> BitmapFont::parse(std::string_view text) {
    Parsed<BitmapFont> parsed;
    BitmapFont& font = parsed.data;
    const auto fail = [&](int line, std::string_view why) {
        parsed.fault = fmt::format("line {}: {}", line, why);
        return std::move(parsed);
    };
    bool headed = false, hasLine = false;
    int number = 0;
    // Adding 1 to the clipped end steps over the newline, or past the end of the text to finish. A
    // text that ends in a newline yields one more, empty line, which is counted and skipped.
    for (std::size_t at = 0; at <= text.size(); at = std::min(text.find('\n', at), text.size()) + 1) {
        ++number;
        const std::vector<std::string_view> words = wordsOf(text.substr(at, text.find('\n', at) - at));
        if (words.empty() || words[0].starts_with('#'))
            continue;
        const std::string_view keyword = words[0];
        const std::span<const std::string_view> rest = std::span(words).subspan(1);
        if (!headed) {
            // Comments and blank lines may come before the heading, and any spacing between its
            // two words will do.
            if (words.size() != 2 || words[0] != "bitmap" || words[1] != "font")
                return fail(number, fmt::format("a bitmap font begins with \"{}\"", heading));
            headed = true;
        } else if (keyword == "picture") {
            // A picture that is already set refuses a second `picture` line.
            if (rest.size() != 1 || !isPlainRelativePath(rest[0]) || !font.picture.empty())
                return fail(number, "one picture, named from the font's own folder");
            font.picture = rest[0];
        } else if (keyword == "line") {
            if (!Numbers(rest).read({&font.lineHeight}) || font.lineHeight < 0)
                return fail(number, "the line height is one number, not below 0");
            // Kept apart from the height itself, because 0 is a valid height.
            hasLine = true;
        } else if (keyword == "glyph") {
            // After the character come x, y, width and height of the area, then the offset and the
            // advance, which may be negative. A later line for the same character replaces the
            // earlier one.
            Glyph glyph;
            char32_t character = 0;
            if (rest.empty() || !readCharacter(rest[0], character) ||
                !Numbers(rest.subspan(1))
                     .read({&glyph.area.x, &glyph.area.y, &glyph.area.width, &glyph.area.height, &glyph.offset.x,
                            &glyph.offset.y, &glyph.advance}) ||
                glyph.area.x < 0 || glyph.area.y < 0 || glyph.area.width < 0 || glyph.area.height < 0)
                return fail(number, "a glyph is a character and seven numbers, its area not below 0");
            font.glyphs[character] = glyph;
        } else if (keyword == "kerning") {
            char32_t left = 0, right = 0;
            float amount = 0;
            if (rest.size() != 3 || !readCharacter(rest[0], left) || !readCharacter(rest[1], right) ||
                !Numbers(rest.subspan(2)).read({&amount}))
                return fail(number, "a kerning is two characters and a number");
            // The pair is ordered: an amount for "AV" says nothing about "VA".
            font.kernings[{left, right}] = amount;
        } else {
            return fail(number, fmt::format("\"{}\" means nothing here", keyword));
        }
    }
    // Glyphs are not required; a font without any is accepted.
    if (!headed || font.picture.empty() || !hasLine)
        return fail(number, "a bitmap font needs a picture and a line height");
    return parsed;
}

BitmapFont BitmapFont::fromCells(std::string picture, Size pictureSize, Size cell, char32_t first) {
    BitmapFont font{.picture = std::move(picture), .lineHeight = cell.height};
    // Written as a negation so that a NaN side is caught too. The font then has its picture and
    // line height but no glyphs.
    if (!(cell.width >= 1 && cell.height >= 1))
        return font;
    const auto cellsAlong = [](float length, float side) {
        // Capped before the cast, so that a huge quotient can't overflow the int. With at most
        // 4096 each way, `columns * rows` fits too.
        return length >= side ? static_cast<int>(std::min(length / side, float{mostCells})) : 0;
    };
    const int columns = cellsAlong(pictureSize.width, cell.width), rows = cellsAlong(pictureSize.height, cell.height);
    // A picture 100 wide with cells of 16 by 20 has 6 columns, the odd 4 pixels being left out.
    // Index 7 is then across 1, down 1, with its corner at (16, 20); if `first` is 48, it becomes
    // character 55.
    for (int index = 0; index < std::min(columns * rows, mostCells) && first <= lastCharacter; ++index) {
        const int across = index % columns, down = index / columns;
        const Vec2 corner{static_cast<float>(across) * cell.width, static_cast<float>(down) * cell.height};
        font.glyphs[first++] = {{corner, cell}, {}, cell.width};
    }
    return font;
}

float BitmapFont::kerning(char32_t left, char32_t right) const {
    const auto found = kernings.find({left, right});
    return found == kernings.end() ? 0 : found->second;
}

std::shared_ptr<const BitmapFont> BitmapFonts::load(std::string_view file) {
    const std::string path = files().fullPath(file);
    if (const auto found = fonts.find(path); found != fonts.end())
        return found->second;
    const auto bytes = files().readResource(file);
    // A file that can't be read is not remembered, so the next call tries again.
    if (!bytes)
        return nullptr;
    Parsed<BitmapFont> parsed = BitmapFont::parse(*bytes);
    if (!parsed) {
        logWarning("{}: {}", file, parsed.fault);
        files().reportMissing(file);
        // The null is cached, so a faulty file is parsed and warned about only once.
        return fonts[path] = nullptr;
    }
    // "fonts/score.txt" with the picture "score.png" gives "fonts/score.png". Without a slash
    // `rfind` answers `npos`, which plus 1 wraps to 0, and nothing is put in front.
    parsed.data.picture = path.substr(0, path.rfind('/') + 1) + parsed.data.picture;
    return fonts[path] = std::make_shared<const BitmapFont>(std::move(parsed.data));
}

BitmapFonts& bitmapFonts() {
    return service<BitmapFonts>();
}

} // namespace nivaro
