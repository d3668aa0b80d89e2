#include "engine/text/Label.h"

#include "tests/support/Canvas.h"

namespace nivaro {
namespace {

class Labels : public Canvas {
protected:
    /// The box, from the top left, around the pixels of exactly this colour.
    static Rect inkBox(Color color) {
        const Image shot = renderer().screenshot();
        int left = shot.width(), right = 0, top = shot.height(), bottom = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.at(x, y) == color)
                    left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y), bottom = y + 1;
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
    EXPECT_THAT(label.width(), testing::AllOf(testing::Le(50), testing::Ge(47)));
    label.setSize({300, 20});
    EXPECT_EQ(label.size(), Size(300, 20));
}

TEST_F(Labels, FontNamesIgnoreCaseAndFallBack) {
    const auto width = [](const char* font, const char* text = "Wide words") { return Label(text, font, 40).width(); };
    EXPECT_EQ(width(""), width("ARIAL"));
    EXPECT_EQ(width("no such font"), width("arial"));
    EXPECT_NE(width("Arial-BoldMT"), width("arial"));
    EXPECT_NE(width("fonts/ArialRounded.ttf"), width("arial"));
    EXPECT_EQ(width("fonts/ArialRounded.ttf"), width("arialrounded.TTF"));
    EXPECT_EQ(width("fonts/ArialRounded.ttf", "开始"), 80);
    EXPECT_GT(width("", "\xff\xe4\xb8"), 0);
    EXPECT_THAT(missing, testing::IsEmpty());
}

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

    label.setSize({side, side});
    EXPECT_LT(inkBox(white).right(), 45);
    label.setAlignment(TextAlign::Right, VerticalAlign::Bottom);
    label.setTextColor({255, 255, 0});
    label.setColor({0, 255, 255});
    label.setShadow(blue, {-60, 70});
    const Rect text = inkBox(green);
    EXPECT_GT(text.x, 155);
    EXPECT_GT(text.y, 135);
    EXPECT_EQ(inkBox(blue).origin(), text.origin() + Vec2(-60, -70));
}

TEST_F(Labels, EdgesAreOnePixelWideAtAnyWindowSize) {
    scene().add<Label>({.at = {100.3f, 100.6f}}, "I", "arial", 50);
    for (const int pixels : {150, 200, 730}) {
        director().setFrameSize({pixels, pixels});
        const Image shot = renderer().screenshot();
        const Color* row = &shot.at(0, pixels / 2);
        EXPECT_GE(std::count(row, row + pixels, white), 2);
        EXPECT_LE(std::count_if(row, row + pixels, [](Color each) { return each != white && each != black; }), 2);
    }
}

} // namespace
} // namespace nivaro
