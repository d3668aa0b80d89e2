/*
 * Checks text drawn from outline fonts, from bitmap fonts and from pictures cut into cells.
 * Measuring needs no drawing: labels outside the scene are asked for size or line count right
 * after a change. Where the look matters, a label is added to the canvas, 200 points square, and a
 * screenshot is searched by inkBox() or sampled by pixel(). The bitmap tests write their own font
 * and picture first, since a label loads them when it is made. Names of files that could not be
 * used are expected in missing.
 */
#include "engine/text/Label.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapLabel.h"

#include "tests/support/Canvas.h"

#include <array>

namespace nivaro {
namespace {

using namespace std::string_literals;

class Labels : public Canvas {
protected:
    /// The box, from the top left, around the pixels of exactly this colour.
    static Rect inkBox(Color color) {
        const Image shot = renderer().screenshot();
        // Starts inside out, so that the first match sets all four sides. With no match it stays
        // so, and the width comes out negative, which tells a caller that nothing was drawn.
        int left = shot.width(), right = 0, top = shot.height(), bottom = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.at(x, y) == color)
                    left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y), bottom = y + 1;
        // Right and bottom lie one past the last match, so the differences are true sizes. Blended
        // edge pixels have another colour and do not count.
        return {left, top, right - left, bottom - top};
    }
};

TEST_F(Labels, SizeFollowsEveryChangeAtOnce) {
    Label label("", "Arial", 40);
    EXPECT_EQ(label.size(), Size());
    label.setText("00");
    EXPECT_EQ(label.size(), Size(45, 46));
    label.setFontSize(80);
    EXPECT_EQ(label.width(), 89);
    label.setText("00\n0");
    EXPECT_EQ(label.size(), Size(89, 184));
    label.shrinkToWidth(50);
    // The lower bound keeps the text from being shrunk much further than needed.
    EXPECT_THAT(label.width(), testing::AllOf(testing::Le(50), testing::Ge(47)));
    // A size set by hand replaces the measured one, even if the text does not fit.
    label.setSize({300, 20});
    EXPECT_EQ(label.size(), Size(300, 20));
}

TEST_F(Labels, FontNamesIgnoreCaseAndFallBack) {
    const auto width = [](const char* font, const char* text = "Wide words") { return Label(text, font, 40).width(); };
    EXPECT_EQ(width(""), width("ARIAL"));
    EXPECT_EQ(width("no such font"), width("arial"));
    EXPECT_NE(width("Arial-BoldMT"), width("arial"));
    EXPECT_NE(width("fonts/ArialRounded.ttf"), width("arial"));
    // Neither the folder nor the case of the name matters.
    EXPECT_EQ(width("fonts/ArialRounded.ttf"), width("arialrounded.TTF"));
    // Two Chinese characters, each as wide as the font size of 40.
    EXPECT_EQ(width("fonts/ArialRounded.ttf", "开始"), 80);
    // Broken UTF-8: a byte that can start no character, then one of three bytes cut short. It must
    // still be measured as something.
    EXPECT_GT(width("", "\xff\xe4\xb8"), 0);
    EXPECT_THAT(missing, testing::IsEmpty());
}

// Lines break at spaces, and inside a word that is too long: at 35 points "000000" splits into
// three digits and three. An empty line counts. Spaces at the end do not wrap, so "00    " stays
// one line. A Chinese full stop may not begin a line, so it takes the character before it down: 一,
// 二。, 三 make three lines where plain filling would make two. A width below one character still
// places one on each line.
TEST_F(Labels, Wrapping) {
    // At this size a digit is 11.1 points wide, a space 5.6 and a Chinese character 20.
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {{"00 00", 51, 1},    {"00 00", 49, 2},    {"00 00 00", 23, 3}, {"000000", 35, 2}, {"0\n\n0", 99, 3},
                 {"一二三四", 40, 2}, {"一二。三", 40, 3}, {"一二", 5, 2},      {"00    ", 23, 1}};
    for (const auto& [text, width, lines] : cases) {
        Label label(text, "arial", 20);
        label.setWrapWidth(width);
        EXPECT_EQ(label.lineCount(), lines) << text << " in " << width;
    }
}

