/*
 * Plays a board against a countdown and reads the time from the label that other boards use for
 * the score. The clock starts with the first hit, stands still from a loss until the next hit, and
 * ends the game without a continue.
 */
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

using Zen = TileBot;

TEST_F(Zen, TheCountdownRunsFromTheFirstHitRestsDuringAContinueAndEndsTheGame) {
    TileMode& game = openBoard(10004, 1);
    const Node& clock = *game.child(ModeBase::scoreLabelTag);
    stepSeconds(2);
    EXPECT_EQ(clock.shownText(), " 10:00\"");
    playTiles(game, 12);
    tapWrong(game);
    const std::string frozen = clock.shownText();
    EXPECT_THAT(frozen, testing::MatchesRegex("[0-9]:[0-9]{2}\""));
    takeContinue();
    stepSeconds(20);
    EXPECT_EQ(clock.shownText(), frozen);

    playTiles(game, 1);
    const int frames = stepUntil([&] { return clock.shownText() == "Time out!!"; });
    // The frozen text is seconds, a colon and hundredths. For 7:25 the first number is 7 and the
    // text from the third character on gives 25, so 435 frames are expected.
    EXPECT_NEAR(frames / 60.0, std::stoi(frozen) + std::stoi(frozen.substr(2)) / 100.0, 0.06);
    EXPECT_FALSE(continueIsOffered(1.3));
    EXPECT_EQ(awaitResult().score, 13);
}

TEST_F(Zen, TheSubModeSetsTheTime) {
    for (const auto& [subMode, text] : {std::pair{2, " 30:00\""}, {3, " 60:00\""}, {4, " 100:00\""}, {5, " 10:00\""}}) {
        openBoard(10004, subMode);
        EXPECT_TRUE(findText(text)) << subMode;
    }
}

} // namespace
} // namespace nivaro
