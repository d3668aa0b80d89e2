/*
 * Plays the 2048 board with swipes on cards set by hand, and checks the clock, the scoring and the
 * ways a game ends. Cells are indexed by column and then by row from the bottom, so layouts are
 * written as they look and converted first. A swipe changes the card numbers at once, while the
 * pictures, the ending and the result follow over later frames, which is why the tests step time
 * between their checks.
 */
#include "game/modes/action/puzzle/Mode49.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/data/GameOverParam.h"
#include "game/modes/action/puzzle/Game2048Layer.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

class Cards2048 : public TileBot {
protected:
    Mode49& openCards(int subMode) {
        Mode49& game = openBoard<Mode49>(10047, subMode);
        return game;
    }

    /// Rows from the top, as they look.
    static Grid2048::Cards cardsOf(const std::vector<std::array<int, 4>>& rows) {
        Grid2048::Cards cards{};
        // The rows are flipped: rows[3][0], the bottom left, becomes cards[0][0], and rows[0][3]
        // becomes cards[3][3].
        for (int row = 0; row < 4; ++row)
            for (int x = 0; x < 4; ++x)
                cards[x][3 - row] = rows[row][x];
        return cards;
    }

    void swipe(const Mode49& game, Vec2 by) {
        const Vec2 middle = game.board->toWorld({0, 0});
        drag(middle, middle + by, 2);
    }
};

TEST_F(Cards2048, TheClockRunsFromTheFirstTouchAtFivePartsInSixOfRealTime) {
    Mode49& game = openCards(2);
    stepSeconds(2);
    EXPECT_EQ(game.timeLabel->text(), "30.00");
    // The 2 at the bottom right can slide left, so the swipe is a real move.
    game.board->setCards(cardsOf({{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 2}}));
    swipe(game, {-100, 0});
    const float afterSwipe = game.timeLeft;
    step(60);
    EXPECT_NEAR(afterSwipe - game.timeLeft, 60 * Mode49::tickSeconds, 1e-4);
    EXPECT_EQ(game.timeLabel->text(), std::string(game.timeLabel->text()).substr(0, 5) + "\"");
    const int frames = stepUntil([&] { return !game.isTouchEnabled(); }, 60);
    // The 62 stand for the 60 frames stepped above and those of the swipe; 2118 frames at sixty a
    // second are 35.3 s.
    EXPECT_NEAR(frames + 62, 2118, 3) << "thirty seconds of the clock last about 35.3";
    EXPECT_EQ(game.timeLabel->text(), "0.00\"");
    EXPECT_EQ(awaitResult(3).score, game.score);
}

TEST_F(Cards2048, AFullBoardEndsAClockGameOnceAndStopsTheClock) {
    Mode49& game = openCards(2);
    // The swipe packs the bottom row to 8, 16, 32, and a new card takes the last gap.
    game.board->setCards(cardsOf({{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {0, 8, 16, 32}}));
    swipe(game, {-100, 0});
    EXPECT_TRUE(game.board->isLocked());
    stepSeconds(0.29);
    EXPECT_TRUE(game.isUnderWay()) << "the end waits 0.3 s and then a second";
    // 0.29 and 1.05 s make 1.34 s, just past the 1.3 s that the ending waits.
    stepSeconds(1.05);
    EXPECT_FALSE(game.isUnderWay());
    const float stopped = game.timeLeft;
    const gameOverParam& result = awaitResult(3);
    EXPECT_EQ(result.score, game.score);
    stepSeconds(2);
    EXPECT_EQ(game.timeLeft, stopped);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(settings().getInt("GAME_2048_SCORE", -1), 0);
    EXPECT_TRUE(settings().getBool("GAME_2048_FRISTGAME"));
}

TEST_F(Cards2048, SlidesTakeAFiftiethOfASecondACellAndTheWinningMergeIsSilent) {
    Mode49& game = openCards(1);
    game.board->setCards(cardsOf({{2, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2048, 2048, 0, 0}}));
    swipe(game, {100, 0});
    const CardSprite& far = game.board->card({3, 3});
    // The merged number is there at once, though its picture stays hidden until the slide is over.
    EXPECT_EQ(far.getNumber(), 4);
    EXPECT_FALSE(far.getCardLayer().isVisible()) << "hidden while the card travels three cells";
    stepSeconds(0.13);
    EXPECT_FALSE(far.getCardLayer().isVisible());
    stepSeconds(0.04);
    EXPECT_TRUE(far.getCardLayer().isVisible());
    const Sprite& bigTile = game.board->card({3, 0}).getCardLayer();
    EXPECT_EQ(game.board->card({3, 0}).getNumber(), 4096);
    EXPECT_LT(bigTile.children().front()->worldBox().width, bigTile.worldBox().width * 0.9f)
        << "four digits fit on a tile";
    EXPECT_EQ(bigTile.color(), (Color{233, 178, 11}));
    EXPECT_EQ(heard("merge.wav"), 1) << "two merges, one of them to 4096";

    int cards = 0;
    for (const auto& column : game.board->rules().cards())
        cards += static_cast<int>(std::ranges::count_if(column, [](int number) { return number > 0; }));
    EXPECT_EQ(cards, 2) << "no new card after the win";
    // A merge adds the number it makes: 2 + 2 gives 4 and 2048 + 2048 gives 4096.
    EXPECT_EQ(game.score, 4 + 4096);
    EXPECT_EQ(awaitResult(3).score, 4100);
}

TEST_F(Cards2048, TheBackButtonStopsTheClockAndNoGoesOnOnlyWhileTheGameDoes) {
    Mode49& game = openCards(2);
    game.board->setCards(cardsOf({{2, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    swipe(game, {100, 0});
    tapPicture("image/Mode152/fuseBallz_BackBt.png");
    EXPECT_FALSE(game.isTouchEnabled());
    const float asked = game.timeLeft;
    stepSeconds(1);
    EXPECT_EQ(game.timeLeft, asked);
    tapText("NO");
    stepSeconds(1);
    EXPECT_LT(game.timeLeft, asked);
    EXPECT_TRUE(game.isTouchEnabled());

    game.board->setCards(cardsOf({{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {0, 8, 16, 32}}));
    swipe(game, {-100, 0});
    tapPicture("image/Mode152/fuseBallz_BackBt.png");
    // Longer than the ending's 1.3 s, so the game is over before the question is answered, and NO
    // must then leave both the clock and the touch stopped.
    stepSeconds(1.5);
    EXPECT_FALSE(game.isUnderWay()) << "the board ends the game behind the question";
    tapText("NO");
    const float ended = game.timeLeft;
    stepSeconds(1);
    EXPECT_EQ(game.timeLeft, ended);
    EXPECT_FALSE(game.isTouchEnabled());
}

} // namespace
} // namespace nivaro
