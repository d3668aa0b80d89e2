#pragma once

#include "engine/text/Font.h"

#include <vector>

namespace nivaro {

/// A text broken into lines of glyphs, measured in points.
struct TextLayout {
    struct Letter {
        char32_t character = 0;
        std::shared_ptr<Font> font;
        unsigned index = 0;
        /// From the start of its line.
        float x = 0;
        float advance = 0;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    /// Lines break at line feeds and, given a width, between words and between Chinese characters.
    TextLayout(std::string_view text, std::string_view font, float fontSize, float wrapWidth);

    std::vector<Line> lines;
    float width = 0;
    float lineHeight = 0;
    float ascent = 0;
};

} // namespace nivaro
