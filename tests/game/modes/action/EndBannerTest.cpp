/*
 * Checks the closing words of a game: they blink for a set time, then the banner is removed and
 * the given callback runs once. The words are put either on a strip made for them or on a banner
 * the game already has. In both cases the label is found by the same tag. Time is stepped by
 * frames, so the blinking can be counted.
 */
#include "game/modes/action/boards/EndBanner.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::Not;

struct EndBannerTest : GameTest {
    int endings = 0;
    std::function<void()> countEnding() {
        return [this] { ++endings; };
    }
};

TEST_F(EndBannerTest, TheWordsBlinkOnTheStripAcrossTheMiddleThenBothGoAndTheGameEndsOnce) {
    Layer& game = showAlone<Layer>();
    Layout& strip = endBanner::show(game, endWords::noMovesLeft, countEnding());
    step();
    EXPECT_EQ(strip.worldBox(), Rect(0, windowSize().height / 2 - 125, windowSize().width, 250));
    const auto& words = *strip.child<Label>(endBanner::textTag);
    EXPECT_EQ(words.text(), "NO MOVES LEFT!");
    EXPECT_EQ(words.textColor(), colors::red);
    EXPECT_EQ(words.worldBox().centre(), windowSize().at({0.5f, 0.5f}));

    int hiddenFrames = 0;
    // Stops 0.05 s short of the end, so that the banner is still up and no ending has been
    // counted. The 0.1 s stepped afterwards then crosses the end.
    for (double seconds = 0; seconds < endBanner::seconds - 0.05; seconds += 1.0 / 60) {
        hiddenFrames += !findText("NO MOVES LEFT!");
        step();
    }
    // Half of each blink is dark.
    EXPECT_NEAR(hiddenFrames, endBanner::seconds * 60 / 2, 4);
    EXPECT_EQ(endings, 0);
    stepSeconds(0.1);
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(texts(), Not(Contains("NO MOVES LEFT!")));
    EXPECT_TRUE(game.children().empty());
    // Goes on well past the end to show that the callback does not come a second time.
    stepSeconds(2);
    EXPECT_EQ(endings, 1);
}

TEST_F(EndBannerTest, OnTheGamesOwnBannerTheWordsReplaceItsTextAndTheBannerGoes) {
    useLanguage("zh");
    Layer& game = showAlone<Layer>();
    auto& banner = game.add<Layout>({}, Size{640, 200}, colors::white);
    // The label must carry this tag, because it is by the tag that its text is found and replaced.
    banner.add<Label>({.tag = endBanner::textTag}, "ROUND 3");
    endBanner::writeOn(banner, endWords::outOfMoves, countEnding());
    step();
    EXPECT_THAT(texts(), Not(Contains("ROUND 3")));
    EXPECT_EQ(banner.child<Label>(endBanner::textTag)->text(), "步数用尽!");
    // The middle of the 640 by 200 banner, whatever place the old label had.
    EXPECT_EQ(banner.child<Label>(endBanner::textTag)->worldBox().centre(), Vec2(320, 100));
    stepSeconds(endBanner::seconds + 0.1);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(game.children().empty());
}

} // namespace
} // namespace nivaro
