/*
 * Plays a sorting game against a clock of 45 seconds, in which the button matching the colour of
 * the front chip has to be pressed. Buttons are found by tag and picture, since more of them slide
 * in as the hits grow. One test follows the misses, the clock and the buttons; the other plays to
 * the end of the clock and leaves through Back.
 */
#include "game/modes/action/match/MBSortingLayer.h"

#include "engine/ui/ImageView.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class ColourSorting : public MixTest {
protected:
    MBSortingLayer& open() { return openGame<MBSortingLayer>(300012); }

    /// Button `number`, once it has slid in.
    ImageView* button(int number) {
        // Each call lets 0.2 seconds pass, so the game's clock runs on while buttons are looked
        // up; one buttonCount takes 0.8 seconds.
        stepSeconds(0.2);
        for (ImageView* view : findAll<ImageView>())
            if (view->tag() == number && view->shownPicture().ends_with("color0" + std::to_string(number) + ".png"))
                return view;
        return nullptr;
    }

    int buttonCount() {
        int count = 0;
        for (int number = 1; number <= 4; ++number)
            count += button(number) != nullptr;
        return count;
    }
};

TEST_F(ColourSorting, AMissOnlySoundsAndTheButtonsComeJustBeforeTheirColours) {
    auto& game = open();
    EXPECT_THAT(texts(), testing::Contains("00:45"));
    ASSERT_EQ(buttonCount(), 2);
    // A miss starts the clock and changes nothing else.
    tap(*button(3 - game.frontColour()));
    stepSeconds(1.5);
    EXPECT_EQ(game.hits(), 0);
    EXPECT_THAT(texts(), testing::Contains("00:44"));
    for (int hit = 1; hit <= 12; ++hit) {
        // Checked before the button is used, as button() gives null for a number that is not on
        // the screen.
        ASSERT_LE(game.frontColour(), buttonCount()) << "the front chip has no button, after " << hit - 1;
        tap(*button(game.frontColour()));
        EXPECT_EQ(game.hits(), hit);
        // Two buttons up to 5 hits, three from 6 to 9, and four from 10 on.
        EXPECT_EQ(buttonCount(), hit < 6 ? 2 : hit < 10 ? 3 : 4) << hit;
    }
}

TEST_F(ColourSorting, StopsAtTheEndOfTheClockWithoutAResultAndIsLeftThroughBack) {
    auto& game = open();
    playTill(game, [&] { return game.isStopped(); });
    EXPECT_GT(game.hits(), 100);
    const int hits = game.hits();
    const Texts shown = texts();
    // The right button is pressed after the end, and still neither the hits nor any text may
    // change.
    tap(*button(game.frontColour()));
    stepSeconds(3);
    EXPECT_EQ(game.hits(), hits);
    EXPECT_EQ(texts(), shown) << "the clock keeps its last text";
    EXPECT_THAT(shown, testing::Contains("00:00"));
    EXPECT_EQ(find<GameOverSence>(), nullptr);

    // Each press on Back asks again.
    tapPicture("image/universal/backButton4.png");
    tapText("NO");
    step(3);
    // The press and the release are sent apart because the question has to appear while the finger
    // is still down.
    fingerDown(findPicture("image/universal/backButton4.png")->worldBox().centre());
    step();
    EXPECT_NE(findText("Back To Main Page?"), nullptr);
    fingerUp(findPicture("image/universal/backButton4.png")->worldBox().centre());
    step();
    tapText("YES");
    stepSeconds(1);
    EXPECT_EQ(screen(), Screen::modeBrowser);
}

} // namespace
} // namespace nivaro
