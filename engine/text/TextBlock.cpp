/*
 * Measures and draws a block of text from a layout that is made on first need and kept. Changes to
 * text, font, font size or dimensions drop the layout; alignment, line spacing and colours are
 * applied to it afterwards and leave it standing. Drawing finds the text's place in its box, skips
 * what cannot be seen, and then runs up to three passes over the same letters: shadow, outline and
 * fill. A typesetter made for each draw picks the glyph size for the current transform.
 */
#include "engine/text/TextBlock.h"

#include "engine/draw/DrawList.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr float largestPixelSize = 512;
/// Above this many pixels, scaled text shares a few sizes instead of making glyphs for every step of an animation.
constexpr float largestScaledExactSize = 40;
constexpr float sizesPerDoubling = 4;

/// How glyphs are made and placed for text under one transform.
class Typesetter {
public:
    Typesetter(DrawList& list, const Matrix& toWorld, float fontSize) : list(list), toWorld(toWorld) {
        const float* m = toWorld.m;
        // The longer of the two transformed axes decides, so uneven scaling does not leave glyphs
        // short of pixels.
        const float scale = std::max(std::hypot(m[0], m[1]), std::hypot(m[4], m[5]));
        const float wanted = fontSize * scale * list.pixelsPerPoint();
        const bool exact = wanted <= largestScaledExactSize || scale == 1;
        // Rounds up to the next quarter of a doubling, so glyphs are shrunk rather than enlarged.
        // A wanted size of 50 gives 2^5.75, about 53.8, and so 54 pixels.
        const float size =
            exact ? wanted : std::exp2(std::ceil(std::log2(wanted) * sizesPerDoubling) / sizesPerDoubling);
        // A transform that is not finite draws nothing, but must not make a size that is no number either.
        pixelSize = std::isfinite(size) ? static_cast<int>(std::clamp(std::round(size), 1.0f, largestPixelSize)) : 1;
        // Uses the size really made, so that rounding, stepping or the cap does not change how
        // large the text appears.
        pointsPerPixel = fontSize / pixelSize;
        // Snapping suits only upright, evenly scaled, unmirrored text whose glyphs are made at the
        // wanted size.
        onPixels = exact && wanted <= largestPixelSize && m[1] == 0 && m[4] == 0 && m[0] == m[5] && m[0] > 0;
    }

    void put(const TextLayout::Letter& letter, Vec2 pen, Color color, float outline) const {
        // Turns points into whole glyph pixels: 2 points at 0.5 points per pixel make 4. A thin
        // outline still gets one pixel.
        const int rim =
            outline > 0 ? static_cast<int>(std::clamp(std::round(outline / pointsPerPixel), 1.0f, 64.0f)) : 0;
        const auto [frame, corner] = letter.font->picture(letter.index, pixelSize, rim);
        constexpr Paint paint{.smoothEdges = false};
        if (!onPixels) {
            list.picture(toWorld, {pen + corner * pointsPerPixel, frame.size() * pointsPerPixel}, frame, color, paint);
            return;
        }
        // One pixel of the glyph on one pixel of the window is what keeps text crisp.
        const float density = list.pixelsPerPoint();
        const Vec2 origin = list.shown().origin();
        const Vec2 pixel = (toWorld.apply(pen) - origin) * density;
        // The pen is snapped first, then the corner is added; that is whole pixels, so the glyph
        // stays on the grid. A pen at 10.6 with corner -3 lands on 8.
        const Vec2 snapped = Vec2{std::floor(pixel.x + 0.5f), std::floor(pixel.y + 0.5f)} + corner;
        // The position is already in world coordinates, hence the empty transform.
        list.picture({}, {origin + snapped / density, frame.size() * (1 / density)}, frame, color, paint);
    }

private:
    DrawList& list;
    const Matrix& toWorld;
    int pixelSize;
    float pointsPerPixel;
    bool onPixels;
};

/// The share of the spare room that goes before the text.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // Relies on the order of both enums: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

// Spacing goes between lines, not after the last: three lines of 20 with spacing 4 are 3 * 24 - 4
// = 68 high.
float heightOf(const TextLayout& layout, float lineSpacing) {
    return layout.lines.empty() ? 0 : layout.lines.size() * (layout.lineHeight + lineSpacing) - lineSpacing;
}

} // namespace

TextBlock::TextBlock(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), font_(std::move(font)), fontSize_(fontSize) {}

template <class Value>
void TextBlock::change(Value& field, Value value) {
    // Setting an equal value keeps the layout. The comparison must come before the move, which may
    // empty `value`.
    if (field != value)
        laidOut.reset();
    field = std::move(value);
}

void TextBlock::setText(std::string text) {
    change(text_, std::move(text));
}

void TextBlock::setFont(std::string font) {
    change(font_, std::move(font));
}

void TextBlock::setFontSize(float points) {
    change(fontSize_, points);
}

void TextBlock::setDimensions(Size dimensions) {
    change(dimensions_, dimensions);
}

void TextBlock::setAlignment(TextAlign horizontal, VerticalAlign vertical) {
    horizontalAlign = horizontal;
    verticalAlign = vertical;
}

void TextBlock::setLineSpacing(float points) {
    lineSpacing = points;
}

// The reference holds until a setter drops the layout.
const TextLayout& TextBlock::layout() const {
    if (!laidOut)
        laidOut = std::make_shared<TextLayout>(text_, font_, fontSize_, dimensions_.width);
    return *laidOut;
}

Size TextBlock::size() const {
    return {dimensions_.width > 0 ? dimensions_.width : std::ceil(layout().width),
            dimensions_.height > 0 ? dimensions_.height : heightOf(layout(), lineSpacing)};
}

int TextBlock::lineCount() const {
    return static_cast<int>(layout().lines.size());
}

void TextBlock::draw(DrawList& list, const Matrix& toWorld, Vec2 corner, Color tint) const {
    const TextLayout& text = layout();
    const Size box = size();
    const float height = heightOf(text, lineSpacing);
    // Top edge of the text, with y growing upwards. In a box 100 high at 0, centred text 40 high
    // starts at 100 - 60 * 0.5 = 70 and ends at 30.
    const float top = corner.y + box.height - (box.height - height) * shareBefore(verticalAlign);
    // One font size of slack allows for glyphs and rims that stick out of their lines.
    const Rect reach = Rect{corner.x, top - height, box.width, height}.expanded(fontSize_);
    if (text.lines.empty() || tint.a == 0 || !list.canSee(toWorld.apply(reach)))
        return;
    const Typesetter typesetter(list, toWorld, fontSize_);
    const auto drawPass = [&](Color color, Vec2 offset, float rim) {
        if (color.a == 0)
            return;
        float baseline = top - text.ascent;
        for (const TextLayout::Line& line : text.lines) {
            const float left = corner.x + (box.width - line.width) * shareBefore(horizontalAlign);
            for (const TextLayout::Letter& letter : line.letters)
                typesetter.put(letter, Vec2{left + letter.x, baseline} + offset, color * tint, rim);
            baseline -= text.lineHeight + lineSpacing;
        }
    };
    // The shadow takes the outline's width, so it matches the outlined shape.
    drawPass(shadow.color, shadow.offset, outline.width);
    if (outline.width > 0)
        drawPass(outline.color, {}, outline.width);
    // Comes last because the outline pass draws whole grown glyphs, which would otherwise cover
    // the fill.
    drawPass(textColor_, {}, 0);
}

} // namespace nivaro
