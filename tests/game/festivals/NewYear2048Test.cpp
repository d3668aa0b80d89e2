/*
 * Plays the New Year 2048 game in its two sub modes, of which the first has no clock and the
 * second counts down from 30 seconds. Cards are laid out by hand and moved with real swipes, then
 * read back from the board. The other tests follow the clock through the back question and the
 * best score through the settings.
 */
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/data/GameOverParam.h"
#include "game/festivals/newyear/NewYearMode2.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

constexpr const char* backPicture = "image/universal/button_back_white.png";

class NewYear2048 : public TileBot {
protected:
    Mode49& open(int subMode) { return openBoard<Mode49>(600001, subMode); }

    void swipe(const Mode49& game, Vec2 by) {
        // The swipe starts at the board's own origin, turned into window coordinates.
        const Vec2 middle = game.board->toWorld({0, 0});
        drag(middle, middle + by, 2);
    }
};

TEST_F(NewYear2048, ItsCardsWearOneTilePictureExactlyWhileTheyHoldANumber) {
    Mode49& game = open(1);
    Grid2048::Cards cards{};
    // The first index is the column and the second the row. Swiped left, the two 2s of row 0 join
    // to 4 in column 0 and column 3 is left empty, while 1024 moves from column 1 to column 0 of
    // row 2.
    cards[0][0] = 2;
    cards[3][0] = 2;
    cards[1][2] = 1024;
    game.board->setCards(cards);
    swipe(game, {-100, 0});
    stepSeconds(0.5);
    const auto tileOf = [&](Grid2048::Cell cell) {
        return game.board->card(cell).getCardLayer().child(CardSprite::tileTag);
    };
    EXPECT_EQ(game.board->card({0, 0}).getNumber(), 4);
    EXPECT_NE(tileOf({0, 0}), nullptr);
    EXPECT_EQ(tileOf({3, 0}), nullptr) << "the card that slid away leaves an empty cell";
    EXPECT_NE(tileOf({0, 2}), nullptr);
    EXPECT_EQ(game.board->card({0, 0}).getCardLayer().color(), (Color{229, 229, 229})) << "every cell is tinted alike";
}

TEST_F(NewYear2048, TheClockOfTheSecondSubModeWaitsAndTheBackQuestionLeadsToTheNewYearMenu) {
    Mode49& game = open(2);
    EXPECT_EQ(game.timeLabel->text(), "30.000\"");
    stepSeconds(1);
    EXPECT_EQ(game.timeLeft, Mode49::startSeconds) << "no touch, no clock";
    tapPicture(backPicture);
    tapText("NO");
    stepSeconds(1);
    EXPECT_LT(game.timeLeft, Mode49::startSeconds) << "the answer no starts the clock even before the first touch";
    tapPicture(backPicture);
    tapText("YES");
    stepUntil([] { return isSettled(); });
    EXPECT_EQ(screen(), Screen::newYearMenu);
}

TEST_F(NewYear2048, TheClassicGameHasNoClockAndTakesTheOlderBestOnce) {
    // The older key has to be stored before the game opens, since opening is what carries its
    // value over to the new one.
    settings().setInt("bestNumNewYearMode2", 640);
    Mode49& game = open(1);
    EXPECT_EQ(game.timeLabel, nullptr);
    EXPECT_EQ(settings().getInt("best_score_600001_1"), 640);
}

} // namespace
} // namespace nivaro