TEST_F(Labels, AlignmentColourAndShadow) {
    auto& label = scene().add<Label>({.at = {100, 100}}, "H", "arial", 60);
    const Rect centred = inkBox(white);
    EXPECT_NEAR(centred.centre().x, 100, 1.5);
    EXPECT_NEAR(centred.centre().y, 100, 3);

    // The box now fills the canvas around its centre, so where the text lies depends on the
    // alignment alone, at first on the left.
    label.setSize({side, side});
    EXPECT_LT(inkBox(white).right(), 45);
    label.setAlignment(TextAlign::Right, VerticalAlign::Bottom);
    label.setTextColor({255, 255, 0});
    // The node's colour multiplies the text's: yellow times cyan leaves green. The blue shadow
    // passes through cyan unchanged.
    label.setColor({0, 255, 255});
    label.setShadow(blue, {-60, 70});
    const Rect text = inkBox(green);
    EXPECT_GT(text.x, 155);
    EXPECT_GT(text.y, 135);
    // The shadow's offset counts y upwards, the box from inkBox() downwards, hence -70 for 70.
    EXPECT_EQ(inkBox(blue).origin(), text.origin() + Vec2(-60, -70));
}

TEST_F(Labels, EdgesAreOnePixelWideAtAnyWindowSize) {
    // A position between pixels, which would blur the stem if glyphs were not aligned to the
    // window's pixels.
    scene().add<Label>({.at = {100.3f, 100.6f}}, "I", "arial", 50);
    for (const int pixels : {150, 200, 730}) {
        director().setFrameSize({pixels, pixels});
        const Image shot = renderer().screenshot();
        const Color* row = &shot.at(0, pixels / 2);
        EXPECT_GE(std::count(row, row + pixels, white), 2);
        // At most two blended pixels in the row, one for each side of the stem.
        EXPECT_LE(std::count_if(row, row + pixels, [](Color each) { return each != white && each != black; }), 2);
    }
}

/// A font of three white glyphs, ten pixels square: "1" and "2" on the line, "x" lower and further on.
constexpr std::string_view smallFont = R"(bitmap font
# comments and blank lines are allowed

picture glyphs.png
line 12
glyph 49 0 0 10 10 0 1 11
glyph 50 10 0 10 10 0 1 11
glyph 120 20 0 10 10 1 2 12
kerning 49 50 -1
)";

TEST_F(Labels, BitmapFontsAreReadStrictly) {
    const Parsed<BitmapFont> font = BitmapFont::parse(smallFont);
    ASSERT_TRUE(font) << font.fault;
    EXPECT_EQ(font.data.picture, "glyphs.png");
    EXPECT_EQ(font.data.lineHeight, 12);
    ASSERT_EQ(font.data.glyphs.size(), 3u);
    // A glyph line gives the character code, the area in the picture as x, y, width and height,
    // then the offset and the advance.
    EXPECT_EQ(font.data.glyphs.at(U'x').area, Rect(20, 0, 10, 10));
    EXPECT_EQ(font.data.glyphs.at(U'x').offset, Vec2(1, 2));
    EXPECT_EQ(font.data.kerning(U'1', U'2'), -1);
    // Kerning holds for one order of the pair; a pair not listed has none.
    EXPECT_EQ(font.data.kerning(U'2', U'1'), 0);

    // Enough for a font but for its picture, so start by itself is among the damaged ones. The
    // others break a rule each in their own way, such as a picture outside the font's folder, a
    // missing or endless number, an unknown word, or code 1114112, one past the last Unicode
    // character.
    const std::string start = "bitmap font\nline 10\n";
    for (const std::string& damaged :
         {"picture a.png\nline 10"s, "bitmap\n"s, start, start + "picture ../secret.png", start + "picture /etc/a.png",
          start + "picture a.png\npicture b.png", "bitmap font\npicture a.png"s,
          start + "picture a.png\nglyph 48 0 0 -1 5 0 0 5", start + "picture a.png\nglyph 48 0 0 5 5 0 0",
          start + "picture a.png\nglyph 48 0 0 5 5 0 0 nan", start + "picture a.png\nglyph 48 0 0 5 5 0 0 1e30",
          start + "picture a.png\nglyph 1114112 0 0 5 5 0 0 5", start + "picture a.png\nglyph -3 0 0 5 5 0 0 5",
          start + "picture a.png\nkerning 48 49", start + "picture a.png\nsize 10",
          "bitmap font\npicture a.png\nline -1"s})
        EXPECT_FALSE(BitmapFont::parse(damaged)) << damaged;
}

