/*
 * Checks the continue screen: its countdown, paying with diamonds, the video and closing it. Each
 * test puts the screen over an empty layer with a set number of diamonds, presses buttons at
 * chosen moments and reads the callbacks from one string. As that string keeps both order and
 * number, an answer given twice would show.
 */
#include "game/modes/framework/Relive.h"

#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* closeButton = "stack_videoShut.png";

struct ReliveTest : GameTest {
    std::string outcomes;

    void offer(int diamonds, bool showMotto = true) {
        Layer& game = showAlone<Layer>();
        settings().setInt("coins", diamonds);
        Relive::create(game, {.cost = 5,
                              .gap = 17,
                              .showMotto = showMotto,
                              .onContinue = [this] { outcomes += "continue "; },
                              .onCancel = [this] { outcomes += "cancel "; }});
    }
};

TEST_F(ReliveTest, RunsOutFiveSecondsAfterItHasLanded) {
    offer(0, false);
    EXPECT_THAT(texts(), Contains("17"));
    // The five seconds begin once the screen has come in, which takes about 0.55: 5.55 times 60 is
    // 333 frames.
    EXPECT_NEAR(stepUntil([&] { return !outcomes.empty(); }), 5.55 * 60, 2);
    // Another second, to catch a second callback after the first.
    stepSeconds(1);
    EXPECT_EQ(outcomes, "cancel ");
    EXPECT_FALSE(find<Relive>());
}

TEST_F(ReliveTest, MadeByAGameThatIsBeingLeftItDoesNotReachTheNextScreen) {
    Layer& game = showAlone<Layer>();
    goTo(Screen::settings, Slide::fromLeft);
    // Two frames into the slide the game is still there but already being left.
    step(2);
    Relive::create(game, {.onCancel = [this] { outcomes += "cancel "; }});
    EXPECT_FALSE(find<Relive>());
    // Longer than the whole countdown, so a hidden screen still counting would have cancelled by
    // now.
    stepSeconds(8);
    EXPECT_EQ(outcomes, "");
}

TEST_F(ReliveTest, ChargesOnceHoweverOftenItIsPressed) {
    offer(12);
    EXPECT_THAT(texts(), Not(Contains("17")));
    stepSeconds(1);
    tapName("pay");
    // The second payment and the close button come after the choice is made. One price of 5 is
    // taken from 12, leaving 7, and no cancel follows.
    tapName("pay");
    tapPicture(closeButton);
    stepSeconds(8);
    EXPECT_EQ(outcomes, "continue ");
    EXPECT_EQ(settings().getInt("coins"), 7);
    EXPECT_FALSE(find<Relive>());
}

TEST_F(ReliveTest, CountsOnWhenThereAreNeitherDiamondsNorAVideo) {
    // One diamond short of the price of 5, so the press gives a message and takes nothing.
    offer(4);
    stepSeconds(1);
    tapName("pay");
    tapName("video");
    EXPECT_THAT(messages(), ElementsAre("No Enough Diamonds!", "Video will be available soon"));
    // With the second before it this makes six, past the 5.55 of the countdown, so the failed
    // presses did not stop it.
    stepSeconds(5);
    EXPECT_EQ(outcomes, "cancel ");
    EXPECT_EQ(settings().getInt("coins"), 4);
}

TEST_F(ReliveTest, AVideoStartedDuringTheEntryIsWaitedForAndCostsNothing) {
    scriptedHost().setVideoReady(true);
    offer(9);
    // At 0.4 seconds the screen is still coming in, and the button must work already.
    stepSeconds(0.4);
    tapName("video");
    stepSeconds(20);
    EXPECT_EQ(outcomes, "");
    scriptedHost().endVideo(true);
    stepSeconds(1);
    EXPECT_EQ(outcomes, "continue ");
    EXPECT_EQ(settings().getInt("coins"), 9);
}

TEST_F(ReliveTest, AVideoClosedEarlyEarnsNothingAndTheScreenCanStillBeClosed) {
    scriptedHost().setVideoReady(true);
    offer(0);
    stepSeconds(1);
    tapName("video");
    scriptedHost().endVideo(false);
    stepSeconds(10);
    tapPicture(closeButton);
    EXPECT_EQ(outcomes, "cancel ");
}

} // namespace
} // namespace nivaro