TEST_F(Labels, BitmapLabelsMeasureTheirLinesAndLeaveOutUnknownCharacters) {
    const std::string font = writeFile("glyphs.fnt", smallFont);
    writePicture("glyphs.png", Image(30, 10, white));
    const struct {
        const char* text;
        Size size;
    } cases[] = {{"", {}},         {"1", {11, 12}},   {"12", {21, 12}},
                 {"21", {22, 12}}, {"1?x", {23, 12}}, {"12\nx\n", {21, 36}}};
    // Widths add up advances and kerning: "12" is 11 - 1 + 11 = 21, while "21" has no kerning and
    // makes 22. The unknown "?" takes no room, so "1?x" is 11 + 12. The line break at the end
    // opens a third line of 12, giving 36.
    for (const auto& [text, size] : cases)
        EXPECT_EQ(BitmapLabel(text, font).size(), size) << text;
    EXPECT_THAT(missing, testing::IsEmpty());

    const std::string damaged = writeFile("damaged.fnt", "bitmap font\nline 12");
    // A font that cannot be used gives an empty label and a report, whether it is faulty or
    // absent.
    EXPECT_EQ(BitmapLabel("12", damaged).size(), Size());
    EXPECT_EQ(BitmapLabel("12", "absent.fnt").size(), Size());
    EXPECT_THAT(missing, testing::ElementsAre(damaged, "absent.fnt"));
}

TEST_F(Labels, BitmapLabelsAreTintedScaledAndMayBeEmpty) {
    const std::string font = writeFile("fonts/glyphs.fnt", smallFont);
    Image glyphs(30, 10, white);
    glyphs.at(0, 0) = red;
    // The font names just "glyphs.png"; the picture is looked for in the font's own folder.
    writePicture("fonts/glyphs.png", glyphs);
    // The half point makes up for the odd width: 100.5 - 21 / 2 = 90, so the glyphs fall on whole
    // pixels.
    auto& label = scene().add<BitmapLabel>({.at = {100.5f, 100}}, "", font);
    EXPECT_LT(inkBox(white).width, 0);

    label.setNumber(12);
    // The label's box runs from (90, 94) to (111, 106); the glyphs lie a point below its top.
    EXPECT_EQ(inkBox(white), Rect(90, 95, 20, 10));
    // The picture's top left corner. pixel() counts y from the bottom, so the top row of glyphs
    // that end at 105 is 104.
    EXPECT_EQ(pixel(90, 104), red);
    label.setAnchor({0, 0});
    label.setPosition({100, 100});
    label.setScale(2);
    label.setColor(green);
    // Twice as large, from (100, 102) to (140, 122).
    for (const auto& [x, y, color] :
         {std::tuple{103, 104, green}, {137, 119, green}, {142, 110, black}, {110, 124, black}, {110, 100, black}})
        EXPECT_EQ(pixel(x, y), color) << x << ", " << y;
    label.setOpacity(0);
    EXPECT_EQ(pixel(100, 100), black);
}

TEST_F(Labels, ACharacterMapCutsItsPictureIntoCells) {
    Image strip(64 * 4, 86);
    for (int x = 0; x < strip.width(); ++x)
        for (int y = 0; y < strip.height(); ++y)
            strip.at(x, y) = std::array{red, green, blue, white}[x / 64];
    const std::string digits = writePicture("digits.png", strip);
    // U'0' is the character of the first cell, so "1" shows the second one, the green.
    auto& hits = scene().add<CharMapLabel>({.at = {100, 100}}, "1", digits, Size{64, 86}, U'0');
    EXPECT_EQ(hits.size(), Size(64, 86));
    EXPECT_EQ(inkBox(green), Rect(68, 57, 64, 86));
    hits.setText("32a0");
    // "a" would be cell 49 of a strip of four and is left out. Three cells of 64 remain, from x =
    // 4 to 196: white, blue, red.
    EXPECT_EQ(hits.size(), Size(192, 86));
    EXPECT_EQ(pixel(10, 100), white);
    EXPECT_EQ(pixel(100, 100), blue);
    EXPECT_EQ(pixel(190, 100), red);
}

} // namespace
} // namespace nivaro
